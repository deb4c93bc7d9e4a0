#include "windows/companions/UISkillListWnd.h"

#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/time/Clock.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace UISkillListParts
{
constexpr int kSkillListAway = -200;
constexpr int kSkillDescribeWindow = 46;
constexpr int kSkillRenameWindow = 55;
constexpr int kSkillMenuChoice = 48;
constexpr int kSkillMenuOpen = 49;
constexpr int kSkillUseMsg = 58;
constexpr int kSkillDragKind = 8;
constexpr uint32_t kSkillBlue = 0x0000FF;
constexpr uint32_t kSkillGrey = 0x787878;

UIBitmapButton* SkillListButton(UIWindow* parent, int id, int x, int y, const char* normal, const char* over,
                                const char* pressed, int w, int h)
{
    auto* button = new UIBitmapButton;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {UIPath(normal), UIPath(over), UIPath(pressed)}, w, h);
    return button;
}

} // namespace UISkillListParts

using namespace UISkillListParts;

UISkillListWnd::UISkillListWnd(int companion) : m_companion(companion ? 1 : 0) {}

UISkillListWnd::SkillListGuard& UISkillListWnd::Guard()
{
    static SkillListGuard guard;
    return guard;
}

int UISkillListWnd::SkillPoints() const
{
    // Only the homunculus earns points of its own.
    return m_companion == 0 ? g_sessionMgr.m_homun.skillPoints : 0;
}

int UISkillListWnd::UseLevelOf(int skillId) const
{
    return m_companion ? g_sessionMgr.GetMercSkillUseLevel(skillId) : g_sessionMgr.GetHomunSkillUseLevel(skillId);
}

void UISkillListWnd::SetUseLevel(int skillId, int level)
{
    if (m_companion)
    {
        g_sessionMgr.SetMercSkillUseLevel(skillId, level);
        return;
    }
    g_sessionMgr.SetStateFlag({8, 1, 0});
    g_sessionMgr.SetHomunSkillUseLevel(skillId, level);
}

void UISkillListWnd::OnCreate(int cx, int cy)
{
    m_resizeGrip = new UIResizer;
    m_resizeGrip->Create(16, 16);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    m_resizeGrip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_resizeGrip->SetColors(0xFFFF00FF, 0xFFFF00FF);
    m_resizeGrip->Move(cx - 15, cy - 15);
    AddChild(m_resizeGrip);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 14, UIScrollBar::VERTICAL, cy - 38);
    AddChild(m_scrollBar);
    m_useButton = UIDialogParts::AddButton(this, kUseId, cx - 107, cy - 24, "btn_use", "Use");
    m_closeButton = UIDialogParts::AddButton(this, kCloseId, cx - 61, cy - 24, "btn_close", "Close");
    AddSystemButton();
    AddCloseButton("Alt+S", cx);
    for (int k = 0; k < kRowButtons; ++k)
    {
        const auto at = static_cast<size_t>(k);
        m_levelUpButtons[at] = SkillListButton(this, kLevelUpFirstId + k, 78, 21 + 32 * k,
                                               "basic_interface\\skill_up_a.bmp", "basic_interface\\skill_up_b.bmp",
                                               "basic_interface\\skill_up_c.bmp", 12, 12);
        m_useLevelDownButtons[at] = SkillListButton(this, kUseLevelDownFirstId + k, 112, 34 + 32 * k,
                                                    "basic_interface\\arw_left.bmp", "basic_interface\\arw_left.bmp",
                                                    "basic_interface\\arw_left.bmp", 11, 11);
        m_useLevelUpButtons[at] = SkillListButton(this, kUseLevelUpFirstId + k, 192, 34 + 32 * k,
                                                  "basic_interface\\arw_right.bmp", "basic_interface\\arw_right.bmp",
                                                  "basic_interface\\arw_right.bmp", 11, 11);
    }
    m_visibleRows = (cy - 38) / 32;
    SendMsg(this, UIItemBaseWnd::kMsgRefresh);
}

void UISkillListWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
}

