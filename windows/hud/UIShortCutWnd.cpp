#include "windows/hud/UIShortCutWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/SkillUseText.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSkillInfo.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/skills/UISkillDescribeWnd.h"
#include "windows/replay/UIPlayBarParts.h"

#include <algorithm>
#include <cstdio>

namespace UIShortCutWndText
{

std::string Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace UIShortCutWndText

UIShortCutWnd::UIShortCutWnd() = default;

int UIShortCutWnd::ShownTab()
{
    return g_sessionMgr.GetStateFlag(10) == 1 ? 1 : 0;
}

int UIShortCutWnd::CurrentRow() const
{
    return std::clamp(static_cast<int>(g_sessionMgr.m_shortcutItemPage), 0, UIShortcutSlots::kRows - 1);
}

const UIShortcutSlots::Slot* UIShortCutWnd::SlotAt(int displayIndex) const
{
    if (displayIndex < 0 || displayIndex >= UIShortcutSlots::kSlots)
        return nullptr;
    return m_slots[static_cast<size_t>(displayIndex)];
}

int UIShortCutWnd::SlotSkill(int column) const
{
    const UIShortcutSlots::Slot* slot = SlotAt(column);
    return slot && slot->isSkill ? slot->id : 0;
}

void UIShortCutWnd::Move(int x, int y)
{
    UIWindow::Move(x, y);
    int dx = 0, dy = 0;
    g_windowMgr.GetClampOffset(this, &dx, &dy, 0);
    UIWindow::Move(x + dx, std::max(0, y + dy));
    g_windowMgr.StoreWindowRect(this);
}

void UIShortCutWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->width = m_width;
    m_info->height = m_height;
}

void UIShortCutWnd::SetShow(int show)
{
    UIFrameWnd::SetShow(show);
    if (show)
    {
        SendMsg(nullptr, kMsgRefresh);
        Invalidate();
        g_windowMgr.StoreWindowRect(this);
    }
    else
        g_windowMgr.ForgetStoredRect(this);
}

void UIShortCutWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    if (UIBitmapButton* close = AddCloseButton("F12", 0))
        close->Move(m_width - 10, 0);
    m_tabCheck = new UICheckBox;
    m_tabCheck->Create(10, 26);
    m_tabCheck->SetBitmapsAndLabel(UIPath("shortcut_2_bts.bmp").c_str(), UIPath("shortcut_1_bts.bmp").c_str(), "");
    m_tabCheck->Move(3, 4);
    m_tabCheck->m_id = kTabCheck;
    m_tabCheck->SetCheckNoNotify(g_sessionMgr.GetStateFlag(10) != 0 ? 1 : 0);
    m_tabCheck->SetToolTip(MsgStr(3596));
    AddChild(m_tabCheck);
    m_minus = UIPlayBarParts::AddStateButton(
        this, kMinusButton, 276, 0,
        {"Shortcut\\btn_minus_normal.bmp", "Shortcut\\btn_minus_over.bmp", "Shortcut\\btn_minus_press.bmp"});
    m_minus->SetActive(false);
    m_plus = UIPlayBarParts::AddStateButton(this, kPlusButton, 276, 19,
                                            {"Shortcut\\btn_plus_normal.bmp", "Shortcut\\btn_plus_over.bmp",
                                             "Shortcut\\btn_plus_press.bmp", "Shortcut\\btn_plus_disable.bmp"});
    m_plus->SetActive(true);
    m_slots.fill(nullptr);
    SendMsg(nullptr, kMsgRefresh);
}

int UIShortCutWnd::HitTestSlot(int x, int y)
{
    m_hoverRow = -1;
    if (y <= 3 || y >= kRowHeight * m_rowsShown || x < 15 || x > 275)
        return -1;
    const int row = (y - 4) / kRowHeight;
    m_hoverRow = row;
    g_sessionMgr.m_shortcutItemPage = static_cast<uint8_t>(row);
    // The band below a row's icons still counts for the row, but shows no mark.
    if (row * kRowHeight + 30 < y)
        m_hoverRow = -1;
    const int column = (x - 15) / 29;
    return column * 29 + 41 >= x ? column : -1;
}

