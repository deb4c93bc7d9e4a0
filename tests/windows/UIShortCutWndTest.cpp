// The shortcut bar and the quick-slot window over the session's tables: hit test, rotation,
// storing with the row rule, dragging off, the item rules, use, the F12 row cycle, the
// cooldown overlays and the server's list.
#include "app/net/PacketReader.h"
#include "game/handlers/ShortcutPackets.h"
#include "game/messages/ShortcutMessages.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SDragState.h"
#include "foundation/shell/CShellHooks.h"
#include "tests/support/ScopedSessionScript.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowId.h"
#include "controls/buttons/UIBitmapButton.h"
#include "windows/hud/UIQuikSlotWnd.h"
#include "windows/hud/UIShortCutWnd.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/skills/UISkillDescribeWnd.h"
#include "ui/UIWindowFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using ShortcutBarSlot = UIShortcutSlots::Slot;

// A drag record as the game mode fills it from its drag state.
void WriteDrag(const UIShortcutSlots::Drag& fields, UIDragInfo* drag)
{
    SDragState state;
    state.sourceKind = fields.sourceKind;
    state.itemNumber = fields.id;
    state.slot = fields.sourceSlot;
    state.shortcutFlag = fields.isSkill ? 1 : 0;
    state.extra = fields.skillLevel;
    state.ToRecord(drag);
}

class ShortcutBar : public PlayBarFixture
{
protected:
    // The bar as the factory makes it, with four rows unless asked otherwise.
    UIShortCutWnd* Bar(int rows = 4)
    {
        UIRectInfo& info = g_windowMgr.Layout(LAYOUT_SHORTCUT);
        info.x = 100;
        info.y = 100;
        info.width = UIShortCutWnd::kWidth;
        info.height = UIShortCutWnd::kRowHeight * rows;
        return dynamic_cast<UIShortCutWnd*>(g_windowMgr.MakeWindow(WID_SHORT_CUT));
    }
    static UIDragInfo SkillDrag(int id, int level, int sourceSlot, int kind = 8)
    {
        UIShortcutSlots::Drag d;
        d.sourceKind = kind;
        d.id = id;
        d.sourceSlot = sourceSlot;
        d.isSkill = true;
        d.skillLevel = level;
        UIDragInfo record;
        WriteDrag(d, &record);
        return record;
    }
    static UIDragInfo ItemDrag(int inventoryIndex, int kind = 1)
    {
        UIShortcutSlots::Drag d;
        d.sourceKind = kind;
        d.id = inventoryIndex;
        UIDragInfo record;
        WriteDrag(d, &record);
        return record;
    }
    static void DropOn(UIWindow* window, int column, int row, UIDragInfo drag)
    {
        window->OnDrop(16 + 29 * column + 3, 4 + 33 * row + 3, &drag);
    }
    static ShortcutBarSlot* Tab(int tab) { return UIShortcutSlots::Table(tab); }
};

TEST_F(ShortcutBar, HitTestFindsColumnsRowsAndTheBandBelowARow)
{
    UIShortCutWnd* bar = Bar(2);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->RowsShown(), 2);
    struct Case
    {
        int x, y, column, hoveredRow, currentRow;
    } cases[] = {
        {16, 5, 0, 0, 0},    // first icon
        {41, 10, 0, 0, 0},   // last pixel of column 0
        {42, 10, -1, 0, 0},  // the gap between slots
        {44, 10, 1, 0, 0},   // column 1
        {273, 10, 8, 0, 0},  // last pixel of the last column
        {274, 10, -1, 0, 0}, // the gap after it
        {20, 34, 0, -1, 0},  // band below row 0: counts for row 0, no mark
        {20, 36, 0, -1, 0},  // last line of the band
        {20, 37, 0, 1, 1},   // row 1
        {20, 66, -1, -1, 1}, // below the rows shown
        {20, 3, -1, -1, 1},  // above the icons
        {14, 10, -1, -1, 1}, // left of the slots
        {276, 10, -1, -1, 1} // the buttons' strip
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(bar->HitTestSlot(c.x, c.y), c.column);
        EXPECT_EQ(bar->HoveredRow(), c.hoveredRow);
        EXPECT_EQ(g_sessionMgr.m_shortcutItemPage, c.currentRow);
    }
}

