#pragma once

#include "windows/guild/UIGuildWnd.h"

#include <array>

class UIStaticText;

// The list of all guilds (window 66): name, level, members and ranking, twelve a page,
// read-only. No tab click reaches it; it opens when the saved tab is 6.
class UIGuildTotalInfoWnd : public UIGuildWnd
{
public:
    static constexpr int kRows = 12;
    static constexpr int kRowHeight = 19;

    int GetTabIndex() const override { return 6; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Selected() const { return m_selected; }

private:
    static int Count();

    int m_selected = 0;
    std::array<UIStaticText*, kRows> m_names{};
};
