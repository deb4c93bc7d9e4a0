#include "windows/quests/UIQuilQuest_Tab.h"

#include "controls/common/ControlBitmaps.h"

#include <algorithm>

int UIQuilQuest_Tab::TabAt(int y)
{
    if (y >= 1 && y <= 120)
        return 0;
    if (y >= 121 && y <= 240)
        return 1;
    return 2;
}

void UIQuilQuest_Tab::OnDraw()
{
    ClearDC(kTransparentKey);
    static constexpr const char* kPictures[] = {"tap_quest_active.bmp", "tap_quest_news.bmp",
                                                "tap_quest_inactive.bmp"};
    DrawBitmap(0, 0, GetUIBitmap(UIPath((std::string("UIRenewal\\questui\\") + kPictures[m_tab]).c_str())), 1);
}

void UIQuilQuest_Tab::OnLBtnDown(int /*x*/, int y)
{
    const int tab = TabAt(y);
    if (tab == m_tab)
        return;
    m_tab = tab;
    if (m_parent)
        m_parent->SendMsg(this, kTabMsg, tab);
    Invalidate();
}

void UIQuilQuest_Tab::SetTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = std::clamp(tab, 0, 2);
    Invalidate();
}