TEST_F(ShortcutBar, RotationShowsTheNextStoredRowAndKeepsItsRange)
{
    for (int i = 0; i < UIShortcutSlots::kSlots; ++i)
        Tab(0)[i] = {0, 1000 + i, 0};
    UIShortCutWnd* bar = Bar();
    ASSERT_EQ(bar->SlotAt(0), &Tab(0)[0]);

    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 1, 0);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 1);
    EXPECT_EQ(bar->SlotAt(0), &Tab(0)[9]);
    EXPECT_EQ(bar->SlotAt(27), &Tab(0)[0]); // display row 3 shows stored row 0
    EXPECT_EQ(UIShortcutSlots::StorageIndex(31, 0), 4);

    // Four steps and no steps change nothing; six are two.
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 4, 0);
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 0, 0);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 1);
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 6, 0);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 3);

    // The other tab turns in the session but not on screen.
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 1, 1);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage1, 1);
    EXPECT_EQ(bar->SlotAt(0), &Tab(0)[27]);
}

TEST_F(ShortcutBar, ASkillStandsOnceInARowAndMayStandInAnotherRow)
{
    Learn(5, 10);
    UIShortCutWnd* bar = Bar();
    DropOn(bar, 0, 0, SkillDrag(5, 10, -1));
    DropOn(bar, 3, 0, SkillDrag(5, 10, -1));
    EXPECT_EQ(Tab(0)[0].id, 0);
    EXPECT_EQ(Tab(0)[3].id, 5);
    EXPECT_EQ(Tab(0)[3].level, 10);
    DropOn(bar, 1, 1, SkillDrag(5, 10, -1));
    EXPECT_EQ(Tab(0)[3].id, 5);
    EXPECT_EQ(Tab(0)[10].id, 5);
    const std::vector<std::pair<int, int>> announced{{0, 0}, {0, 0}, {3, 0}, {10, 0}};
    EXPECT_EQ(mode.Announced(), announced);
    EXPECT_EQ(mode.Messages().back(), UIShortcutSlots::kMsgCancelDrag);

    // With the rows turned, a drop lands in the stored row the display row shows.
    g_sessionMgr.m_shortcutPage0 = 1;
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRefresh);
    DropOn(bar, 2, 0, SkillDrag(5, 10, -1));
    EXPECT_EQ(Tab(0)[11].id, 5);
    EXPECT_EQ(Tab(0)[10].id, 0);
}

TEST_F(ShortcutBar, TheWheelUsesTheSkillShownInTheFirstRowsSeventhOrEighthSlot)
{
    PlayBarWindows::InstallHooks();
    ASSERT_TRUE(g_gameModeHooks.slotSkill);
    EXPECT_EQ(g_gameModeHooks.slotSkill(7), 0); // no bar
    Learn(5, 10);
    Learn(6, 3);
    UIShortCutWnd* bar = Bar();
    DropOn(bar, 7, 0, SkillDrag(5, 10, -1));
    DropOn(bar, 6, 1, SkillDrag(6, 3, -1));
    EXPECT_EQ(g_gameModeHooks.slotSkill(7), 5);
    EXPECT_EQ(g_gameModeHooks.slotSkill(6), 0);
    // The wheel follows the rotation: the second stored row now shows first.
    g_sessionMgr.m_shortcutPage0 = 1;
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRefresh);
    EXPECT_EQ(g_gameModeHooks.slotSkill(7), 0);
    EXPECT_EQ(g_gameModeHooks.slotSkill(6), 6);
}

TEST_F(ShortcutBar, ALevelUseSkillAtTwoLevelsKeepsBoth)
{
    Learn(5, 10);
    // A chosen use level keeps the stored levels through the bar's refresh.
    g_sessionMgr.m_playerSkills.SetUseSkillLevel(5, 3);
    g_sessionMgr.SetLevelUseTest([](int id) { return id == 5; });
    UIShortCutWnd* bar = Bar();
    DropOn(bar, 0, 0, SkillDrag(5, 3, -1));
    DropOn(bar, 1, 0, SkillDrag(5, 7, -1));
    EXPECT_EQ(Tab(0)[0].level, 3);
    EXPECT_EQ(Tab(0)[1].level, 7);
}

