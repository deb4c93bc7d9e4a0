#include "windows/crafting/RefiningButtonLook.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"

namespace RefiningButtonLook
{

namespace
{

constexpr int kStandInWidth = 96;
constexpr int kStandInHeight = 44;
constexpr int kPressedState = 2;

} // namespace

std::string Picture(const std::string& name)
{
    return UIPath(("refining_renewal\\" + name).c_str());
}

void SetBitmaps(UIBitmapButton& button, const std::string& normal, const std::string& pressed,
                const std::string& disabled)
{
    button.m_bitmapNames = {};
    button.m_bitmapWidth = button.m_bitmapHeight = 0;
    const bool loaded = button.SetBitmapName(Picture(normal).c_str(), UIBitmapButton::NORMAL, true);
    if (!loaded)
        button.m_bitmapNames[UIBitmapButton::NORMAL] = Picture(normal);
    button.m_bitmapNames[UIBitmapButton::OVER] = Picture(normal);
    button.m_bitmapNames[UIBitmapButton::PRESSED] = Picture(pressed);
    if (!disabled.empty())
        button.m_bitmapNames[UIBitmapButton::DISABLED] = Picture(disabled);
    const int w = loaded ? button.m_bitmapWidth : kStandInWidth;
    const int h = loaded ? button.m_bitmapHeight : kStandInHeight;
    if (button.m_width != w || button.m_height != h)
        button.Resize(w, h);
    button.Invalidate();
}

void Caption(UIBitmapButton& button, const std::string& text, int y, int fontHeight, uint32_t rgb)
{
    const int len = static_cast<int>(text.size());
    const int x = (button.m_width - button.GetTextWidth(text.c_str(), len, 0, fontHeight, true, false)) / 2;
    const int down = button.m_state == kPressedState ? 1 : 0;
    button.TextOutA(x, y + down, text.c_str(), len, 0, fontHeight, UIWindow::TextColour(rgb), true, false);
}

const char* Look(bool success)
{
    return success ? "success" : "fail";
}

} // namespace RefiningButtonLook
