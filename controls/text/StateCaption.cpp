#include "controls/text/StateCaption.h"

#include "ui/UIWindow.h"

namespace
{

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kCaptionWhite = 0xFFFFFF;
constexpr uint32_t kLight = 0xD7D7D7;
constexpr uint32_t kOverLight = 0xC7A796;
constexpr uint32_t kDisabledLight = 0xE2E2E2;
constexpr uint32_t kDisabledDark = 0x6F6F6F;

struct Pass
{
    uint32_t colour;
    int dx, dy;
};

// The light pass and the dark pass of a look; false for a look without a caption.
bool Passes(int look, Pass& light, Pass& dark, uint32_t darkColour)
{
    switch (look)
    {
    case 0:
        light = {kLight, 1, 1}, dark = {darkColour, 0, 0};
        return true;
    case 1:
        light = {kOverLight, 1, 1}, dark = {darkColour, 0, 0};
        return true;
    case 2:
        light = {kCaptionWhite, 0, 0}, dark = {darkColour, 1, 1};
        return true;
    case 3:
        light = {kDisabledLight, 0, 0}, dark = {darkColour, 1, 1};
        return true;
    default:
        return false;
    }
}

} // namespace

int CentreX(UIWindow& window, const std::string& text, int fontHeight, bool bold)
{
    return static_cast<int>(
        (window.m_width - window.GetTextWidth(text.c_str(), 0, 0, fontHeight, bold, false)) * 0.5);
}

int CentreY(UIWindow& window, const std::string& text, int fontHeight, bool bold)
{
    return static_cast<int>(
        (window.m_height - window.GetTextHeight(text.c_str(), 0, 0, fontHeight, bold, false)) * 0.5);
}

void DrawCentredStateCaption(UIWindow& window, const std::string& text, int look)
{
    Pass light{}, dark{};
    if (!Passes(look, light, dark, look == 3 ? kDisabledDark : kBlack))
        return;
    const int x = CentreX(window, text, 12, false);
    const int y = CentreY(window, text, 12, false);
    const char* t = text.c_str();
    window.TextOutA(x + light.dx, y + light.dy, t, 0, 0, 12, light.colour, false, false);
    window.TextOutA(x + dark.dx, y + dark.dy, t, 0, 0, 12, dark.colour, false, false);
}

void DrawStyledStateCaption(UIWindow& window, const std::string& text, int look, const CaptionStyle& style)
{
    Pass light{}, dark{};
    if (!Passes(look, light, dark, style.colour))
        return;
    const char* t = text.c_str();
    if (style.shadow)
        window.TextOutA(style.x + light.dx, style.y + light.dy, t, 0, 0, style.fontHeight, light.colour,
                        look != 3 && style.bold, false);
    window.TextOutA(style.x + dark.dx, style.y + dark.dy, t, 0, 0, style.fontHeight, dark.colour, style.bold,
                    false);
}