TEST_F(ShortcutBar, DraggingASkillOffClearsTheSlotAndSendsAnEmptyEntry)
{
    Learn(5, 10);
    Tab(0)[5] = {1, 5, 10};
    UIShortCutWnd* bar = Bar();
    UIDragInfo drag = SkillDrag(5, 10, 5, UIShortcutSlots::kShortcutSource);
    bar->OnDrop(5, 5, &drag);
    EXPECT_EQ(Tab(0)[5].id, 0);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{5, 0}}));
    const std::array<uint8_t, 13> empty{0x21, 0x0B, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ShortcutMessages::Make0B21(5, 0), empty);
    EXPECT_EQ(mode.Messages().back(), UIShortcutSlots::kMsgCancelDrag);

    // A skill list's drag (no source slot) dropped beside the slots changes nothing, nor
    // does a quick slot's, whose slot number is not one of the bar's.
    Tab(0)[1] = {1, 5, 10};
    for (const UIDragInfo& other : {SkillDrag(5, 10, -1), SkillDrag(5, 10, 1, UIShortcutSlots::kQuickSlotSource)})
    {
        mode.sent.clear();
        drag = other;
        bar->OnDrop(5, 5, &drag);
        EXPECT_EQ(Tab(0)[1].id, 5);
        EXPECT_EQ(mode.Messages(), std::vector<int>{UIShortcutSlots::kMsgCancelDrag});
    }

    // The same on the quick-slot window: a drag out of the bar dropped beside its slots
    // leaves its slot of the same number.
    g_sessionMgr.m_shortcutBarExtra[1] = {1, 5, 10};
    auto* quick = new UIQuikSlotWnd;
    quick->Create(64, 34);
    g_windowMgr.AddWindow(quick);
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    mode.sent.clear();
    drag = SkillDrag(5, 10, 1, UIShortcutSlots::kShortcutSource);
    quick->OnDrop(5, 30, &drag);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 5);
    drag = SkillDrag(5, 10, 1, UIShortcutSlots::kQuickSlotSource);
    quick->OnDrop(5, 30, &drag);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 0);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{37, 0}}));
}

TEST_F(ShortcutBar, TheGameModesDragIsStoredByADropOnTheBarAndClearedByADropOnTheWorld)
{
    PlayBarWindows::InstallHooks();
    Learn(5, 10);
    UIShortCutWnd* bar = Bar(); // at (100, 100)
    g_windowMgr.ShowWindow(WID_SHORT_CUT, 1);
    CGameMode game;

    // From the skill list onto the first slot: stored with its level and announced.
    game.StartShortcutItemDrag(8, 5, "TS_PULSE", 10, -1);
    game.SendMsg(17, 100 + 16 + 3, 100 + 4 + 3);
    EXPECT_EQ(Tab(0)[0].isSkill, 1);
    EXPECT_EQ(Tab(0)[0].id, 5);
    EXPECT_EQ(Tab(0)[0].level, 10);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{0, 0}}));

    // Out of that slot onto the world: the bar empties it. The screen point lies where the
    // slot would be in the bar's own coordinates, and still empties it.
    mode.sent.clear();
    game.StartShortcutItemDrag(UIShortcutSlots::kShortcutSource, 5, "TS_PULSE", 10, 0);
    game.SendMsg(17, 16 + 3, 4 + 3);
    EXPECT_EQ(Tab(0)[0].id, 0);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(bar->SlotAt(0)->id, 0);
}

TEST_F(ShortcutBar, TheDragRecordCarriesTheGameModesDragFields)
{
    SDragState state;
    state.sourceKind = UIShortcutSlots::kQuickSlotSource;
    state.itemNumber = 2036;
    state.count = 4;
    state.slot = 1;
    state.typeCode = 10;
    state.shortcutFlag = 1;
    state.extra = 3;
    state.shortcutResourceName = std::string(150, 'n'); // longer than its field
    state.optionCount = 5;
    for (int i = 0; i < 5; ++i)
        state.options[static_cast<size_t>(i)] = {100 + i, static_cast<uint8_t>(i + 1)};
    UIDragInfo record;
    state.ToRecord(&record);
    const UIShortcutSlots::Drag d = UIShortcutSlots::ReadDrag(record);
    EXPECT_EQ(d.sourceKind, UIShortcutSlots::kQuickSlotSource);
    EXPECT_EQ(d.id, 2036);
    EXPECT_EQ(record.values[4], 4);
    EXPECT_EQ(d.sourceSlot, 1);
    EXPECT_EQ(record.values[6], 10);
    EXPECT_TRUE(d.isSkill);
    EXPECT_EQ(d.skillLevel, 3);
    EXPECT_EQ(std::string(record.texts[2], strnlen(record.texts[2], sizeof record.texts[2])), std::string(99, 'n'));
    // The options sit five bytes apart from the option count on.
    EXPECT_EQ(record.values2[0], 5);
    EXPECT_EQ(record.values2[1], 100);
    EXPECT_EQ(record.pairs[0].flag, 1);
    EXPECT_EQ(record.pairs[3].value, 104);
    EXPECT_EQ(record.last, 5);
}