CSkillInfo UISkillListWnd::GetSkillAt(int listIndex) const
{
    if (listIndex < 0 || listIndex >= static_cast<int>(m_skillList.size()))
    {
        CSkillInfo empty;
        empty.valid = 0;
        return empty;
    }
    return m_skillList[static_cast<size_t>(listIndex)];
}

int UISkillListWnd::HitTestSkill(int x, int y) const
{
    if (x < 40 || y < 17 || y >= 32 * m_visibleRows + 17)
        return -1;
    const int index = m_firstRow + (y - 17) / 32;
    return index < static_cast<int>(m_skillList.size()) ? index : -1;
}

void UISkillListWnd::ExpireGuard()
{
    SkillListGuard& g = Guard();
    if (!g.changed)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now < g.changeTime || now - g.changeTime > kGuardMs)
    {
        g.changed = false;
        Invalidate();
    }
}

void UISkillListWnd::Rebuild()
{
    m_skillList.clear();
    const CSessionMgr& session = g_sessionMgr;
    const size_t listed = m_companion ? session.m_mercSkills.size() : session.m_homunSkills.size();
    int count = 0;
    for (int i = 0; i < static_cast<int>(listed); ++i)
    {
        const CSkillInfo skill = m_companion ? session.GetMercSkillAt(i) : session.GetHomunSkillAt(i);
        if (!skill.valid || (!skill.upgradable && skill.level == 0))
            continue;
        m_skillList.push_back(skill);
        ++count;
        if (skill.level > 0 && CSkillInfo::QueryIsLevelUseSkill(skill.skillId))
        {
            const int use = UseLevelOf(skill.skillId);
            if (use < 1 || use > skill.level)
                SetUseLevel(skill.skillId, skill.level);
        }
    }
    SkillListGuard& g = Guard();
    if (static_cast<uint8_t>(count) != g.count)
    {
        if (g.changeTime != 0)
            g.changed = true;
        g.count = static_cast<uint8_t>(count);
        g.changeTime = platform::Clock::Milliseconds();
    }
    Invalidate();
    UpdateScrollBar();
    UpdateRowButtons();
}

void UISkillListWnd::UpdateScrollBar()
{
    if (!m_scrollBar)
        return;
    const int n = static_cast<int>(m_skillList.size());
    const int over = std::max(n - m_visibleRows, 0);
    m_scrollable = over > 0 ? 1 : 0;
    m_firstRow = std::clamp(m_firstRow, 0, over);
    m_scrollBar->SetRange(over, m_visibleRows, n);
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
}

void UISkillListWnd::UpdateRowButtons()
{
    const int points = SkillPoints();
    for (int k = 0; k < kRowButtons; ++k)
    {
        const auto at = static_cast<size_t>(k);
        const int y = 34 + 32 * k;
        const bool hasRow = k < m_visibleRows && m_firstRow + k < static_cast<int>(m_skillList.size());
        const CSkillInfo skill = hasRow ? GetSkillAt(m_firstRow + k) : CSkillInfo(0);
        const bool raisable = hasRow && skill.valid && skill.upgradable && points != 0;
        if (m_levelUpButtons[at])
            m_levelUpButtons[at]->Move(raisable ? 78 : kSkillListAway, raisable ? y - 13 : y - 17);
        const bool arrows =
            hasRow && skill.valid && skill.level > 0 && CSkillInfo::QueryIsLevelUseSkill(skill.skillId);
        if (m_useLevelDownButtons[at])
            m_useLevelDownButtons[at]->Move(arrows ? 112 : kSkillListAway, y);
        if (m_useLevelUpButtons[at])
            m_useLevelUpButtons[at]->Move(arrows ? 192 : kSkillListAway, y);
    }
}

int UISkillListWnd::Scroll(int rows)
{
    const int old = m_firstRow;
    const int over = std::max(static_cast<int>(m_skillList.size()) - m_visibleRows, 0);
    m_firstRow = std::clamp(m_firstRow + rows, 0, over);
    if (m_firstRow != old)
    {
        UpdateScrollBar();
        UpdateRowButtons();
        Invalidate();
    }
    return m_firstRow - old;
}

