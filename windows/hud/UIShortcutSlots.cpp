#include "windows/hud/UIShortcutSlots.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CTimerClock.h"
#include "session/CSkillInfo.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cmath>

namespace UIShortcutSlotsRules
{

constexpr int kConfirmedItem = 12802;
constexpr int kWornAmmunition = 0x8000;
constexpr int kAmmunitionSlot = 15;

bool IsUsableType(int type)
{
    return type == 0 || type == 1 || type == 2;
}

bool IsAmmunitionType(int type)
{
    return type == 10 || type == 16 || type == 17 || type == 19;
}

} // namespace UIShortcutSlotsRules

UIShortcutSlots::Drag UIShortcutSlots::ReadDrag(const UIDragInfo& drag)
{
    // The game mode's drag record (SDragState::ToRecord).
    Drag d;
    d.sourceKind = drag.values[0];
    d.id = drag.values[1];
    d.sourceSlot = drag.values[5];
    d.isSkill = drag.flag2 != 0;
    d.skillLevel = drag.value;
    return d;
}

UIShortcutSlots::Slot* UIShortcutSlots::Table(int tab)
{
    return g_sessionMgr.m_shortcutBars[tab == 1 ? 1 : 0].data();
}

int UIShortcutSlots::StorageIndex(int displayIndex, int tab)
{
    return g_sessionMgr.GetShortcutSlotIndex(displayIndex, tab);
}

void UIShortcutSlots::SetShortcutSlot(uint8_t isSkill, int id, int count, int displayIndex, int tab)
{
    if (displayIndex < 0 || displayIndex >= kSlots || (tab != 0 && tab != 1))
        return;
    g_sessionMgr.SetShortcut(static_cast<char>(isSkill), id, static_cast<short>(count), displayIndex, tab);
}

void UIShortcutSlots::SetQuickSlot(uint8_t isSkill, int id, int count, int slot)
{
    g_sessionMgr.SetExtraShortcut(static_cast<char>(isSkill), id, static_cast<short>(count), slot);
}

void UIShortcutSlots::RemoveShortcutGauge(int skillId, int displayIndex)
{
    // An emptied slot loses the overlay of every cooldown drawn over it: a skill's own
    // and the shared one run together.
    if (skillId == 0)
    {
        if (CCooltimerMgr* mgr = Cooldowns())
            for (Cooldown& entry : mgr->Cooldowns())
                RemoveOverlayAt(&entry, false, displayIndex);
        return;
    }
    Cooldown* running = Cooldowns() ? Cooldowns()->FindCooldown(skillId) : nullptr;
    if (running && IsRunning(*running, Now()))
        RemoveOverlayAt(running, false, displayIndex);
}

CSkillInfo UIShortcutSlots::FindSkill(int id)
{
    // The session picks the homunculus, mercenary, guild or player list by the id's range.
    return g_sessionMgr.GetSkillInfo(id);
}

bool UIShortcutSlots::FindHeldItem(int itemId, ITEM_RECORD* out)
{
    *out = g_sessionMgr.FindInventoryItemById(itemId, true);
    return out->index != 0 && out->identified;
}

bool UIShortcutSlots::AcceptsItem(const ITEM_RECORD& item)
{
    using namespace UIShortcutSlotsRules;
    const int type = item.typeCode;
    if (IsUsableType(type) || IsAmmunitionType(type))
        return true;
    switch (type)
    {
    case 4: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15:
        return item.locationBits != 0;
    default:
        return false;
    }
}

void UIShortcutSlots::UseItem(const ITEM_RECORD& item, bool quickSlot)
{
    using namespace UIShortcutSlotsRules;
    const int type = item.typeCode;
    if (IsUsableType(type))
    {
        if (!quickSlot && item.GetItemId() == kConfirmedItem &&
            g_windowMgr.ErrorMsg(MsgStr(2373), 2, 0, 0, 0, nullptr, 280, 120) == 183)
            return;
        ModeMsg(kMsgUseItem, item.index);
        return;
    }
    if (IsAmmunitionType(type))
    {
        // Only ammunition already worn is loaded again, as the bar has always done: its
        // wear state says so, or the server named the stack as the ammunition worn (a
        // stack the bag put on keeps the wear state its list gave it).
        if (item.wearState != kWornAmmunition && item.index != g_sessionMgr.m_ammoIndex)
            return;
        if (quickSlot)
            ModeMsg(kMsgTakeOffItem, kAmmunitionSlot, 0);
        ModeMsg(kMsgEquipAmmo, item.index, item.locationBits);
        return;
    }
    if (type == 18)
    {
        if (g_sessionMgr.m_plainParams[4] < 0)
            return;
        const std::string text = FormatMsgText(MsgStr(1226), {CSessionMgr::GetItemDisplayName(item)});
        if (g_windowMgr.ErrorMsg(text.c_str(), 2, 0, 0, 0, nullptr, 280, 120) == 182)
            ModeMsg(kMsgUseItem, item.index);
        return;
    }
    if (item.locationBits != 0 && item.wearState == 0 && item.identified)
        ModeMsg(kMsgEquipItem, item.index, item.locationBits);
}

