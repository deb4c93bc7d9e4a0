#include "windows/hud/UIQuikSlotWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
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

#include <algorithm>
#include <cstdio>

int UIQuikSlotWnd::GetSlotX(int slot)
{
    return slot == 0 || slot == 1 ? 5 + 29 * slot : -1;
}

int UIQuikSlotWnd::HitTestSlot(int x, int y) const
{
    if (y < 0 || y > 23 || (x > 58 && x < m_width))
        return -1;
    const int c = (x - 4) / 29;
    return c * 29 + 30 >= x && c >= 0 && c < kSlotCount ? c : -1;
}

void UIQuikSlotWnd::SaveInfo()
{
    if (!m_info)
        return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->width = m_width;
    m_info->height = m_height;
}

void UIQuikSlotWnd::Rebuild()
{
    for (int i = 0; i < kSlotCount; ++i)
    {
        const UIShortcutSlots::Slot stored = g_sessionMgr.m_shortcutBarExtra[static_cast<size_t>(i)];
        UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(i)];
        local = UIShortcutSlots::Slot();
        if (stored.id == 0)
            continue;
        if (stored.isSkill)
        {
            if (!g_sessionMgr.m_playerSkills.FindListedSkill(stored.id) && UIShortcutSlots::Cooldowns())
                UIShortcutSlots::RemoveOverlayAt(UIShortcutSlots::Cooldowns()->FindCooldown(stored.id), true, i);
            const CSkillInfo skill = UIShortcutSlots::FindSkill(stored.id);
            if (UIShortcutSlots::IsFound(skill, stored.id) && skill.level != 0)
            {
                local.isSkill = 1;
                local.id = stored.id;
                local.level = g_sessionMgr.GetAnySkillUseLevel(stored.id) != 0 ? stored.level
                                                                              : static_cast<int16_t>(skill.level);
            }
            continue;
        }
        ITEM_RECORD item;
        if (UIShortcutSlots::FindHeldItem(stored.id, &item))
            local.id = stored.id;
    }
    Invalidate();
}

void UIQuikSlotWnd::OnProcess()
{
    // Drawn again only when a slot, a count, a level, the mark under the mouse or a
    // running cooldown changed.
    uint64_t look = 0xCBF29CE484222325ull;
    UIShortcutSlots::AddLook(look, static_cast<uint32_t>(m_hoverSlot));
    for (const UIShortcutSlots::Slot& slot : m_slots)
        UIShortcutSlots::AddSlotLook(look, slot);
    UIShortcutSlots::AddCooldownLook(look);
    if (look != m_shownLook)
    {
        m_shownLook = look;
        Invalidate();
    }
}

void UIQuikSlotWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath("basic_interface\\quickslot.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
    if (m_hoverSlot != -1)
        FillRect(5 + 29 * m_hoverSlot, 5, 24, 24, kHoverColour);
    CCooltimerMgr* cooldowns = UIShortcutSlots::Cooldowns();
    if (cooldowns)
        cooldowns->QuickSlotIcons().clear();
    for (int i = 0; i < kSlotCount; ++i)
    {
        const UIShortcutSlots::Slot& slot = m_slots[static_cast<size_t>(i)];
        const int x = GetSlotX(i);
        if (slot.id == 0)
            continue;
        if (slot.isSkill)
        {
            const CSkillInfo skill = UIShortcutSlots::FindSkill(slot.id);
            if (!UIShortcutSlots::IsFound(skill, slot.id))
                continue;
            if (cooldowns)
                cooldowns->QuickSlotIcons().push_back({slot.id, {i, x, 5}});
            DrawBitmap(x, 5, GetUIBitmap(CSessionMgr::GetItemBmpPath(skill.idName.c_str())), 1);
            if (slot.level != 0)
            {
                char count[16];
                std::snprintf(count, sizeof count, "%d", static_cast<int>(slot.level));
                const int n = static_cast<int>(std::char_traits<char>::length(count));
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                    TextOutA(x + 14 + dx, 20 + dy, count, n, 0, 11, 0xFFFFFF, false, false);
                TextOutA(x + 14, 20, count, n, 0, 11, 0x000000, false, false);
            }
            continue;
        }
        ITEM_RECORD item;
        if (!UIShortcutSlots::FindHeldItem(slot.id, &item))
            continue;
        DrawItemIconWithCount(x, 5, &item, item.identified, true);
        if (item.grade > 0)
        {
            char name[64];
            std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", static_cast<int>(item.grade));
            DrawBitmap(x, 17, GetUIBitmap(UIPath(name)), 1);
        }
    }
    UIShortcutSlots::DrawCooldowns(this, true, 0, UIShortcutSlots::Now());
}

