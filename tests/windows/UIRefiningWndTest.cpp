#include "windows/crafting/UIRefiningWnd.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIRefiningWndAccess.h"
#include "tests/windows/WindowHooksTeardown.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/crafting/UIRefining_BtnAgain.h"
#include "windows/crafting/UIRefining_BtnRefining.h"
#include "windows/crafting/UIRefining_BtnReturn.h"
#include "windows/crafting/UIRefining_Notice.h"
#include "windows/items/UIItemBaseWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

constexpr int kSword = 30;    // the equipment, inventory index 30
constexpr int kStone = 984;   // a material whose failure destroys the item
constexpr int kOre = 6225;    // a material whose failure lowers the level
constexpr int kPowder = 1500; // a material without a warning
constexpr int kBlessing = 6635;

Bytes Record(uint32_t itemId, uint8_t chance, uint32_t cost)
{
    return {static_cast<uint8_t>(itemId),
            static_cast<uint8_t>(itemId >> 8),
            static_cast<uint8_t>(itemId >> 16),
            static_cast<uint8_t>(itemId >> 24),
            chance,
            static_cast<uint8_t>(cost),
            static_cast<uint8_t>(cost >> 8),
            static_cast<uint8_t>(cost >> 16),
            static_cast<uint8_t>(cost >> 24)};
}

// The window manager with the refining window's class and hooks, message texts "m<id>",
// a hand-driven clock, the sounds the window plays and the player's vodo.
class RefiningWindow : public ItemWindowFixture
{
protected:
    RefiningWindow() : clock(50000)
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts +=
                (id == 2600 || id == 3285 ? "m" + std::to_string(id) + " %s %d" : "m" + std::to_string(id)) +
                "#";
        data.Write("data\\msgStringTable.txt", texts);
        const int service = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = service;
        ItemImproveWindows::RegisterWindowClasses();
        ItemImproveWindows::InstallHooks();
        TestAccess<UIRefiningWnd>::SetSoundSink([this](const std::string& name) { sounds.push_back(name); });
        g_playerParams.money = 100000;
        Hold(kSword, 1101, 5);
    }
    ~RefiningWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIRefiningWnd>::SetSoundSink(nullptr);
        RemoveItemImproveHooks();
        UnregisterWindowClasses(ItemImproveWindows::RegisterWindowClasses);
        g_sessionMgr.ClearSwapEquipment();
        g_playerParams = SPlayerParams();
        LoadMsgStringTable();
    }

    static std::string Msg(int id) { return "m" + std::to_string(id); }

    UIRefiningWnd* Open() { return dynamic_cast<UIRefiningWnd*>(g_windowMgr.MakeWindow(WID_REFINING)); }
    // The list packet's records, through the hook its handler calls.
    static void List(UIRefiningWnd* w, int index, const std::vector<Bytes>& records, int blessings)
    {
        Bytes all;
        for (const Bytes& r : records)
            all.insert(all.end(), r.begin(), r.end());
        g_itemWindowHooks.setRefineList(w, index, static_cast<int>(records.size()), all.data(), blessings);
    }
    // The window ready with three materials, the stone held.
    UIRefiningWnd* Ready()
    {
        UIRefiningWnd* w = Open();
        Hold(40, kStone, 3, 2);
        List(w, kSword, {Record(kStone, 50, 2000), Record(kOre, 100, 5000), Record(kPowder, 20, 700)}, 0);
        return w;
    }
    // Frames step on ticks strictly later than 100 ms after the last one.
    void Tick(UIRefiningWnd* w, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
        {
            clock.Advance(101);
            w->OnProcess();
        }
    }
    // The refine answer, and the processing animation to its end.
    void Result(UIRefiningWnd* w, int code)
    {
        g_itemWindowHooks.setRefiningStage(w, 2, code + 3);
        Tick(w, 14);
    }
    std::vector<std::string> ChatTexts() const
    {
        std::vector<std::string> out;
        for (const auto& line : g_windowMgr.m_pendingChatLines)
            out.push_back(line.first);
        return out;
    }

    ScopedDataFolder data;
    testsupport::ManualClock clock;
    std::vector<std::string> sounds;
};