TEST_F(ShortcutBar, PacketOf0B21IsByteExact)
{
    Tab(1)[7] = {1, 0x01020304, 0x0506};
    const std::array<uint8_t, 13> tab1{0x21, 0x0B, 1, 0, 7, 0, 1, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05};
    EXPECT_EQ(ShortcutMessages::Make0B21(7, 1), tab1);
    // The quick slots travel as indexes 36 and 37 of tab 0, whatever tab is asked.
    g_sessionMgr.m_shortcutBarExtra[1] = {0, 501, 0};
    const std::array<uint8_t, 13> quick{0x21, 0x0B, 0, 0, 37, 0, 0, 0xF5, 0x01, 0, 0, 0, 0};
    EXPECT_EQ(ShortcutMessages::Make0B21(37, 1), quick);
    // An index outside the tables sends an empty entry.
    const std::array<uint8_t, 13> outside{0x21, 0x0B, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ShortcutMessages::Make0B21(40, 0), outside);
}

TEST_F(ShortcutBar, ItemDropsFollowTheSourceAndTypeRules)
{
    struct Case
    {
        const char* what;
        int type, mask, kind;
        bool identified;
        bool stored;
    } cases[] = {
        {"usable", 0, 0, 1, true, true},
        {"ammunition", 10, 0, 1, true, true},
        {"wearable equipment", 4, 2, 1, true, true},
        {"equipment without a place", 4, 0, 1, true, false},
        {"never taken", 3, 2, 1, true, false},
        {"from storage", 0, 0, UIShortcutSlots::kStorageSource, true, false},
        {"unidentified", 0, 0, 1, false, false},
    };
    UIShortCutWnd* bar = Bar();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_sessionMgr.ClearInventoryAndEquipment();
        Tab(0)[0] = ShortcutBarSlot();
        mode.sent.clear();
        ITEM_RECORD item = Hold(20, 601, c.type, c.mask);
        item.identified = c.identified;
        g_sessionMgr.SetInventoryItem(item, false);
        DropOn(bar, 0, 0, ItemDrag(20, c.kind));
        EXPECT_EQ(Tab(0)[0].id, c.stored ? 601 : 0);
        EXPECT_EQ(Tab(0)[0].isSkill, 0);
        EXPECT_EQ(mode.Messages().back(), UIShortcutSlots::kMsgCancelDrag);
    }
}

TEST_F(ShortcutBar, DoubleClickUsesTheSkillAtItsChosenOrLearnedLevel)
{
    Learn(5, 10);
    Tab(0)[0] = {1, 5, 7};
    g_sessionMgr.m_playerSkills.SetUseSkillLevel(5, 7);
    UIShortCutWnd* bar = Bar();
    bar->OnLBtnDblClk(18, 8);
    // Without a chosen level the stored level follows the learned one on refresh.
    g_sessionMgr.m_playerSkills.SetUseSkillLevel(5, 0);
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRefresh);
    bar->OnLBtnDblClk(18, 8);
    EXPECT_EQ(mode.usedSkillLevels, (std::vector<int>{507, 510}));

    // Nothing is used while the map report waits for its answer, nor from an empty slot.
    g_sessionMgr.SetStateFlag({5, 1, 0});
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgUse, 0, 0);
    g_sessionMgr.SetStateFlag({5, 0, 0});
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgUse, 4, 0);
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgUse, 0, 4);
    EXPECT_EQ(mode.usedSkillLevels.size(), 2u);

    // The toggled skill's slot raises the counter instead of stopping it.
    Tab(0)[1] = {1, UIShortcutSlots::kToggledSkill, 1};
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRefresh);
    bar->OnLBtnDblClk(47, 8);
    EXPECT_EQ(g_sessionMgr.GetStateFlag(4), 1);
}

