#include "controls/lists/UITab.h"

#include "controls/common/ControlBitmaps.h"

#include <algorithm>
#include <cstdio>

int UITab::TabAt(int y) const
{
    if (m_tabCount <= 0)
        return 0;
    // A strip lower than its tab count has slices of one pixel, not of none.
    const int slice = std::max(m_height / m_tabCount, 1);
    return std::clamp(y / slice, 0, m_tabCount - 1);
}

void UITab::OnDraw()
{
    static const char* const kFormats[] = {
        "basic_interface\\tab_itm_%02d.bmp",
        "basic_interface\\tab_cmd_%02d.bmp",
        "basic_interface\\tab_que_%02d.bmp",
        "basic_interface\\tab_item_%02d.bmp",
    };
    if (m_pictureSet < 0 || m_pictureSet > 3)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), kFormats[m_pictureSet], m_state + 1);
    DrawBitmap(0, 0, GetUIBitmap(UIPath(name)), 0);
}

void UITab::OnLBtnDown(int /*x*/, int y)
{
    if (!m_parent)
        return;
    const int tab = TabAt(y);
    if (tab == m_state)
        return;
    m_state = tab;
    Invalidate();
    m_parent->SendMsg(this, kTabChangedMsg, m_state, 0, 0, 0);
}

int64_t UITab::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/, intptr_t /*d*/)
{
    if (msg == kSelectMsg)
    {
        m_state = static_cast<int32_t>(a);
        Invalidate();
    }
    return 0;
}
