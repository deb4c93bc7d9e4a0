#include "windows/guild/UIGuildSkillWnd.h"

#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kGuildSkillDescribe = 3;

int GuildSkillUseLevel(const CSkillInfo& skill)
{
    const int chosen = g_sessionMgr.GetSkillUseLevel(skill.skillId);
    return chosen != 0 ? chosen : skill.level;
}

} // namespace

void UIGuildSkillWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    AskBasicWhileUnknown();
    AskFor(REQ_SKILLS, true);
    MakeScrollBar(cx - 15, 41, cy - 70);
    m_paging.visibleRows = (cy - 62) / 32;
    for (int r = 0; r < kRows; ++r)
    {
        auto* button = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, button, kFirstLevelUpId + r, -200, 17 + kRowHeight * r,
                                   {UIPath("basic_interface\\skill_up_a.bmp"), UIPath("basic_interface\\skill_up_b.bmp"),
                                    UIPath("basic_interface\\skill_up_c.bmp")},
                                   16, 16);
        m_levelUp[static_cast<size_t>(r)] = button;
    }
    UIDialogParts::AddButton(this, kUseId, 46, cy - 24, "btn_use", "Use");
    UIDialogParts::AddButton(this, kCloseButtonId, 92, cy - 24, "btn_close", "Close");
    SendMsg(this, 23);
}

void UIGuildSkillWnd::Rebuild()
{
    m_skills.clear();
    const int count = static_cast<int>(g_sessionMgr.m_guildSkills.size());
    for (int i = 0; i < count; ++i)
    {
        const CSkillInfo skill = g_sessionMgr.GetGuildSkillAt(i);
        if (skill.valid && (skill.upgradable || skill.level > 0))
            m_skills.push_back(skill);
    }
}

CSkillInfo UIGuildSkillWnd::GetSkill(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_skills.size()))
        return CSkillInfo(0);
    return m_skills[static_cast<size_t>(index)];
}

int UIGuildSkillWnd::HitTestRow(int x, int y) const
{
    if (x < 40 || y < 41 || y >= 41 + kRowHeight * m_paging.visibleRows)
        return -1;
    const int index = m_paging.first + (y - 41) / kRowHeight;
    return index < static_cast<int>(m_skills.size()) ? index : -1;
}

void UIGuildSkillWnd::PlaceRowButtons()
{
    const int count = static_cast<int>(m_skills.size());
    for (int r = 0; r < kRows; ++r)
    {
        UIBitmapButton* button = m_levelUp[static_cast<size_t>(r)];
        if (!button)
            continue;
        const CSkillInfo skill = GetVisibleSkill(r);
        const bool shown = g_guildInfo.playerIsMaster && r < m_paging.visibleRows && m_paging.first + r < count &&
                           g_guildInfo.skillPoints > 0 && skill.valid && skill.upgradable;
        if (shown)
            button->Move(78, 45 + kRowHeight * r);
        else
            button->Move(-200, 17 + kRowHeight * r);
    }
}

void UIGuildSkillWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    for (int r = 0; r < kRows && r < m_paging.visibleRows; ++r)
    {
        const int index = m_paging.first + r;
        if (index >= static_cast<int>(m_skills.size()))
            break;
        const CSkillInfo& skill = m_skills[static_cast<size_t>(index)];
        const int y0 = kRowHeight * r;
        if (index == m_selected)
        {
            const uint32_t chip = skill.level == 0    ? SkinColorChip(10, 2)
                                  : skill.spCost == 0 ? SkinColorChip(14, 2)
                                                      : SkinColorChip(6, 2);
            FillRect(104, 43 + y0, 164, 28, chip);
        }
        DrawBitmap(44, 45 + y0, GetUIBitmap(CSessionMgr::GetItemBmpPath(skill.idName.c_str())), 1);
        uint32_t nameColour = 0;
        if (skill.level > 0)
        {
            char line[32];
            std::snprintf(line, sizeof line, g_serviceType == 12 ? "Nv : %d" : "Lv : %d", skill.level);
            TextOutA(113, 58 + y0, line, 0, 0, 12, 0, false, false);
            if (skill.type == 0)
                TextOutA(212, 58 + y0, MsgStr(286), 0, 0, 12, 0, false, false);
            else
            {
                std::snprintf(line, sizeof line, "Sp : %d", skill.spCost);
                TextOutA(212, 58 + y0, line, 0, 0, 12, 0, false, false);
            }
        }
        else
            nameColour = Rgb(120, 120, 120);
        const std::string name = skill.GetSkillName();
        TextOutA(112, 46 + y0, name.c_str(), 0, 0, 12, nameColour, false, false);
    }
    const std::string points = "SkillPoint : " + std::to_string(g_guildInfo.skillPoints);
    TextOutA(m_width - 100, m_height - 20, points.c_str(), 0, 0, 12, 0, false, false);
}

void UIGuildSkillWnd::Select(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    Invalidate();
}

void UIGuildSkillWnd::OnLBtnDown(int x, int y)
{
    Select(HitTestRow(x, y));
    if (!UIReplayPlaying())
    {
        const CSkillInfo skill = GetSkill(m_selected);
        if (skill.valid && skill.level > 0 && skill.type != 0)
            if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
                mode->StartShortcutItemDrag(kSkillDragKind, skill.skillId, skill.idName, GuildSkillUseLevel(skill), -1);
    }
    UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildSkillWnd::OnRBtnDown(int x, int y)
{
    Select(HitTestRow(x, y));
}

void UIGuildSkillWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, 49);
}

void UIGuildSkillWnd::OnWheel(int delta)
{
    WheelPaging(delta);
}

int64_t UIGuildSkillWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kUseId)
        {
            const CSkillInfo skill = GetSkill(m_selected);
            if (skill.valid && skill.level > 0)
                SendMsg(this, 58, reinterpret_cast<intptr_t>(&skill));
            return 0;
        }
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_GUILD);
            return 0;
        }
        if (a >= kFirstLevelUpId && a < kFirstLevelUpId + kRows)
        {
            const CSkillInfo skill = GetVisibleSkill(static_cast<int>(a) - kFirstLevelUpId);
            if (g_guildInfo.skillPoints > 0 && skill.valid && skill.skillId != 0)
                GameMsg(kGameMsgLevelUp, skill.skillId);
            return 0;
        }
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    case UIScrollBar::kScrollVMsg:
    case UIScrollBar::kPageUpMsg:
    case UIScrollBar::kPageDownMsg:
    {
        const int64_t moved = ScrollPaging(msg, a, static_cast<int>(m_skills.size()));
        if (moved != 0)
            PlaceRowButtons();
        return moved;
    }
    case 23:
        Rebuild();
        Invalidate();
        UpdateScrollBar();
        PlaceRowButtons();
        return 0;
    case 48:
        if (a >= 0 && a < static_cast<intptr_t>(m_menuEntries.size()) &&
            m_menuEntries[static_cast<size_t>(a)].second == kGuildSkillDescribe)
            if (UIWindow* describe = g_windowMgr.MakeWindow(WID_SKILL_DESCRIBE))
                describe->SendMsg(this, 61, GetSkill(m_selected).skillId);
        return 0;
    case 49:
        m_menuEntries.clear();
        if (GetSkill(m_selected).valid && m_selected >= 0)
            m_menuEntries.emplace_back(MsgStr(322), kGuildSkillDescribe);
        OpenMenu(m_menuEntries);
        return 0;
    case 58:
    {
        const auto* skill = reinterpret_cast<const CSkillInfo*>(a);
        if (skill && skill->level > 0)
            GameMsg(kGameMsgUseSkill, a, GuildSkillUseLevel(*skill));
        return 0;
    }
    default:
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
