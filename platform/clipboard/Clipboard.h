#pragma once

#include <string>

namespace platform
{

// The system clipboard's text, in UTF-8. Without a display (headless runs and tests)
// the clipboard is a text held in memory by the process.
class Clipboard
{
public:
    static bool SetText(const std::string& utf8);
    // False when the clipboard holds no text.
    static bool GetText(std::string* utf8);
};

} // namespace platform
