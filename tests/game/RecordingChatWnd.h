#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The chat window as the window manager finds it: keeps the lines it is given (text and
// colour), oldest first. Registered for the chat window's id by the tests that read them.
class RecordingChatWnd : public UIWindow
{
public:
    inline static std::vector<std::pair<std::string, uint32_t>> s_lines;
    // The player names it was told had arrived.
    inline static std::vector<std::string> s_namesKnown;

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
    {
        if (msg == kChatLineMessage && a)
            s_lines.emplace_back(reinterpret_cast<const char*>(a), static_cast<uint32_t>(b));
        if (msg == kNameKnownMessage && a)
            s_namesKnown.emplace_back(reinterpret_cast<const char*>(a));
        return 0;
    }

private:
    static constexpr int kChatLineMessage = 37;
    static constexpr int kNameKnownMessage = 154;
};