void UIShortCutWnd::OnProcess()
{
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    m_hoverColumn = HitTestSlot(g_mouse.GetX() - ax, g_mouse.GetY() - ay);
    // The bar is drawn again only when what it shows changed: a slot, a count, a level,
    // the mark under the mouse, the rows or a running cooldown.
    uint64_t look = 0xCBF29CE484222325ull;
    UIShortcutSlots::AddLook(look, static_cast<uint32_t>(m_rowsShown));
    UIShortcutSlots::AddLook(look, static_cast<uint32_t>(CurrentRow()));
    UIShortcutSlots::AddLook(look, static_cast<uint32_t>(m_hoverRow) << 16 ^ static_cast<uint32_t>(m_hoverColumn));
    const int shown = std::min(m_rowsShown * UIShortcutSlots::kColumns, UIShortcutSlots::kSlots);
    for (int index = 0; index < shown; ++index)
    {
        const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(index)];
        UIShortcutSlots::AddLook(look, slot ? 1 : 0);
        if (slot)
            UIShortcutSlots::AddSlotLook(look, *slot);
    }
    UIShortcutSlots::AddCooldownLook(look);
    if (look != m_shownLook)
    {
        m_shownLook = look;
        Invalidate();
    }
}

void UIShortCutWnd::Refresh()
{
    const int tab = ShownTab();
    UIShortcutSlots::Slot* table = UIShortcutSlots::Table(tab);
    for (int d = 0; d < UIShortcutSlots::kSlots; ++d)
    {
        UIShortcutSlots::Slot* slot = &table[UIShortcutSlots::StorageIndex(d, tab)];
        m_slots[static_cast<size_t>(d)] = slot;
        if (!slot->isSkill || slot->id == 0)
            continue;
        if (!g_sessionMgr.m_playerSkills.FindListedSkill(slot->id) && UIShortcutSlots::Cooldowns())
            UIShortcutSlots::RemoveOverlayAt(UIShortcutSlots::Cooldowns()->FindCooldown(slot->id), false, d);
        const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
        if (!UIShortcutSlots::IsFound(skill, slot->id))
            continue;
        if (skill.level != 0 && g_sessionMgr.GetAnySkillUseLevel(slot->id) == 0)
            slot->level = static_cast<int16_t>(skill.level);
    }
    Invalidate();
}

void UIShortCutWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const CBitmapRes* frame = GetUIBitmap(UIPath("Shortcut\\shortcut_frame.bmp"));
    for (int r = 0; r < m_rowsShown; ++r)
        if (!DrawBitmap(0, kRowHeight * r, frame, 0))
        {
            FillRect(0, kRowHeight * r, kWidth, kRowHeight, 0xE8E8E8);
            DrawRectFrame(0, kRowHeight * r, kWidth, kRowHeight, 0x8C8C8C);
        }
    if (m_hoverRow != -1 && m_hoverColumn != -1)
        FillRect(16 + 29 * m_hoverColumn, 5 + kRowHeight * CurrentRow(), 24, 24, kHoverColour);
    CCooltimerMgr* cooldowns = UIShortcutSlots::Cooldowns();
    if (cooldowns)
        cooldowns->ShortcutIcons().clear();
    for (int r = 0; r < m_rowsShown; ++r)
        for (int c = 0; c < UIShortcutSlots::kColumns; ++c)
        {
            const int index = UIShortcutSlots::kColumns * r + c;
            const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(index)];
            if (!slot || slot->id == 0)
                continue;
            const int x = 16 + 29 * c, y = 4 + kRowHeight * r;
            if (slot->isSkill)
            {
                const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
                if (!UIShortcutSlots::IsFound(skill, slot->id) || skill.level == 0 || slot->level == 0 ||
                    skill.level < slot->level)
                    continue;
                const CBitmapRes* icon = GetUIBitmap(CSessionMgr::GetItemBmpPath(skill.idName.c_str()));
                if (!icon)
                    icon = GetUIBitmap(UIPath("item\\am_berserkpitcher.bmp"));
                if (cooldowns)
                    cooldowns->ShortcutIcons().push_back({slot->id, {index, x, y}});
                DrawBitmap(x, y, icon, 1);
                const std::string count = UIShortCutWndText::Number(slot->level);
                TextOutWithOutlineRightAligned(x + 27, y + 17, count.c_str(), static_cast<int>(count.size()),
                                               0x000000, 0xFFFFFF, 0, 11, false);
                continue;
            }
            ITEM_RECORD item;
            if (!UIShortcutSlots::FindHeldItem(slot->id, &item))
                continue;
            DrawItemIcon(x, y, &item, item.identified);
            if (item.count != 0)
            {
                const std::string count = UIShortCutWndText::Number(item.count);
                TextOutWithOutlineRightAligned(x + 27, y + 17, count.c_str(), static_cast<int>(count.size()),
                                               0x000000, 0xFFFFFF, 0, 11, false);
            }
            if (item.grade > 0)
            {
                char name[64];
                std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", static_cast<int>(item.grade));
                DrawBitmap(x, y + 12, GetUIBitmap(UIPath(name)), 1);
            }
        }
    for (int r = 0; r < m_rowsShown; ++r)
    {
        const std::string number = UIShortCutWndText::Number(r + 1);
        TextOutA(6, kRowHeight * r + 13, number.c_str(), static_cast<int>(number.size()), 0, 11, kRowNumberColour,
                 false, false);
    }
    UIShortcutSlots::DrawCooldowns(this, false, kRowHeight * m_rowsShown + 4, UIShortcutSlots::Now());
}

void UIShortCutWnd::Use(int column, int row)
{
    if (g_sessionMgr.GetStateFlag(5) > 0 || row < 0 || row >= UIShortcutSlots::kRows || column < 0 ||
        column >= UIShortcutSlots::kColumns)
        return;
    const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(column + UIShortcutSlots::kColumns * row)];
    if (!slot || slot->id == 0)
        return;
    if (slot->isSkill)
    {
        const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
        if (UIShortcutSlots::IsFound(skill, slot->id) && skill.level != 0 && slot->level != 0 &&
            skill.level >= slot->level)
            UIShortcutSlots::ModeMsg(UIShortcutSlots::kMsgUseSkill, reinterpret_cast<intptr_t>(&skill), slot->level);
        return;
    }
    ITEM_RECORD item;
    if (UIShortcutSlots::FindHeldItem(slot->id, &item))
        UIShortcutSlots::UseItem(item, false);
}

void UIShortCutWnd::OnLBtnDblClk(int x, int y)
{
    const int column = HitTestSlot(x, y);
    if (column == -1)
        return;
    const int row = CurrentRow();
    const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(column + UIShortcutSlots::kColumns * row)];
    if (slot && slot->isSkill && slot->id == UIShortcutSlots::kToggledSkill)
        g_sessionMgr.SetStateFlag({4, g_sessionMgr.GetStateFlag(4) + 1, 0});
    else
        g_sessionMgr.StopToggledSkill();
    SendMsg(nullptr, kMsgUse, column, row);
}

