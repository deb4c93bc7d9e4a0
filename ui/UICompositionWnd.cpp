#include "ui/UICompositionWnd.h"

#include <algorithm>

int64_t UICompositionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 66)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    const char* text = reinterpret_cast<const char*>(a);
    if (!text)
        return 0;
    m_text = text;
    const int needed = GetTextWidth(m_text.c_str(), 0, 0, 12, false, false) + 20;
    const int width = std::max(34, (needed + 27) / 28 * 28);
    if (width != m_width)
        Resize(width, 34);
    Invalidate();
    return 0;
}

void UICompositionWnd::OnDraw()
{
    DrawFrameSkin(0, 0, m_width, m_height);
    TextOutA(10, 12, m_text.c_str(), 0, 0, 12, 0x000000, false, false);
}