TEST_F(ShortcutBar, ItemsAreUsedEquippedOrLoadedByType)
{
    struct Case
    {
        const char* what;
        int itemId, type, mask, worn;
        bool quickSlot;
        std::vector<int> messages;
        bool theAmmunitionWorn = false; // the server named this stack as the ammunition worn
    } cases[] = {
        {"usable", 601, 0, 0, 0, false, {UIShortcutSlots::kMsgUseItem}},
        {"unworn ammunition", 602, 10, 0x8000, 0, false, {}},
        {"worn ammunition", 603, 16, 0x8000, 0x8000, false, {UIShortcutSlots::kMsgEquipAmmo}},
        {"worn ammunition, quick slot", 603, 16, 0x8000, 0x8000, true,
         {UIShortcutSlots::kMsgTakeOffItem, UIShortcutSlots::kMsgEquipAmmo}},
        // A stack the bag put on keeps the wear state its list gave; the server's
        // ammunition index says it is worn.
        {"ammunition put on from the bag", 607, 10, 0x8000, 0, false, {UIShortcutSlots::kMsgEquipAmmo}, true},
        {"ammunition put on from the bag, quick slot", 607, 10, 0x8000, 0, true,
         {UIShortcutSlots::kMsgTakeOffItem, UIShortcutSlots::kMsgEquipAmmo}, true},
        {"equipment", 604, 4, 2, 0, false, {UIShortcutSlots::kMsgEquipItem}},
        {"worn equipment", 605, 4, 2, 2, false, {}},
        {"asked item, quick slot", 12802, 2, 0, 0, true, {UIShortcutSlots::kMsgUseItem}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_sessionMgr.ClearInventoryAndEquipment();
        mode.sent.clear();
        const ITEM_RECORD item = Hold(30, c.itemId, c.type, c.mask, c.worn);
        g_sessionMgr.SetAmmoIndex(c.theAmmunitionWorn ? 30 : 0);
        UIShortcutSlots::UseItem(item, c.quickSlot);
        EXPECT_EQ(mode.Messages(), c.messages);
    }
    g_sessionMgr.SetAmmoIndex(0);
    // A penalised player is not asked about a type-18 item at all.
    g_sessionMgr.m_plainParams[4] = -5;
    mode.sent.clear();
    UIShortcutSlots::UseItem(Hold(31, 606, 18), false);
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(ShortcutBar, PlusButtonAddsRowsThenHidesAndStartsAgainAtOne)
{
    UIShortCutWnd* bar = Bar(1);
    g_windowMgr.ShowWindow(WID_SHORT_CUT, 1);
    ASSERT_TRUE(bar->m_show);
    EXPECT_EQ(bar->RowsShown(), 1);
    EXPECT_TRUE(bar->MinusButton()->m_disabled);
    for (int rows = 2; rows <= 4; ++rows)
    {
        bar->SendMsg(nullptr, 6, UIShortCutWnd::kPlusButton);
        EXPECT_EQ(bar->RowsShown(), rows);
        EXPECT_EQ(bar->m_height, UIShortCutWnd::kRowHeight * rows);
    }
    EXPECT_TRUE(bar->PlusButton()->m_disabled);
    EXPECT_FALSE(bar->MinusButton()->m_disabled);
    bar->SendMsg(nullptr, 6, UIShortCutWnd::kPlusButton);
    EXPECT_FALSE(bar->m_show);
    EXPECT_EQ(bar->RowsShown(), 1);
    EXPECT_EQ(*g_windowMgr.Layout(LAYOUT_SHORTCUT).ShowField(), 0);
    bar->SendMsg(nullptr, 6, UIShortCutWnd::kPlusButton);
    EXPECT_TRUE(bar->m_show);
    EXPECT_EQ(bar->RowsShown(), 1);
    EXPECT_FALSE(bar->PlusButton()->m_disabled);
}

TEST_F(ShortcutBar, SharedCooldownCoversEverySkillButTheHomunculusAndFollowsRotation)
{
    Learn(5, 10);
    Learn(6, 4);
    CSkillInfo homun;
    homun.skillId = 8001;
    homun.level = 2;
    homun.idName = "TS_HOMUN";
    g_sessionMgr.AddHomunSkill(homun, false);
    Hold(40, 601, 0);
    Tab(0)[0] = {1, 5, 10};
    Tab(0)[1] = {1, 8001, 2};
    Tab(0)[2] = {0, 601, 0};
    Tab(0)[12] = {1, 6, 4};
    UIShortCutWnd* bar = Bar();
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    mgr->SetCooldown(UIShortcutSlots::kSharedCooldown, int64_t{clock.Now()} + 5000, 5000);
    bar->OnDraw();
    auto places = [mgr] {
        std::vector<std::array<int, 3>> out;
        for (const CCoolTimeGauge& g : mgr->FindCooldown(UIShortcutSlots::kSharedCooldown)->shortcutGauges)
            out.push_back(g.GetPlace());
        return out;
    };
    EXPECT_EQ(places(), (std::vector<std::array<int, 3>>{{0, 16, 4}, {12, 103, 37}}));
    EXPECT_EQ(mgr->ShortcutIcons().size(), 3u);

    // One step up: row 1 shows at row 0, row 0 goes to the bottom.
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 1, 0);
    EXPECT_EQ(places(), (std::vector<std::array<int, 3>>{{27, 16, 103}, {3, 103, 4}}));

    // At its end the entry is drawn no more, and goes with its overlays before the
    // windows of the next frame draw.
    clock.Advance(5000);
    bar->OnDraw();
    EXPECT_NE(mgr->FindCooldown(UIShortcutSlots::kSharedCooldown), nullptr);
    g_windowMgr.Render();
    EXPECT_EQ(mgr->FindCooldown(UIShortcutSlots::kSharedCooldown), nullptr);
}

TEST_F(ShortcutBar, AGuildSkillThatLeavesTheBarTakesEveryCooldownOverlayOfItsSlot)
{
    // A guild skill with its own cooldown running and the shared one over every skill.
    CSkillInfo guildSkill;
    guildSkill.skillId = 10010;
    guildSkill.level = 1;
    guildSkill.idName = "TS_GUILD_CALL";
    ASSERT_TRUE(g_sessionMgr.AddGuildSkill(guildSkill));
    Learn(5, 10);
    Tab(0)[0] = {1, 10010, 1};
    Tab(0)[1] = {1, 5, 10};
    UIShortCutWnd* bar = Bar();
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    mgr->SetCooldown(10010, int64_t{clock.Now()} + 8000, 8000);
    mgr->SetCooldown(UIShortcutSlots::kSharedCooldown, int64_t{clock.Now()} + 5000, 5000);
    bar->OnDraw();
    // The overlays the bar draws, by slot.
    const auto overlaysAt = [mgr](int slot) {
        int n = 0;
        for (const CCooltimerMgr::Cooldown& c : mgr->Cooldowns())
            for (const CCoolTimeGauge& g : c.shortcutGauges)
                n += g.GetPlace()[0] == slot ? 1 : 0;
        return n;
    };
    ASSERT_EQ(overlaysAt(0), 2);
    ASSERT_EQ(overlaysAt(1), 1);

    // Leaving the guild empties its skills' slots, and nothing stays drawn over them.
    g_sessionMgr.ClearGuildSkillShortcuts();
    EXPECT_EQ(Tab(0)[0].id, 0);
    bar->OnDraw();
    EXPECT_EQ(overlaysAt(0), 0);
    EXPECT_EQ(overlaysAt(1), 1) << "the other skill keeps its overlay";
    g_sessionMgr.m_guildSkills.clear();
}

TEST_F(ShortcutBar, TurningTheTabNotShownLeavesTheOverlaysOverTheirIcons)
{
    Learn(5, 10);
    Tab(0)[0] = {1, 5, 10};
    UIShortCutWnd* bar = Bar();
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    mgr->SetCooldown(5, int64_t{clock.Now()} + 5000, 5000);
    bar->OnDraw();
    const auto places = [mgr] {
        std::vector<std::array<int, 3>> out;
        for (const CCoolTimeGauge& g : mgr->FindCooldown(5)->shortcutGauges)
            out.push_back(g.GetPlace());
        return out;
    };
    ASSERT_EQ(places(), (std::vector<std::array<int, 3>>{{0, 16, 4}}));
    bar->SendMsg(nullptr, UIShortCutWnd::kMsgRotate, 1, 1);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage1, 1);
    bar->OnDraw();
    EXPECT_EQ(places(), (std::vector<std::array<int, 3>>{{0, 16, 4}}));
}

