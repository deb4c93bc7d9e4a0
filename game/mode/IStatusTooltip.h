#pragma once

#include <cstdint>
#include <string>

class UIWindow;

// The translucent balloon of the status icon tooltips: lines in their own colours over a
// grey box. The window manager owns it; the game mode shows, hides and places it through
// Window().
class IStatusTooltip
{
public:
    virtual ~IStatusTooltip() = default;

    virtual UIWindow& Window() = 0;
    // The lines become the text cut every maxBytes (nothing for an empty text).
    virtual void SetText(const std::string& text, int maxBytes) = 0;
    // The one line in place of all others, and a line added below them.
    virtual void SetColorLine(const std::string& text, uint32_t colour) = 0;
    virtual void AddColorLine(const std::string& text, uint32_t colour) = 0;
    // A copy of line index; "" when there is no such line.
    virtual std::string GetLine(int index) const = 0;
    // Line index takes the text (an empty line is kept as it is).
    virtual void SetLine(const std::string& text, int index) = 0;
};