TEST(RefiningCells, FiveCellsOf47PixelsWithTwoPixelGaps)
{
    const struct
    {
        int x, y, cell;
    } cases[] = {
        {11, 55, 0},   {57, 55, 0},  {58, 60, -1}, {59, 60, -1},  {60, 60, 1},  {106, 107, 1}, {204, 80, 3},
        {205, 80, -1}, {207, 80, 4}, {253, 80, 4}, {254, 80, -1}, {10, 80, -1}, {30, 54, -1},  {30, 108, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIRefiningWnd::HitTestMaterialSlot(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(RefiningWindow, OpensCentredWithTheInventoryBesideIt)
{
    UIRefiningWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_show);
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}),
              (std::vector<int>{268, 127, 264, 346}));
    UIWindow* inventory = g_windowMgr.GetWindow(WID_ITEM);
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->m_x, 268 + 264);
    EXPECT_EQ(inventory->m_y + inventory->m_height, 127 + 346);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_REFINING), w) << "made once";
    EXPECT_TRUE(w->RefineButton()->m_show && w->RefineButton()->m_disabled);
    EXPECT_FALSE(w->ReturnButton()->m_show || w->AgainButton()->m_show);
}

TEST_F(RefiningWindow, APutItemAsksForItsListUnlessUnidentifiedOrInTheSwapSet)
{
    UIRefiningWnd* w = Open();
    w->SendMsg(nullptr, UIRefiningWnd::kPutItemMsg, kSword);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0xA1, 0x0A, kSword, 0}));

    ITEM_RECORD unknown = HeldItemRecord(31, 1102, 5, 1);
    unknown.identified = false;
    g_sessionMgr.AddInventoryItem(unknown, false);
    w->SendMsg(nullptr, UIRefiningWnd::kPutItemMsg, 31);
    EXPECT_EQ(w->Notice()->ShownText(), Msg(2970));
    EXPECT_TRUE(w->Notice()->ShownWarning());

    ITEM_RECORD swapped = g_sessionMgr.GetInventoryItem(kSword);
    swapped.locationBits = 2;
    g_sessionMgr.SetSwapEquipItem(swapped);
    ASSERT_TRUE(g_sessionMgr.IsInSwapEquipment(kSword));
    mode.sent.clear();
    EXPECT_EQ(w->SendMsg(nullptr, UIRefiningWnd::kPutItemMsg, kSword), -1);
    EXPECT_EQ(packets.size(), 1u);
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].msg, CGameMode::MSG_CANCEL_DRAG);

    // The inventory's double click while the window is open is the same message.
    w->SendMsg(nullptr, UIRefiningWnd::kPutItemMsg, 77);
    EXPECT_EQ(packets.size(), 1u) << "an index the player does not hold";
}

TEST_F(RefiningWindow, TheListReadiesTheWindowAndAHeldMaterialEnablesRefine)
{
    UIRefiningWnd* w = Open();
    List(w, kSword, {}, 0);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_WAITING)
        << "an empty list only says the item cannot be refined";
    EXPECT_EQ(w->Notice()->ShownText(), Msg(2970));

    List(w, kSword, {Record(kStone, 50, 2000), Record(kOre, 90, 5000), Record(kPowder, 20, 700)}, 0);
    ASSERT_EQ(w->Stage(), UIRefiningWnd::STAGE_READY);
    ASSERT_EQ(w->Materials().size(), 3u);
    EXPECT_EQ(w->Materials()[1].itemId, static_cast<uint32_t>(kOre));
    EXPECT_EQ(w->Materials()[1].chance, 90);
    EXPECT_EQ(w->Materials()[1].cost, 5000u);
    EXPECT_EQ(w->Item().index, kSword);
    EXPECT_EQ(w->Notice()->ShownText(), "");

    // A material the player does not hold cannot be chosen.
    w->OnLBtnUp(30, 80);
    EXPECT_EQ(w->Selected(), -1);
    Hold(40, kStone, 3, 2);
    Hold(41, kOre, 3, 1);
    w->OnLBtnUp(30, 80);
    EXPECT_EQ(w->Selected(), 0);
    EXPECT_EQ(w->Notice()->StandingText(), Msg(2988));
    w->OnLBtnUp(80, 80);
    EXPECT_EQ(w->Notice()->StandingText(), Msg(2989));
    w->OnLBtnUp(30, 80);
    EXPECT_TRUE(w->RefineButton()->m_disabled);
    w->OnProcess();
    EXPECT_FALSE(w->RefineButton()->m_disabled);
    EXPECT_EQ(w->RefineButton()->m_cost, 2000);
    EXPECT_EQ(w->GetSelectedChance(), 50);

    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0xA3, 0x0A, kSword, 0, 0xD8, 0x03, 0, 0, 0}));
    EXPECT_TRUE(w->RequestPending());
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    EXPECT_EQ(packets.size(), 1u) << "one request at a time";
}

TEST_F(RefiningWindow, RefineNeedsAChosenMaterialAndTheVodoForIt)
{
    UIRefiningWnd* w = Ready();
    // A press with nothing chosen (as a forwarded or replayed one) asks nothing.
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    EXPECT_TRUE(packets.empty());
    EXPECT_FALSE(w->RequestPending());

    w->OnLBtnUp(30, 80);
    g_playerParams.money = 1999;
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    EXPECT_TRUE(packets.empty());
    EXPECT_EQ(w->Notice()->ShownText(), Msg(2968));
    // The refusal shows for three seconds, then the standing warning is back.
    clock.Advance(3001);
    w->OnProcess();
    EXPECT_EQ(w->Notice()->ShownText(), Msg(2988));
}