TEST_F(ShortcutBar, ServerListFillsTheTablesAndTurnsTheBar)
{
    UIShortCutWnd* bar = Bar();
    std::vector<uint8_t> packet{0x20, 0x0B, 2, 0, 0};
    for (int i = 0; i < 38; ++i)
    {
        const uint8_t entry[7] = {0, static_cast<uint8_t>(i + 1), 0x02, 0, 0, 0, 0};
        packet.insert(packet.end(), entry, entry + 7);
    }
    ASSERT_TRUE(ShortcutPackets::ApplyShortcutKeyList(PacketReader(packet.data(), packet.size())));
    EXPECT_EQ(Tab(0)[0].id, 0x201);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 0x226);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 2);
    EXPECT_EQ(bar->SlotAt(0), &Tab(0)[18]);
    // A list for another bar is taken but stores nothing.
    std::vector<uint8_t> other = packet;
    other[3] = 2;
    other[6] = 0x7F;
    EXPECT_TRUE(ShortcutPackets::ApplyShortcutKeyList(PacketReader(other.data(), other.size())));
    EXPECT_EQ(Tab(0)[0].id, 0x201);
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 2);
    // A short list changes nothing.
    packet.resize(100);
    EXPECT_FALSE(ShortcutPackets::ApplyShortcutKeyList(PacketReader(packet.data(), packet.size())));
    EXPECT_EQ(g_sessionMgr.m_shortcutPage0, 2);
}

