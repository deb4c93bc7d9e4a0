#pragma once

#include "windows/guild/UIGuildWnd.h"

#include <array>

class UIStaticText;

// The guild's banished members (window 64): name and reason, eleven a page, read-only,
// with a selection; reasons holding forbidden words are shown masked.
class UIGuildBanishedMemberWnd : public UIGuildWnd
{
public:
    static constexpr int kRows = 11;
    static constexpr int kRowHeight = 19;

    int GetTabIndex() const override { return 4; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Selected() const { return m_selected; }
    UIStaticText* ReasonLabel(int row) const { return m_reasons[static_cast<size_t>(row)]; }

private:
    static int Count();

    int m_selected = 0;
    std::array<UIStaticText*, kRows> m_names{};
    std::array<UIStaticText*, kRows> m_reasons{};
};
