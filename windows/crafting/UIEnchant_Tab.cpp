#include "windows/crafting/UIEnchant_Tab.h"

namespace
{

constexpr uint32_t kTabIdleGrey = 0xA0A0A0;
constexpr uint32_t kTabSelectedBlue = 0x325596;

} // namespace

void UIEnchant_Tab::OnDraw()
{
    ClearDC(kTransparentKey);
    const bool selected = m_selected != 0;
    TextOutCentered(0, selected ? 5 : 6, m_label.c_str(), m_width, 0, 12,
                    TextColour(selected ? kTabSelectedBlue : kTabIdleGrey), true);
}

void UIEnchant_Tab::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(this, kPageMsg, m_id);
}

int64_t UIEnchant_Tab::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kUnselectMsg || msg == kSelectMsg)
    {
        m_selected = msg == kSelectMsg ? 1 : 0;
        Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