void UIQuikSlotWnd::Use(int slot)
{
    if (slot != 0 && slot != 1)
        return;
    const UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(slot)];
    if (local.id == 0)
        return;
    if (local.isSkill)
    {
        // Unlike the bar, the chosen level is not held against the learned one here.
        const CSkillInfo skill = UIShortcutSlots::FindSkill(local.id);
        if (skill.level != 0 && UIShortcutSlots::IsFound(skill, local.id))
            UIShortcutSlots::ModeMsg(UIShortcutSlots::kMsgUseSkill, reinterpret_cast<intptr_t>(&skill), local.level);
        return;
    }
    ITEM_RECORD item;
    if (UIShortcutSlots::FindHeldItem(local.id, &item))
        UIShortcutSlots::UseItem(item, true);
}

void UIQuikSlotWnd::OnLBtnDblClk(int x, int y)
{
    if (g_sessionMgr.GetStateFlag(5) > 0)
        return;
    const int slot = HitTestSlot(x, y);
    if (slot == -1)
        return;
    const UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(slot)];
    if (local.isSkill && local.id == UIShortcutSlots::kToggledSkill)
        g_sessionMgr.SetStateFlag({4, g_sessionMgr.GetStateFlag(4) + 1, 0});
    else
        g_sessionMgr.StopToggledSkill();
    SendMsg(nullptr, kMsgUse, slot);
}

void UIQuikSlotWnd::OnLBtnDown(int x, int y)
{
    if (x >= 60 && x < m_width)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int slot = HitTestSlot(x, y);
    auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
    if (UIReplayPlaying() || slot == -1 || !game)
        return;
    const UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(slot)];
    if (local.isSkill)
    {
        const CSkillInfo skill = UIShortcutSlots::FindSkill(local.id);
        if (UIShortcutSlots::IsFound(skill, local.id) && skill.level != 0)
            game->StartShortcutItemDrag(UIShortcutSlots::kQuickSlotSource, local.id, skill.idName, local.level, slot);
        return;
    }
    ITEM_RECORD item;
    if (local.id != 0 && UIShortcutSlots::FindHeldItem(local.id, &item))
        game->StartItemDrag(UIShortcutSlots::kQuickSlotSource, item, item.count, -1);
}

void UIQuikSlotWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (drag)
    {
        const UIShortcutSlots::Drag d = UIShortcutSlots::ReadDrag(*drag);
        const int slot = HitTestSlot(x, y);
        if (d.isSkill)
        {
            if (slot == -1)
            {
                // Only a drag out of the quick slots names one of them: the bar's slot
                // numbers are its own.
                if (d.sourceSlot != -1 && d.sourceKind == UIShortcutSlots::kQuickSlotSource)
                {
                    UIShortcutSlots::RemoveOverlayAt(UIShortcutSlots::ApplicableCooldown(d.id), true, d.sourceSlot);
                    UIShortcutSlots::SetQuickSlot(1, 0, 0, d.sourceSlot);
                    SendMsg(nullptr, kMsgRefresh);
                }
            }
            else if (const CSkillInfo skill = UIShortcutSlots::FindSkill(d.id);
                     skill.level != 0 && UIShortcutSlots::IsFound(skill, d.id))
            {
                UIShortcutSlots::SetQuickSlot(1, d.id, d.skillLevel, slot);
                if (slot != d.sourceSlot)
                    UIShortcutSlots::RemoveFirstOverlayAt(true, slot);
                if (UIShortcutSlots::Cooldown* entry = UIShortcutSlots::ApplicableCooldown(d.id);
                    entry && UIShortcutSlots::IsRunning(*entry, UIShortcutSlots::Now()))
                {
                    auto& overlays = entry->quickSlotGauges;
                    const auto source = std::find_if(overlays.begin(), overlays.end(), [&](const CCoolTimeGauge& g) {
                        return g.GetPlace()[0] == d.sourceSlot;
                    });
                    if (source != overlays.end())
                        *source = CCoolTimeGauge({slot, GetSlotX(slot), 5}, source->GetTotalMs(), source->GetStartMs(),
                                                 source->GetElapsedMs(), source->GetMode());
                    else
                    {
                        // The next draw makes a fresh overlay for the slot.
                        const auto same = std::find_if(overlays.begin(), overlays.end(), [slot](const CCoolTimeGauge& g) {
                            return g.GetPlace()[1] == GetSlotX(slot);
                        });
                        if (same != overlays.end())
                            overlays.erase(same);
                    }
                }
                SendMsg(nullptr, kMsgRefresh);
            }
        }
        else if (d.sourceKind != UIShortcutSlots::kStorageSource && slot != -1)
        {
            const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(d.id);
            if (item.index != 0 && item.identified && UIShortcutSlots::AcceptsItem(item))
            {
                UIShortcutSlots::SetQuickSlot(0, item.GetItemId(), 0, slot);
                if (slot != d.sourceSlot)
                    UIShortcutSlots::RemoveFirstOverlayAt(true, slot);
                SendMsg(nullptr, kMsgRefresh);
            }
        }
    }
    UIShortcutSlots::ModeMsg(UIShortcutSlots::kMsgCancelDrag);
}

