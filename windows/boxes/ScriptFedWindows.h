#pragma once

#include <string>
#include <vector>

// What the client scripts hand to open windows by window id: the Voriza boxes'
// ingredients (290, 302) and the cash shop's banners (318). What arrives for a window that is not open is dropped.
class ScriptFedWindows
{
public:
    static void InstallHooks();
    static void Feed(int windowId, const std::vector<std::string>& texts, const std::vector<int>& numbers);
};
