#pragma once

#include <string>

// What the window manager sets on a whisper window (67) it opens: the partner, the
// title and the partner's display code.
class IUIWhisperWindow
{
public:
    virtual ~IUIWhisperWindow() = default;
    virtual void SetPartner(const std::string& name) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetDisplayCode(const std::string& code) = 0;
};