void UIShortCutWnd::OnLBtnDown(int x, int y)
{
    if (x >= 276 || x < 15 || y < 4)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (UIReplayPlaying())
        return;
    const int column = HitTestSlot(x, y);
    if (column == -1)
        return;
    const int index = column + UIShortcutSlots::kColumns * CurrentRow();
    const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(index)];
    auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
    if (!slot || slot->id == 0 || !game)
        return;
    if (slot->isSkill)
    {
        const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
        if (UIShortcutSlots::IsFound(skill, slot->id) && skill.level != 0 && slot->level != 0 &&
            skill.level >= slot->level)
            game->StartShortcutItemDrag(UIShortcutSlots::kShortcutSource, slot->id, skill.idName, slot->level, index);
        return;
    }
    ITEM_RECORD item;
    if (UIShortcutSlots::FindHeldItem(slot->id, &item))
        game->StartItemDrag(UIShortcutSlots::kShortcutSource, item, item.count, -1);
}

void UIShortCutWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (drag)
    {
        const UIShortcutSlots::Drag d = UIShortcutSlots::ReadDrag(*drag);
        const int tab = ShownTab();
        const int column = HitTestSlot(x, y);
        const int index = column + UIShortcutSlots::kColumns * CurrentRow();
        if (d.isSkill)
        {
            if (column == -1)
            {
                // Only a drag out of the bar names one of its slots: the quick slots'
                // numbers are theirs.
                if (d.sourceSlot != -1 && d.sourceKind == UIShortcutSlots::kShortcutSource)
                {
                    UIShortcutSlots::RemoveOverlayAt(UIShortcutSlots::ApplicableCooldown(d.id), false, d.sourceSlot);
                    UIShortcutSlots::SetShortcutSlot(1, 0, 0, d.sourceSlot, tab);
                    SendMsg(nullptr, kMsgRefresh);
                }
            }
            else if (const CSkillInfo skill = UIShortcutSlots::FindSkill(d.id);
                     UIShortcutSlots::IsFound(skill, d.id) || skill.level != 0)
            {
                UIShortcutSlots::SetShortcutSlot(1, d.id, d.skillLevel, index, tab);
                if (index != d.sourceSlot)
                    UIShortcutSlots::RemoveFirstOverlayAt(false, index);
                const uint32_t now = UIShortcutSlots::Now();
                if (UIShortcutSlots::Cooldown* entry = UIShortcutSlots::ApplicableCooldown(d.id);
                    entry && int64_t{now} < entry->endTime)
                {
                    auto& overlays = entry->shortcutGauges;
                    const int y33 = 4 + kRowHeight * CurrentRow();
                    const auto source = std::find_if(overlays.begin(), overlays.end(), [&](const CCoolTimeGauge& g) {
                        return g.GetPlace()[0] == d.sourceSlot && g.GetPlace()[2] == y33;
                    });
                    const std::array<int, 3> place{index, 16 + 29 * column, y33};
                    if (source != overlays.end())
                        *source = CCoolTimeGauge(place, source->GetTotalMs(), source->GetStartMs(),
                                                 source->GetElapsedMs(), source->GetMode());
                    else
                        overlays.emplace_back(place, static_cast<uint32_t>(entry->totalMs),
                                              static_cast<uint32_t>(entry->endTime - entry->totalMs), 0,
                                              CCoolTimeGauge::MODE_DARK);
                }
                SendMsg(nullptr, kMsgRefresh);
            }
        }
        else if (d.sourceKind != UIShortcutSlots::kStorageSource)
        {
            const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(d.id);
            if (item.index != 0 && item.identified && UIShortcutSlots::AcceptsItem(item) && column != -1)
            {
                UIShortcutSlots::SetShortcutSlot(0, item.GetItemId(), 0, index, tab);
                if (index != d.sourceSlot)
                    UIShortcutSlots::RemoveFirstOverlayAt(false, index);
                SendMsg(nullptr, kMsgRefresh);
            }
        }
    }
    UIShortcutSlots::ModeMsg(UIShortcutSlots::kMsgCancelDrag);
}