int UIShortcutSlots::ModeMsg(int msg, intptr_t a, intptr_t b)
{
    CMode* mode = g_modeMgr.GetCurMode();
    return mode ? mode->SendMsg(msg, a, b) : 0;
}

void UIShortcutSlots::AddSlotLook(uint64_t& key, const Slot& slot)
{
    AddLook(key, static_cast<uint64_t>(static_cast<uint32_t>(slot.id)) << 24 | uint64_t{slot.isSkill} << 16 |
                     static_cast<uint16_t>(slot.level));
    if (slot.id == 0)
        return;
    if (slot.isSkill)
    {
        const CSkillInfo skill = FindSkill(slot.id);
        AddLook(key, IsFound(skill, slot.id) ? static_cast<uint64_t>(static_cast<uint32_t>(skill.level)) + 1 : 0);
        return;
    }
    ITEM_RECORD item;
    if (!FindHeldItem(slot.id, &item))
    {
        AddLook(key, 0);
        return;
    }
    AddLook(key, static_cast<uint64_t>(static_cast<uint32_t>(item.count)) << 16 |
                     static_cast<uint64_t>(static_cast<uint8_t>(item.grade)) << 8 | (item.identified ? 1u : 0u) | 0x2u);
}

void UIShortcutSlots::AddCooldownLook(uint64_t& key)
{
    const CCooltimerMgr* mgr = Cooldowns();
    const size_t entries = mgr ? mgr->Cooldowns().size() : 0;
    AddLook(key, entries);
    if (entries != 0)
        AddLook(key, Now());
}

uint32_t UIShortcutSlots::Now()
{
    // The cooldown list keeps its end times on the timer clock, which follows a playback.
    return CTimerClock::Now();
}

UIShortcutSlots::Cooldown* UIShortcutSlots::ApplicableCooldown(int skillId)
{
    CCooltimerMgr* mgr = Cooldowns();
    if (!mgr)
        return nullptr;
    const bool companion = CSessionMgr::IsHomunSkill(skillId) || CSessionMgr::IsMercSkill(skillId);
    return mgr->FindCooldown(companion ? kCompanionCooldown : skillId);
}

void UIShortcutSlots::RemoveOverlayAt(Cooldown* entry, bool quickSlot, int slot)
{
    if (!entry)
        return;
    auto& list = quickSlot ? entry->quickSlotGauges : entry->shortcutGauges;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [slot](const CCoolTimeGauge& g) { return g.GetPlace()[0] == slot; });
    if (at != list.end())
        list.erase(at);
}

void UIShortcutSlots::RemoveFirstOverlayAt(bool quickSlot, int slot)
{
    CCooltimerMgr* mgr = Cooldowns();
    if (!mgr)
        return;
    for (Cooldown& entry : mgr->Cooldowns())
    {
        auto& list = quickSlot ? entry.quickSlotGauges : entry.shortcutGauges;
        const auto at = std::find_if(list.begin(), list.end(),
                                     [slot](const CCoolTimeGauge& g) { return g.GetPlace()[0] == slot; });
        if (at != list.end())
        {
            list.erase(at);
            return;
        }
    }
}

void UIShortcutSlots::DropExpired(uint32_t now)
{
    CCooltimerMgr* mgr = Cooldowns();
    if (!mgr)
        return;
    auto& list = mgr->Cooldowns();
    list.erase(std::remove_if(list.begin(), list.end(), [now](const Cooldown& c) { return int64_t{now} >= c.endTime; }),
               list.end());
}

void UIShortcutSlots::DrawCooldowns(UIWindow* window, bool quickSlot, int maxY, uint32_t now)
{
    CCooltimerMgr* mgr = Cooldowns();
    if (!mgr || !window)
        return;
    // An ended entry is not drawn; the window manager drops it before the next frame's
    // windows, as the overlays queued by the windows drawn before this one point into
    // the list.
    const auto& icons = quickSlot ? mgr->QuickSlotIcons() : mgr->ShortcutIcons();
    int ax = 0, ay = 0;
    window->GetAbsolutePos(&ax, &ay);
    for (Cooldown& entry : mgr->Cooldowns())
    {
        if (int64_t{now} >= entry.endTime)
            continue;
        auto& overlays = quickSlot ? entry.quickSlotGauges : entry.shortcutGauges;
        for (const CCooltimerMgr::IconPlace& icon : icons)
        {
            const bool homun = CSessionMgr::IsHomunSkill(icon.skillId);
            const bool companion = homun || CSessionMgr::IsMercSkill(icon.skillId);
            const bool covers = entry.skillId == icon.skillId || (entry.skillId == kSharedCooldown && !homun) ||
                                (companion && entry.skillId == kCompanionCooldown);
            if (!covers)
                continue;
            const bool placed = std::any_of(overlays.begin(), overlays.end(), [&icon](const CCoolTimeGauge& g) {
                return g.GetPlace()[0] == icon.place[0];
            });
            if (!placed)
                overlays.emplace_back(icon.place, static_cast<uint32_t>(entry.totalMs),
                                      static_cast<uint32_t>(entry.endTime - entry.totalMs), 0,
                                      CCoolTimeGauge::MODE_DARK);
        }
        for (CCoolTimeGauge& gauge : overlays)
            mgr->DrawGauge(0, 0, 12, 12, gauge, maxY, ax, ay);
    }
}