TEST_F(ShortcutBar, QuickSlotsKeepASkillOnceAndAnnounceBothChanges)
{
    Learn(5, 10);
    g_sessionMgr.m_shortcutBarExtra[0] = {1, 5, 10};
    auto* quick = dynamic_cast<UIQuikSlotWnd*>(g_windowMgr.MakeWindow(WID_QUIK_SLOT));
    if (!quick)
    {
        // Without the data scripts the window is built as the factory's table gives it.
        quick = new UIQuikSlotWnd;
        quick->Create(64, 34);
        g_windowMgr.AddWindow(quick);
    }
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    UIDragInfo drag = SkillDrag(5, 10, -1);
    quick->OnDrop(36, 8, &drag);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[0].id, 0);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 5);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{36, 0}, {37, 0}}));
    EXPECT_EQ(quick->LocalSlot(1).id, 5);

    struct Case
    {
        int x, y, slot;
    } cases[] = {{0, 5, 0}, {30, 5, 0}, {31, 5, -1}, {33, 5, 1}, {58, 5, 1}, {59, 5, -1}, {10, 24, -1}, {10, -1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(quick->HitTestSlot(c.x, c.y), c.slot) << c.x << "," << c.y;
    EXPECT_EQ(quick->BalloonText(0), "");

    // An item whose number a skill without use levels also has is another entry: storing
    // it beside that skill leaves the skill.
    mode.sent.clear();
    Hold(20, 5, 0);
    UIDragInfo item = ItemDrag(20);
    quick->OnDrop(5, 8, &item);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[0].id, 5);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[0].isSkill, 0);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 5);
    EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].isSkill, 1);
    EXPECT_EQ(mode.Announced(), (std::vector<std::pair<int, int>>{{36, 0}}));
}

// The balloon over a skill slot names the costs of the level the slot uses, which the
// skill scripts give, not those of the level the player has learned.
TEST_F(ShortcutBar, SkillBalloonsNameTheCostsOfTheLevelTheSlotUses)
{
    const ScopedSessionScript costs{"function GetLevelUseSpAmount(id, level) return level * 5 end\n"
                                    "function GetLevelUseApAmount(id, level) return level * 2 end"};
    ASSERT_TRUE(costs.Ran());
    ScopedRestore<CShellHooks> hooks{g_shellHooks};
    std::vector<std::string> balloons;
    g_shellHooks.windows.showBalloon = [&](int, const std::string& text, uint32_t, uint8_t, int& w, int& h) {
        balloons.push_back(text);
        w = 40;
        h = 20;
        return true;
    };
    g_shellHooks.windows.moveBalloon = [](int, int, int) { return 1; };
    CSkillInfo learned = Learn(5, 10);
    learned.apCost = 20; // the record's costs are those of level 10
    g_sessionMgr.m_playerSkills.skillList.back() = learned;
    g_sessionMgr.m_playerSkills.useLevels[5] = 4; // the player chose level 4
    Tab(0)[0] = {1, 5, 4};
    g_sessionMgr.m_shortcutBarExtra[0] = {1, 5, 4};

    UIShortCutWnd* bar = Bar(1);
    ASSERT_NE(bar, nullptr);
    bar->OnMouseHover(20, 10);
    auto* quick = dynamic_cast<UIQuikSlotWnd*>(g_windowMgr.MakeWindow(WID_QUIK_SLOT));
    if (!quick)
    {
        quick = new UIQuikSlotWnd;
        quick->Create(64, 34);
        g_windowMgr.AddWindow(quick);
    }
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    quick->OnMouseHover(10, 10);
    EXPECT_EQ(balloons, (std::vector<std::string>{"TS PULSE Use Lv 4 (Sp : 20, Ap : 8)",
                                                  "TS PULSE Use Lv 4 (Sp : 20, Ap: 8)"}));
}