TEST_F(RefiningWindow, TheBlessingTogglesOnTheFifthCellWhenEnoughAreHeld)
{
    UIRefiningWnd* w = Open();
    Hold(40, kStone, 3, 2);
    Hold(42, kBlessing, 3, 1);
    List(w, kSword, {Record(kStone, 50, 2000)}, 2);
    w->OnLBtnUp(230, 80);
    EXPECT_FALSE(w->BlessingInUse());
    EXPECT_EQ(w->Notice()->ShownText(), Msg(2969));
    g_sessionMgr.ClearInventoryAndEquipment();
    Hold(kSword, 1101, 5);
    Hold(40, kStone, 3, 2);
    Hold(42, kBlessing, 3, 2);
    w->OnLBtnUp(230, 80);
    EXPECT_TRUE(w->BlessingInUse());
    EXPECT_EQ(w->Notice()->StandingText(), Msg(2967));
    // With the blessing in use a risky material gives no warning.
    w->OnLBtnUp(30, 80);
    EXPECT_EQ(w->Notice()->StandingText(), Msg(2967));
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].back(), 1);

    // With five materials the fifth cell is a material.
    UIRefiningWnd* again = w;
    again->SendMsg(nullptr, 6, UIRefiningWnd::kCancelId);
    UIRefiningWnd* fresh = Open();
    List(fresh, kSword,
         {Record(kPowder, 20, 1), Record(kPowder + 1, 20, 1), Record(kPowder + 2, 20, 1),
          Record(kPowder + 3, 20, 1), Record(kStone, 20, 1)},
         2);
    fresh->OnLBtnUp(230, 80);
    EXPECT_EQ(fresh->Selected(), 4);
    EXPECT_FALSE(fresh->BlessingInUse());
}

TEST_F(RefiningWindow, TheProcessingRunsFourteenFramesWithItsSoundsThenShowsTheResult)
{
    UIRefiningWnd* w = Ready();
    w->OnLBtnUp(30, 80);
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    g_itemWindowHooks.setRefiningStage(w, 2, 3);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_PROCESSING);
    clock.Advance(100);
    w->OnProcess();
    EXPECT_EQ(w->Frame(), 0) << "exactly 100 ms is not later";
    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(w->Frame(), 1);
    Tick(w, 12);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_PROCESSING);
    EXPECT_EQ(sounds, (std::vector<std::string>{"effect\\refine\\bs_refine_1.wav",
                                                "effect\\refine\\bs_refine_2.wav"}));
    Tick(w, 1);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_SUCCESS);
    EXPECT_EQ(w->Result(), UIRefiningWnd::RESULT_NONE);
    EXPECT_EQ(sounds.back(), "effect\\refine\\bs_refine_success.wav");
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{Msg(498)}));
    EXPECT_FALSE(w->RefineButton()->m_show);
    EXPECT_TRUE(w->ReturnButton()->m_show && w->ReturnButton()->m_success);
    EXPECT_TRUE(w->AgainButton()->m_show && !w->AgainButton()->m_disabled);
    EXPECT_FALSE(w->RequestPending());
    // The success stage loops over its last four frames.
    Tick(w, 17);
    EXPECT_EQ(w->Frame(), 13);
    Tick(w, 2);
    EXPECT_EQ(w->Frame(), 15);
}

TEST_F(RefiningWindow, AResultWithoutANewListKeepsTheItemListAndChoice)
{
    UIRefiningWnd* w = Ready();
    w->OnLBtnUp(30, 80);
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    Result(w, 3);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_KEPT);
    EXPECT_EQ(w->Item().index, kSword);
    EXPECT_EQ(w->Materials().size(), 3u);
    EXPECT_EQ(w->Selected(), 0);
    EXPECT_FALSE(w->ReturnButton()->m_success);
    EXPECT_EQ(w->AgainButton()->m_chance, 50);
    EXPECT_EQ(w->AgainButton()->m_cost, 2000);
    // Again asks for the same material once more.
    w->SendMsg(nullptr, 6, UIRefiningWnd::kAgainId);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], packets[0]);

    // A second cycle without a list does not bring back the first cycle's values.
    Result(w, 0);
    EXPECT_EQ(w->Item().index, kSword);
    EXPECT_EQ(w->Selected(), 0);
}

