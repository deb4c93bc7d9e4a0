#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// A vertical tab strip drawn from one picture per selected tab, out of four fixed picture
// sets; the tabs are equal slices of the height. A change reaches the window as message
// 22; message 13 selects a tab.
class UITab : public UIWindow
{
public:
    static constexpr int kTabChangedMsg = 22;
    static constexpr int kSelectMsg = 13;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The tab under a point, within 0 .. tab count - 1.
    int TabAt(int y) const;

    int32_t m_tabCount = 3;
    // 0 items, 1 commands, 2 quests, 3 item list.
    int32_t m_pictureSet = 0;
};
