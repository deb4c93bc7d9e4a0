#include "windows/guild/UIGuildTotalInfoWnd.h"

#include "controls/text/UIStaticText.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"

namespace
{

constexpr int kTotalColumnWidths[4] = {151, 82, 70, 70};
constexpr int kTotalCaptions[4] = {517, 518, 519, 520};
constexpr int kTotalCaptionX[4] = {8, 160, 243, 314};

} // namespace

int UIGuildTotalInfoWnd::Count()
{
    return static_cast<int>(g_guildInfo.allGuilds.size());
}

void UIGuildTotalInfoWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    AskBasicWhileUnknown();
    AskFor(REQ_ALL_GUILDS, false);
    m_paging.visibleRows = kRows;
    MakeScrollBar(cx - 15, 63, cy - 87);
    for (auto& label : m_names)
    {
        label = new UIStaticText;
        label->Create(147, 15);
        AddChild(label);
    }
    UpdatePaging(Count());
}

void UIGuildTotalInfoWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    for (UIStaticText* label : m_names)
        MoveChildAway(label);
    const int w = m_width, h = m_height;
    FillRect(4, 45, w - 22, h - 69, SkinColorChip(14, 6));
    for (int row = 0; row < 12; ++row)
    {
        int x = 5;
        for (int width : kTotalColumnWidths)
        {
            FillRect(x, 46 + kRowHeight * row, width, 18, SkinColorChip(2, 2));
            x += width + 1;
        }
    }
    for (int c = 0; c < 4; ++c)
        TextOutA(kTotalCaptionX[c], 49, MsgStr(kTotalCaptions[c]), 0, 0, 12, 0, false, false);
    for (int k = 0; k < kRows; ++k)
    {
        const int index = m_paging.first + k;
        if (index >= Count())
            break;
        const CGuildInfo::GuildSummary& g = g_guildInfo.allGuilds[static_cast<size_t>(index)];
        const int y = 68 + kRowHeight * k;
        if (index == m_selected)
            FillRect(5, 65 + kRowHeight * k, w - 24, 18, SkinColorChip(6, 2));
        m_names[static_cast<size_t>(k)]->SetText(g.name.c_str(), 0);
        m_names[static_cast<size_t>(k)]->Move(8, y);
        const std::string level = std::to_string(g.level);
        const std::string members = std::to_string(g.members) + "/" + std::to_string(g.maxMembers);
        const std::string ranking = std::to_string(g.ranking);
        TextOutA(160, y, level.c_str(), 0, 0, 12, 0, false, false);
        TextOutA(243, y, members.c_str(), 0, 0, 12, 0, false, false);
        TextOutA(314, y, ranking.c_str(), 0, 0, 12, 0, false, false);
    }
}

void UIGuildTotalInfoWnd::OnLBtnDown(int x, int y)
{
    UIGuildWnd::OnLBtnDown(x, y);
    SelectListRow(x, y, kRowHeight * 13 + 46, Count(), m_selected);
}

void UIGuildTotalInfoWnd::OnWheel(int delta)
{
    WheelPaging(delta);
}

int64_t UIGuildTotalInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    return ListTabMsg(sender, msg, a, b, c, d, Count());
}
