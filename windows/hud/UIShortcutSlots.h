#pragma once

#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class CMode;
class UIWindow;
struct CSkillInfo;
struct ITEM_RECORD;
struct UIDragInfo;

// What the shortcut bar and the quick-slot window share: the slot tables of the session
// with their rotation, the use and drop rules of skills and items, the drag record they
// read, and the cooldown overlays over their skill icons.
class UIShortcutSlots
{
public:
    using Slot = CSessionMgr::ShortcutEntry;
    using Cooldown = CCooltimerMgr::Cooldown;

    static constexpr int kColumns = 9;
    static constexpr int kRows = 4;
    static constexpr int kSlots = kColumns * kRows;
    static constexpr int kToggledSkill = 2036;
    static constexpr int kSharedCooldown = 577;
    static constexpr int kCompanionCooldown = 9999;
    static constexpr int kStorageSource = 6;
    static constexpr int kShortcutSource = 7;
    static constexpr int kQuickSlotSource = 16;
    // Game-mode messages the slots send.
    static constexpr int kMsgCancelDrag = 18;
    static constexpr int kMsgEquipItem = 19;
    static constexpr int kMsgTakeOffItem = 20;
    static constexpr int kMsgUseItem = 27;
    static constexpr int kMsgEquipAmmo = 87;
    static constexpr int kMsgUseSkill = 113;
    static constexpr int kMsgSend0B21 = 313;

    // The fields of a drag record as the game mode fills it from its drag state.
    struct Drag
    {
        int sourceKind = 0;
        int id = 0;
        int sourceSlot = -1;
        bool isSkill = false;
        int skillLevel = 0;
    };
    static Drag ReadDrag(const UIDragInfo& drag);

    // The table of a tab (0 or 1; anything else reads tab 0).
    static Slot* Table(int tab);
    static int StorageIndex(int displayIndex, int tab);
    // Stores an entry at a display index of the current row's tab, or in a quick slot,
    // through the session, which keeps the tables and announces each change.
    static void SetShortcutSlot(uint8_t isSkill, int id, int count, int displayIndex, int tab);
    static void SetQuickSlot(uint8_t isSkill, int id, int count, int slot);
    // The overlays the session's storing drops: every cooldown's at the index (skill id
    // 0), or the skill's own while its cooldown runs.
    static void RemoveShortcutGauge(int skillId, int displayIndex);

    // A skill record the session holds for the id (its lists answer an empty record).
    static bool IsFound(const CSkillInfo& skill, int id) { return skill.skillId == id && id != 0; }
    // The record of a slot's skill, with the companion and guild lists tried after the
    // player's.
    static CSkillInfo FindSkill(int id);
    // Held and identified: the first inventory item of the id.
    static bool FindHeldItem(int itemId, ITEM_RECORD* out);
    // Item types a slot takes: always the usable and ammunition types, equipment only when
    // it can be worn, never the rest.
    static bool AcceptsItem(const ITEM_RECORD& item);
    // Uses, equips or loads the item of a slot as its type says. The quick-slot window
    // asks no question for item 12802 and takes worn ammunition off before loading it.
    static void UseItem(const ITEM_RECORD& item, bool quickSlot);

    // The current mode's message, 0 without a mode.
    static int ModeMsg(int msg, intptr_t a = 0, intptr_t b = 0);

    // ---- Cooldown overlays ---------------------------------------------------------
    static uint32_t Now();
    static CCooltimerMgr* Cooldowns() { return CCooltimerMgr::GetInstance(); }
    static bool IsRunning(const Cooldown& entry, uint32_t now) { return int64_t{now} < entry.endTime - 100; }
    // The entry that applies to a skill: 9999 for companion skills, else its own.
    static Cooldown* ApplicableCooldown(int skillId);
    // The first overlay at a slot in any entry goes.
    static void RemoveFirstOverlayAt(bool quickSlot, int slot);
    static void RemoveOverlayAt(Cooldown* entry, bool quickSlot, int slot);
    // Entries whose end has come go, with their overlays.
    static void DropExpired(uint32_t now);
    // For every icon a running entry covers (its own id, 577 for every skill but the
    // homunculus's, 9999 for companion skills) an overlay is added where none is yet;
    // then each overlay of the list is queued over the window's slots, those at or below
    // maxY (6 when 0) left out.
    static void DrawCooldowns(UIWindow* window, bool quickSlot, int maxY, uint32_t now);

    // ---- What a slot window shows ------------------------------------------------------
    // Folds into key what a slot shows (its entry, the skill's level or the held item's
    // count, grade and identification), so that a window is drawn again only when that
    // changes. The windows are told of new slots and items; counts and levels are read.
    static void AddSlotLook(uint64_t& key, const Slot& slot);
    // Folds in the cooldowns: while any entry is listed, the clock, so that their gauges
    // move every pass; their number otherwise.
    static void AddCooldownLook(uint64_t& key);
    static void AddLook(uint64_t& key, uint64_t value) { key = (key ^ value) * 0x100000001B3ull; }
};