// A right press on a skill slot opens the skill's description, and closes it when the
// description already shows that skill, whichever window opened it.
TEST_F(ShortcutBar, ARightPressOnASkillTogglesTheDescriptionOfThatSkill)
{
    UIWindowFactory::Register(WID_SKILL_DESCRIBE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISkillDescribeWnd; });
    struct Unregister
    {
        ~Unregister() { TestAccess<UIWindowFactory>::Remove(WID_SKILL_DESCRIBE); }
    } unregister;
    Learn(5, 10);
    Learn(7, 3, "TS_OTHER");
    Tab(0)[0] = {1, 5, 10};
    g_sessionMgr.m_shortcutBarExtra[0] = {1, 5, 10};
    UIShortCutWnd* bar = Bar(1);
    ASSERT_NE(bar, nullptr);
    auto* quick = new UIQuikSlotWnd;
    quick->Create(64, 34);
    g_windowMgr.AddWindow(quick);
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    const auto shown = []() -> int {
        UIWindow* w = g_windowMgr.GetWindow(WID_SKILL_DESCRIBE);
        const auto& queue = g_windowMgr.m_deleteQueue;
        if (!w || std::find(queue.begin(), queue.end(), w) != queue.end())
            return 0;
        return dynamic_cast<UISkillDescribeWnd*>(w)->ShownSkill();
    };

    bar->OnRBtnDown(20, 10);
    EXPECT_EQ(shown(), 5);
    quick->OnRBtnDown(10, 10); // the same skill: the description closes
    EXPECT_EQ(shown(), 0);
    g_windowMgr.OnProcess();

    // The skill list shows another skill; the bar's skill then replaces it.
    bar->OnRBtnDown(20, 10);
    EXPECT_EQ(shown(), 5);
    g_windowMgr.GetWindow(WID_SKILL_DESCRIBE)->SendMsg(nullptr, 61, 7);
    EXPECT_EQ(shown(), 7);
    bar->OnRBtnDown(20, 10);
    EXPECT_EQ(shown(), 5);
    bar->OnRBtnDown(20, 10);
    EXPECT_EQ(shown(), 0);
}

} // namespace

// Both windows are drawn again only when what they show changes: a slot, an item's count,
// a skill's level or a running cooldown, whose gauges move every pass until it ends.
TEST_F(ShortcutBar, TheBarsAreDrawnAgainOnlyWhenASlotACountOrACooldownChanges)
{
    Learn(5, 10);
    Hold(40, 601, 0);
    Tab(0)[0] = {1, 5, 10};
    Tab(0)[1] = {0, 601, 0};
    g_sessionMgr.m_shortcutBarExtra[0] = {0, 601, 0};
    UIShortCutWnd* bar = Bar();
    bar->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    auto* quick = new UIQuikSlotWnd;
    quick->Create(64, 34);
    g_windowMgr.AddWindow(quick);
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    auto redrawn = [](UIWindow* w) {
        w->m_dirty = 0;
        w->OnProcess();
        return w->m_dirty != 0;
    };
    auto both = [&] { return std::pair{redrawn(bar), redrawn(quick)}; };
    both();
    EXPECT_EQ(both(), std::pair(false, false)) << "nothing changed";
    clock.Advance(1000);
    EXPECT_EQ(both(), std::pair(false, false)) << "time alone changes nothing";

    g_sessionMgr.ClearInventoryAndEquipment();
    Hold(40, 601, 0, 0, 0, 2);
    EXPECT_EQ(both(), std::pair(true, true)) << "the item's count";
    EXPECT_EQ(both(), std::pair(false, false));

    Tab(0)[2] = {1, 5, 10};
    EXPECT_EQ(both(), std::pair(true, false)) << "a slot of the bar";
    g_sessionMgr.m_playerSkills.skillList.back().level = 9;
    EXPECT_EQ(both(), std::pair(true, false)) << "the skill's level";
    g_sessionMgr.m_shortcutBarExtra[1] = {1, 5, 9};
    quick->SendMsg(nullptr, UIQuikSlotWnd::kMsgRefresh);
    EXPECT_EQ(both(), std::pair(false, true)) << "a quick slot";

    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    mgr->SetCooldown(5, int64_t{clock.Now()} + 1000, 1000);
    EXPECT_EQ(both(), std::pair(true, true)) << "a cooldown starts";
    clock.Advance(16);
    EXPECT_EQ(both(), std::pair(true, true)) << "its gauges move";
    clock.Advance(1000);
    g_windowMgr.Render(); // the ended entry goes
    EXPECT_EQ(both(), std::pair(true, true)) << "its gauges go";
    EXPECT_EQ(both(), std::pair(false, false));
}