std::string UIShortCutWnd::BalloonText(int displayIndex) const
{
    const UIShortcutSlots::Slot* slot = SlotAt(displayIndex);
    CSessionMgr::HotKeyInfo key;
    g_sessionMgr.GetHotKey(&key, g_sessionMgr.GetStateFlag(10) == 1 ? 3 : 0, displayIndex);
    const std::string label = key.description.empty() ? std::string() : key.name;
    if (!slot || slot->id == 0)
        return label;
    if (slot->isSkill)
    {
        const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
        if (!UIShortcutSlots::IsFound(skill, slot->id) || skill.level < slot->level)
            return label;
        // The costs of the level the slot uses, not of the learned one. Without a key
        // label the text starts with the skill's name.
        return SkillUseText(label, skill, slot->level, skill.GetLevelUseSpAmount(slot->level),
                            skill.GetLevelUseApAmount(slot->level), true);
    }
    ITEM_RECORD item;
    if (!UIShortcutSlots::FindHeldItem(slot->id, &item))
        return label;
    return FormatMsgText(MsgStr(184), {label, CSessionMgr::GetItemDisplayName(item), UIShortCutWndText::Number(item.count)});
}

void UIShortCutWnd::OnMouseHover(int x, int y)
{
    const int column = HitTestSlot(x, y);
    if (column != m_hoverColumn)
    {
        m_hoverColumn = column;
        Invalidate();
    }
    if (m_hoverColumn == -1 || m_hoverRow == -1)
        return;
    const std::string text = BalloonText(m_hoverColumn + UIShortcutSlots::kColumns * m_hoverRow);
    CMode* mode = g_modeMgr.GetCurMode();
    if (text.empty() || !mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + (x - 15) / 29 * 29 + 15, ay - 17, 0xFFFFFFFF, 0, true);
}

void UIShortCutWnd::OnRBtnDown(int x, int y)
{
    const int column = HitTestSlot(x, y);
    if (column == -1)
        return;
    const UIShortcutSlots::Slot* slot = m_slots[static_cast<size_t>(column + UIShortcutSlots::kColumns * CurrentRow())];
    if (!slot || slot->id == 0)
        return;
    if (!slot->isSkill)
    {
        ITEM_RECORD item;
        if (UIShortcutSlots::FindHeldItem(slot->id, &item))
            if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
                info->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
        return;
    }
    const CSkillInfo skill = UIShortcutSlots::FindSkill(slot->id);
    if (skill.level < slot->level)
        return;
    const bool wasOpen = g_windowMgr.GetWindow(WID_SKILL_DESCRIBE) != nullptr;
    UIWindow* describe = g_windowMgr.MakeWindow(WID_SKILL_DESCRIBE);
    if (!describe)
        return;
    // A second press on the skill the description shows (whoever opened it) closes it.
    if (const auto* shown = dynamic_cast<const UISkillDescribeWnd*>(describe);
        wasOpen && shown && shown->ShownSkill() == slot->id)
    {
        g_windowMgr.DeleteWindow(WID_SKILL_DESCRIBE);
        return;
    }
    describe->SendMsg(this, 61, slot->id);
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    int sx = ax + x;
    sx -= std::max(0, sx + describe->m_width - W);
    const int rowTop = ay + (y / kRowHeight) * kRowHeight;
    const int sy = ay > H / 2 ? rowTop - describe->m_height : rowTop + kRowHeight;
    describe->Move(sx, sy);
}

void UIShortCutWnd::FitRows()
{
    const int target = kRowHeight * m_rowsShown;
    if (target == m_height)
        return;
    Resize(m_width, target);
    PlaceButtons();
}

void UIShortCutWnd::PlaceButtons()
{
    if (!m_minus || !m_plus)
        return;
    m_minus->Move(m_width - m_minus->m_width - 2, m_height - m_minus->m_height - m_plus->m_height - 6);
    m_plus->Move(m_width - m_plus->m_width - 2, m_height - m_plus->m_height - 2);
    m_minus->SetActive(m_rowsShown > 1);
    m_plus->SetActive(true);
    // At four rows the plus button shows its disabled picture and takes no click.
    if (m_rowsShown >= UIShortcutSlots::kRows)
        m_plus->m_disabled = true;
    m_plus->Invalidate();
}