std::string UIQuikSlotWnd::BalloonText(int slot) const
{
    if (slot != 0 && slot != 1)
        return std::string();
    const UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(slot)];
    if (local.id == 0)
        return std::string();
    if (local.isSkill)
    {
        const CSkillInfo skill = UIShortcutSlots::FindSkill(local.id);
        return UIShortcutSlots::IsFound(skill, local.id)
                   ? SkillUseText(std::string(), skill, local.level, skill.GetLevelUseSpAmount(local.level),
                                  skill.GetLevelUseApAmount(local.level), false)
                   : std::string();
    }
    ITEM_RECORD item;
    if (!UIShortcutSlots::FindHeldItem(local.id, &item))
        return std::string();
    return FormatMsgText(MsgStr(183), {CSessionMgr::GetItemDisplayName(item), std::to_string(item.count)});
}

void UIQuikSlotWnd::OnMouseHover(int x, int y)
{
    const int slot = HitTestSlot(x, y);
    if (slot != m_hoverSlot)
    {
        m_hoverSlot = slot;
        Invalidate();
    }
    if (slot == -1)
        return;
    const std::string text = BalloonText(slot);
    CMode* mode = g_modeMgr.GetCurMode();
    if (text.empty() || !mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + (x - 4) / 29 * 29 + 4, ay - 17, 0xFFFFFFFF, 0, true);
}

void UIQuikSlotWnd::OnRBtnDown(int x, int y)
{
    if ((x > 58 && x < m_width) || y < 0 || y > 23)
        return;
    const int slot = HitTestSlot(x, y);
    if (slot == -1)
        return;
    const UIShortcutSlots::Slot& local = m_slots[static_cast<size_t>(slot)];
    if (local.isSkill)
    {
        const bool wasOpen = g_windowMgr.GetWindow(WID_SKILL_DESCRIBE) != nullptr;
        UIWindow* describe = g_windowMgr.MakeWindow(WID_SKILL_DESCRIBE);
        if (!describe)
            return;
        // A second press on the skill the description shows (whoever opened it) closes it.
        if (const auto* shown = dynamic_cast<const UISkillDescribeWnd*>(describe);
            wasOpen && shown && shown->ShownSkill() == local.id)
        {
            g_windowMgr.DeleteWindow(WID_SKILL_DESCRIBE);
            return;
        }
        describe->SendMsg(this, 61, local.id);
        int ax = 0, ay = 0;
        GetAbsolutePos(&ax, &ay);
        int sx = ax + x;
        sx -= std::max(0, sx + describe->m_width - g_windowMgr.m_screenWidth);
        const int sy = ay > g_windowMgr.m_screenHeight / 2 ? ay - describe->m_height : ay + 33;
        describe->Move(sx, sy);
        return;
    }
    ITEM_RECORD item;
    if (local.id != 0 && UIShortcutSlots::FindHeldItem(local.id, &item))
        if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
            info->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
}

int64_t UIQuikSlotWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        m_info = g_windowMgr.LayoutAt(a);
        if (m_info && !m_info->IsValid())
            m_info->SetDefault();
        Rebuild();
        if (m_info)
            Move(m_info->x, m_info->y);
        return 0;
    case kMsgUse:
        Use(static_cast<int>(a));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