TEST_F(RefiningWindow, TheChoiceFollowsItsMaterialIntoTheNewOrder)
{
    UIRefiningWnd* w = Ready();
    Hold(41, kOre, 3, 1);
    w->OnLBtnUp(80, 80); // the ore, 100 %
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    g_itemWindowHooks.setRefiningStage(w, 2, 3);
    // The list that arrives during the processing puts the ore last at a new chance.
    List(w, kSword, {Record(kPowder, 20, 700), Record(kStone, 40, 2500), Record(kOre, 60, 6000)}, 0);
    EXPECT_EQ(w->Materials()[1].itemId, static_cast<uint32_t>(kOre)) << "held back until the animation ends";
    Tick(w, 14);
    EXPECT_EQ(w->Selected(), 2);
    EXPECT_EQ(w->AgainButton()->m_chance, 60);
    EXPECT_EQ(w->AgainButton()->m_cost, 5000) << "the cost the request was sent with";
    EXPECT_FALSE(w->AgainButton()->m_disabled);
}

TEST_F(RefiningWindow, AgainIsDisabledWithTheReason)
{
    const struct
    {
        const char* what;
        int code;
        std::vector<Bytes> newList;
        int money;
        int againNotice;
    } cases[] = {
        {"item destroyed", 1, {}, 100000, 2970},
        {"another list", 3, {Record(kPowder, 20, 700), Record(kOre, 90, 5000)}, 100000, 3242},
        {"vodo short",
         3,
         {Record(kStone, 50, 2000), Record(kOre, 90, 5000), Record(kPowder, 20, 700)},
         1000,
         3244},
    };
    for (const auto& c : cases)
    {
        packets.clear();
        UIRefiningWnd* w = Ready();
        w->OnLBtnUp(30, 80);
        w->OnProcess();
        w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
        g_playerParams.money = c.money;
        g_itemWindowHooks.setRefiningStage(w, 2, c.code + 3);
        List(w, kSword, c.newList, 0);
        Tick(w, 14);
        EXPECT_TRUE(w->AgainButton()->m_disabled) << c.what;
        EXPECT_EQ(w->Notice()->ShownText(), Msg(c.againNotice)) << c.what;
        w->SendMsg(nullptr, 6, UIRefiningWnd::kAgainId);
        if (c.code == 1 || c.newList.size() != 3)
        {
            EXPECT_EQ(packets.size(), 1u) << c.what;
        }
        w->SendMsg(nullptr, 6, UIRefiningWnd::kCancelId);
        g_playerParams.money = 100000;
    }
}

TEST_F(RefiningWindow, ReturnGoesBackToTheChoiceOrEmptiesAfterADestroyedItem)
{
    UIRefiningWnd* w = Ready();
    w->OnLBtnUp(30, 80);
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    Result(w, 2);
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{Msg(1537)}));
    w->SendMsg(nullptr, 6, UIRefiningWnd::kReturnId);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_READY);
    EXPECT_EQ(w->Item().index, kSword);
    EXPECT_EQ(w->Selected(), -1);
    EXPECT_TRUE(w->RefineButton()->m_show && w->RefineButton()->m_disabled);
    EXPECT_FALSE(w->ReturnButton()->m_show || w->AgainButton()->m_show);

    w->OnLBtnUp(30, 80);
    w->OnProcess();
    w->SendMsg(nullptr, 6, UIRefiningWnd::kRefineId);
    Result(w, 1);
    w->SendMsg(nullptr, 6, UIRefiningWnd::kReturnId);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_WAITING);
    EXPECT_EQ(w->Item().index, 0);
    EXPECT_TRUE(w->Materials().empty());
}

TEST_F(RefiningWindow, TheItemLeavesByDoubleClickOrDragAndClosingTellsTheServer)
{
    UIRefiningWnd* w = Ready();
    w->OnLBtnDblClk(120, 210);
    EXPECT_EQ(w->Stage(), UIRefiningWnd::STAGE_WAITING);
    EXPECT_EQ(w->Item().index, 0);

    w = Ready();
    w->OnLBtnDown(120, 210);
    EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_REFINING);
    UIWindow* inventory = g_windowMgr.GetWindow(WID_ITEM);
    ASSERT_NE(inventory, nullptr);
    UIDragInfo record = DragRecord(inventory);
    inventory->OnDrop(10, 40, &record);
    EXPECT_EQ(w->Item().index, 0) << "dropped on the inventory";

    // An inventory item dropped on the slot is put in.
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_INVENTORY, g_sessionMgr.GetInventoryItem(kSword), 1, -1);
    record = DragRecord(w);
    w->OnDrop(120, 210, &record);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0][0], 0xA1);

    w->SendMsg(nullptr, 6, UIRefiningWnd::kCloseId);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], (Bytes{0xA4, 0x0A}));
    EXPECT_EQ(std::count(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w), 1);
}

} // namespace
