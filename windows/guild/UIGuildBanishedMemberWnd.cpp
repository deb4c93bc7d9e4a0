#include "windows/guild/UIGuildBanishedMemberWnd.h"

#include "controls/text/UIStaticText.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/GamePacketHelpers.h"

#include <vector>

namespace
{

constexpr int kBanishedColumnWidths[2] = {82, 292};
constexpr size_t kBanishedReasonBytes = 259;

} // namespace

int UIGuildBanishedMemberWnd::Count()
{
    return static_cast<int>(g_guildInfo.expelled.size());
}

void UIGuildBanishedMemberWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    AskBasicWhileUnknown();
    AskFor(REQ_BANISHED, true);
    m_paging.visibleRows = kRows;
    MakeScrollBar(cx - 15, 63, cy - 87);
    for (int r = 0; r < kRows; ++r)
    {
        const size_t i = static_cast<size_t>(r);
        m_names[i] = new UIStaticText;
        m_names[i]->Create(78, 15);
        AddChild(m_names[i]);
        m_reasons[i] = new UIStaticText;
        m_reasons[i]->Create(288, 15);
        AddChild(m_reasons[i]);
    }
    UpdatePaging(Count());
}

void UIGuildBanishedMemberWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    for (int r = 0; r < kRows; ++r)
    {
        MoveChildAway(m_names[static_cast<size_t>(r)]);
        MoveChildAway(m_reasons[static_cast<size_t>(r)]);
    }
    const int w = m_width, h = m_height;
    FillRect(4, 45, w - 22, h - 88, SkinColorChip(14, 6));
    for (int row = 0; row < 12; ++row)
    {
        int x = 5;
        for (int width : kBanishedColumnWidths)
        {
            FillRect(x, 46 + kRowHeight * row, width, 18, SkinColorChip(2, 2));
            x += width + 1;
        }
    }
    TextOutA(8, 49, MsgStr(407), 0, 0, 12, 0, false, false);
    TextOutA(91, 49, MsgStr(462), 0, 0, 12, 0, false, false);
    for (int k = 0; k < kRows; ++k)
    {
        const int index = m_paging.first + k;
        if (index >= Count())
            break;
        const CGuildInfo::Expelled& e = g_guildInfo.expelled[static_cast<size_t>(index)];
        const size_t i = static_cast<size_t>(k);
        const int y = 68 + kRowHeight * k;
        if (index == m_selected)
            FillRect(5, 65 + kRowHeight * k, w - 24, 18, SkinColorChip(6, 2));
        m_names[i]->SetText(StripNamelessTag(e.name).c_str(), 0);
        m_names[i]->Move(8, y);
        std::string reason = CutTextAtChar(e.reason, kBanishedReasonBytes);
        if (g_textFilter.HasForbiddenWord(reason.c_str()))
        {
            std::vector<char> masked(reason.begin(), reason.end());
            masked.push_back('\0');
            g_textFilter.FilterText(masked.data(), nullptr);
            reason = masked.data();
        }
        m_reasons[i]->SetText(reason.c_str(), 0);
        m_reasons[i]->Move(91, y);
    }
}

void UIGuildBanishedMemberWnd::OnLBtnDown(int x, int y)
{
    UIGuildWnd::OnLBtnDown(x, y);
    SelectListRow(x, y, 274, Count(), m_selected);
}

void UIGuildBanishedMemberWnd::OnWheel(int delta)
{
    WheelPaging(delta);
}

int64_t UIGuildBanishedMemberWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                          intptr_t d)
{
    if (msg != kMsgRefresh)
        return ListTabMsg(sender, msg, a, b, c, d, Count());
    InvalidateAll();
    UpdatePaging(Count());
    return 0;
}