void UISkillListWnd::ResizeByGrip(int width, int height)
{
    width = std::clamp(width, 232, 320);
    const int w = 280 + 32 * ((width - 280) / 32);
    height = std::clamp(height, 120, 288);
    const int h = 120 + 32 * ((height - 120) / 32);
    if (w != m_width || h != m_height)
    {
        Resize(w, h);
        m_visibleRows = std::clamp((h - 38) / 32, 2, 7);
        if (m_resizeGrip)
            m_resizeGrip->Move(w - 15, h - 15);
        if (m_useButton)
            m_useButton->Move(w - 107, h - 24);
        if (m_closeButton)
            m_closeButton->Move(w - 61, h - 24);
        if (m_scrollBar)
        {
            m_scrollBar->Move(w - 15, 14);
            m_scrollBar->Resize(m_scrollBar->m_width, h - 38);
        }
        UpdateScrollBar();
        UpdateRowButtons();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UISkillListWnd::RaiseRow(int row)
{
    if (SkillPoints() == 0)
        return;
    const CSkillInfo skill = GetSkillAt(m_firstRow + row);
    SkillListGuard& g = Guard();
    if (g.changed && skill.skillId != g.lastRaised)
        return;
    g.lastRaised = skill.skillId;
    if (skill.valid)
        UIItemBaseWnd::ModeMsg(kRaiseSkillMsg, skill.skillId);
}

void UISkillListWnd::StepUseLevel(int row, bool up)
{
    const CSkillInfo skill = GetSkillAt(m_firstRow + row);
    if (!skill.valid)
        return;
    const int current = UseLevelOf(skill.skillId);
    int level = up ? (current >= 0 ? current + 1 : 1) : std::max(current - 1, 1);
    level = std::min(level, skill.level);
    SetUseLevel(skill.skillId, level);
    Invalidate();
}

void UISkillListWnd::Select(int listIndex)
{
    if (listIndex != m_selected)
    {
        m_selected = listIndex;
        Invalidate();
    }
}

void UISkillListWnd::OpenMenu()
{
    m_menuEntries.clear();
    g_windowMgr.DeleteWindow(WID_MENU);
    const CSkillInfo skill = GetSkillAt(m_selected);
    if (m_selected >= 0 && skill.valid)
        m_menuEntries.emplace_back(MsgStr(322), 3);
    if (m_menuEntries.empty())
        return;
    UIWindow* menu = g_windowMgr.MakeWindow(WID_MENU);
    if (!menu)
        return;
    for (const auto& entry : m_menuEntries)
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(entry.first.c_str()));
    menu->SendMsg(this, 83, WindowId(), 0);
    menu->SendMsg(this, 30);
    const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
    menu->Move(std::clamp(g_mouse.GetX() + 1, 1, std::max(1, sw - menu->m_width)),
               std::clamp(g_mouse.GetY() + 1, 1, std::max(1, sh - menu->m_height)));
}

int64_t UISkillListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    ExpireGuard();
    switch (msg)
    {
    case UIItemBaseWnd::kMsgControl:
    {
        const int id = static_cast<int>(a);
        if (id == kUseId)
        {
            const CSkillInfo skill = GetSkillAt(m_selected);
            if (skill.valid && skill.level > 0 && skill.spCost != 0)
                SendMsg(this, kSkillUseMsg, reinterpret_cast<intptr_t>(&skill));
        }
        else if (id == kCloseId)
            g_windowMgr.DeleteWindow(WindowId());
        else if (id >= kLevelUpFirstId && id < kLevelUpFirstId + kRowButtons)
            RaiseRow(id - kLevelUpFirstId);
        else if (id >= kUseLevelDownFirstId && id < kUseLevelDownFirstId + kRowButtons)
            StepUseLevel(id - kUseLevelDownFirstId, false);
        else if (id >= kUseLevelUpFirstId && id < kUseLevelUpFirstId + kRowButtons)
            StepUseLevel(id - kUseLevelUpFirstId, true);
        return 0;
    }
    case UIItemBaseWnd::kMsgScroll: return Scroll(static_cast<int>(a));
    case UIItemBaseWnd::kMsgScrollPageUp: return Scroll(-(m_visibleRows - 1));
    case UIItemBaseWnd::kMsgScrollPageDown: return Scroll(m_visibleRows - 1);
    case UIItemBaseWnd::kMsgResize:
        if (a == UIResizer::BOTTOM)
            ResizeByGrip(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case UIItemBaseWnd::kMsgRefresh: Rebuild(); return 0;
    case UIItemBaseWnd::kMsgLayout:
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        if (!m_windowInfo->IsValid())
            m_windowInfo->SetDefault();
        Move(m_windowInfo->x, m_windowInfo->y);
        SendMsg(this, UIItemBaseWnd::kMsgResize, UIResizer::BOTTOM, m_windowInfo->width, m_windowInfo->height);
        return 0;
    case kSkillMenuChoice:
    {
        const CSkillInfo skill = GetSkillAt(m_selected);
        if (m_selected < 0 || !skill.valid || a < 0 || a >= static_cast<intptr_t>(m_menuEntries.size()))
            return 0;
        const int action = m_menuEntries[static_cast<size_t>(a)].second;
        if (action == 3)
        {
            if (UIWindow* describe = g_windowMgr.MakeWindow(kSkillDescribeWindow))
                describe->SendMsg(this, 61, skill.skillId);
        }
        else if (action == 14)
        {
            if (UIWindow* rename = g_windowMgr.MakeWindow(kSkillRenameWindow))
                rename->SendMsg(this, 68, skill.skillId);
        }
        return 0;
    }
    case kSkillMenuOpen: OpenMenu(); return 0;
    case kSkillUseMsg:
    {
        const auto* skill = reinterpret_cast<const CSkillInfo*>(a);
        if (skill && skill->level > 0)
            UIItemBaseWnd::ModeMsg(kUseSkillMsg, a, UseLevelOf(skill->skillId));
        return 0;
    }
    default: return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UISkillListWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int index = HitTestSkill(x, y);
    Select(index);
    const CSkillInfo skill = GetSkillAt(index);
    if (x >= 40 && x < 72 && skill.valid && skill.level > 0 && skill.type != 0)
        if (CGameMode* mode = UIItemBaseWnd::GameMode())
            mode->StartShortcutItemDrag(kSkillDragKind, skill.skillId, skill.idName, UseLevelOf(skill.skillId), -1);
}

void UISkillListWnd::OnLBtnDblClk(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const CSkillInfo skill = GetSkillAt(m_selected);
    if (m_selected >= 0 && skill.valid && skill.level > 0 && skill.spCost != 0)
        SendMsg(this, kSkillUseMsg, reinterpret_cast<intptr_t>(&skill));
}

void UISkillListWnd::OnRBtnDown(int x, int y)
{
    Select(HitTestSkill(x, y));
}

void UISkillListWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, kSkillMenuOpen);
}