void UIShortCutWnd::SwitchTab()
{
    const int tab = g_sessionMgr.GetStateFlag(10) == 0 ? 1 : 0;
    g_sessionMgr.SetStateFlag({10, tab, 0});
    if (m_tabCheck)
        m_tabCheck->SetCheckNoNotify(tab);
    if (CCooltimerMgr* mgr = UIShortcutSlots::Cooldowns())
        for (UIShortcutSlots::Cooldown& entry : mgr->Cooldowns())
            entry.shortcutGauges.clear();
    SendMsg(nullptr, kMsgRefresh);
}

void UIShortCutWnd::Rotate(int steps, int tab)
{
    const int n = steps < 4 ? steps : steps % 4;
    if (n <= 0 || (tab != 0 && tab != 1))
        return;
    int& rotation = tab == 1 ? g_sessionMgr.m_shortcutPage1 : g_sessionMgr.m_shortcutPage0;
    rotation += n;
    if (rotation >= 4)
        rotation -= 4;
    const uint32_t now = UIShortcutSlots::Now();
    // The overlays stand over the icons of the tab shown: turning the other tab leaves
    // them where they are.
    CCooltimerMgr* mgr = tab == ShownTab() ? UIShortcutSlots::Cooldowns() : nullptr;
    if (mgr)
        for (UIShortcutSlots::Cooldown& entry : mgr->Cooldowns())
            for (CCoolTimeGauge& g : entry.shortcutGauges)
            {
                std::array<int, 3> place = g.GetPlace();
                place[0] -= 9 * n;
                place[2] -= kRowHeight * n;
                if (place[0] < 0)
                {
                    place[0] += UIShortcutSlots::kSlots;
                    place[2] += kRowHeight * UIShortcutSlots::kRows;
                }
                g = CCoolTimeGauge(place, g.GetTotalMs(), g.GetStartMs(), g.GetElapsedMs(), g.GetMode());
            }
    UIShortcutSlots::DropExpired(now);
    SendMsg(nullptr, kMsgRefresh);
}

void UIShortCutWnd::LoadLayout(UIRectInfo* info)
{
    m_info = info;
    if (!m_info)
        return;
    if (!m_info->IsValid())
        m_info->SetDefault();
    Resize(m_width, m_info->height);
    m_rowsShown = std::clamp(m_info->height / kRowHeight, 1, UIShortcutSlots::kRows);
    PlaceButtons();
    SendMsg(nullptr, kMsgRefresh);
    Move(m_info->x, m_info->y);
}

int64_t UIShortCutWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.ShowWindow(WID_SHORT_CUT, 0);
            return 0;
        case kPlusButton:
            if (!m_show)
            {
                g_windowMgr.ShowWindow(WID_SHORT_CUT, 1);
                return 0;
            }
            if (++m_rowsShown > UIShortcutSlots::kRows)
            {
                m_rowsShown = 1;
                g_windowMgr.ShowWindow(WID_SHORT_CUT, 0);
            }
            SendMsg(nullptr, kMsgRows);
            return 0;
        case kMinusButton:
            if (m_rowsShown > 1)
                --m_rowsShown;
            SendMsg(nullptr, kMsgRows);
            return 0;
        case kTabCheck:
            SwitchTab();
            return 0;
        default:
            return 0;
        }
    case kMsgRows:
        FitRows();
        return 0;
    case kMsgRefresh:
        Refresh();
        return 0;
    case kMsgLayout:
        LoadLayout(g_windowMgr.LayoutAt(a));
        return 0;
    case kMsgUse:
        Use(static_cast<int>(a), static_cast<int>(b));
        return 0;
    case kMsgRotate:
        Rotate(static_cast<int>(a), static_cast<int>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