void UISkillListWnd::OnWheel(int delta)
{
    if (!m_scrollable)
        return;
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(m_scrollBar, UIItemBaseWnd::kMsgScroll, delta < 0 ? step : -step);
}

void UISkillListWnd::OnMouseHover(int x, int y)
{
    ExpireGuard();
    const int index = HitTestSkill(x, y);
    const CSkillInfo skill = GetSkillAt(index);
    if (index < 0 || x <= 112)
        return;
    const std::string name = skill.GetSkillName();
    if (name.empty() ||
        GetTextWidth(name.c_str(), static_cast<int>(name.size()), 0, 12, false, false) <= m_width - 132)
        return;
    CGameMode* mode = UIItemBaseWnd::GameMode();
    if (!mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(name.c_str(), ax + 104, ay + 17 + 32 * (index - m_firstRow), 0xFFFFFFFF, 0, true);
}

void UISkillListWnd::OnDraw()
{
    const bool guarded = Guard().changed;
    const auto titlePiece = [guarded](const char* base) {
        return GetUIBitmap(UIPath((std::string("basic_interface\\") + base + (guarded ? "2" : "") + ".bmp").c_str()));
    };
    ClearDC(0xFF);
    const CBitmapRes* left = titlePiece("titlebar_left");
    const CBitmapRes* right = titlePiece("titlebar_right");
    const CBitmapRes* mid = titlePiece("titlebar_mid");
    DrawBitmap(0, 0, left, 0);
    DrawBitmap(m_width - (right ? right->GetWidth() : 0), 0, right, 0);
    for (int i = 0; i < (m_width - 24 + 11) / 12; ++i)
        DrawBitmap(12 + 12 * i, 0, mid, 0);
    const CBitmapRes* edgeLeft = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* edgeRight = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    const int inner = m_height - 38;
    for (int i = 0; i < (inner + 7) / 8; ++i)
    {
        DrawBitmap(0, 17 + 8 * i, edgeLeft, 0);
        DrawBitmap(m_width - (edgeRight ? edgeRight->GetWidth() : 0), 17 + 8 * i, edgeRight, 0);
    }
    DrawButtonBar(2, 0, 1);
    const int rows = inner / 32;
    // The background left of the cells and below the last full row, as the item grids have it.
    if (inner > 0)
    {
        FillRect(20, 17, (m_width - 60) % 32, inner, SkinColorChip(2, 2));
        FillRect(20, 17 + 32 * rows, m_width - 24, inner % 32, SkinColorChip(2, 2));
    }
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(40, 17 + 32 * r);
    FillRect(72, 17, 32 * ((m_width - 40) / 32) - 32, 32 * rows, SkinColorChip(2, 2));
    const auto text = [this](int x, int y, const std::string& s, uint32_t colour) {
        TextOutA(x, y, s.c_str(), static_cast<int>(s.size()), 0, 12, colour, false, false);
    };
    const char* title = MsgStr(m_companion ? 1262 : 937);
    text(17, 4, title, 0xFFFFFF);
    text(16, 3, title, 0);
    if (m_companion == 0)
        text(16, m_height - 20, FormatMsgText(MsgStr(284), {std::to_string(SkillPoints())}), 0);
    const char* lv = g_serviceType == 12 ? "Nv" : "Lv";
    for (int n = 0; n < m_visibleRows && m_firstRow + n < static_cast<int>(m_skillList.size()); ++n)
    {
        const int index = m_firstRow + n;
        const CSkillInfo& skill = m_skillList[static_cast<size_t>(index)];
        const int y0 = 32 * n;
        if (index == m_selected)
            FillRect(104, y0 + 19, 164, 28,
                     SkinColorChip(skill.level == 0 ? 10 : skill.spCost == 0 ? 14 : 6, 2));
        DrawBitmap(44, y0 + 21, GetUIBitmap(UIPath(("item\\" + skill.idName + ".bmp").c_str())), 1);
        const bool levelUse = CSkillInfo::QueryIsLevelUseSkill(skill.skillId);
        const int use = std::clamp(UseLevelOf(skill.skillId), 1, std::max(skill.level, 1));
        if (skill.level > 0)
        {
            char buf[32];
            if (!levelUse)
            {
                std::snprintf(buf, sizeof buf, "%s : %d", lv, skill.level);
                text(113, y0 + 34, buf, 0);
            }
            else
            {
                std::snprintf(buf, sizeof buf, "%s :", lv);
                text(124, y0 + 34, buf, 0);
                std::snprintf(buf, sizeof buf, "%2d", use);
                text(149, y0 + 34, buf, use == skill.level ? 0 : kSkillBlue);
                std::snprintf(buf, sizeof buf, "/ %2d", skill.level);
                text(168, y0 + 34, buf, 0);
            }
        }
        std::string cost;
        if (skill.type == 0)
        {
            cost = MsgStr(286);
        }
        else
        {
            int sp = skill.spCost;
            if (levelUse && skill.GetLevelUseSpAmount(use) != 0 && use <= skill.level)
                sp = skill.GetLevelUseSpAmount(use);
            const int ap = skill.GetLevelUseApAmount(skill.level);
            char buf[48];
            if (ap != 0)
                std::snprintf(buf, sizeof buf, "Sp : %d , Ap : %d", sp, ap);
            else
                std::snprintf(buf, sizeof buf, "Sp : %d", sp);
            cost = buf;
        }
        text(212, y0 + 34, cost, 0);
        std::string name;
        GetEllipsisTextEx(name, m_width - 132, skill.GetSkillName().c_str(), 0, 12, false);
        text(112, y0 + 22, name, skill.level == 0 ? kSkillGrey : 0);
    }
}
