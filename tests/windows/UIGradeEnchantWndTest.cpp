#include "windows/crafting/UIGradeEnchantWnd.h"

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
#include "tests/windows/WindowHooksTeardown.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/crafting/UIGradeEnchant_BtnEnhancedUp.h"
#include "windows/crafting/UIGradeEnchant_BtnStart.h"
#include "windows/items/UIItemBaseWnd.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

constexpr int kHelm = 30;       // the equipment, inventory index 30
constexpr int kShard = 7701;    // set material
constexpr int kDust = 7702;     // set material
constexpr int kCatalyst = 7703; // the chance-up item

Bytes GradeSet(uint32_t item, uint32_t amount, uint32_t cost, int32_t gradeLoss, uint8_t mayBeDestroyed)
{
    Bytes out;
    for (uint32_t v : {item, amount, cost, static_cast<uint32_t>(gradeLoss)})
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    out.push_back(mayBeDestroyed);
    return out;
}

// The window manager with the grade enchant window's class and hooks, message texts
// "m<id>", a hand-driven clock and the player's vodo.
class GradeEnchantWindow : public ItemWindowFixture
{
protected:
    GradeEnchantWindow() : clock(70000)
    {
        LoadNumberedMessages(data);
        ItemImproveWindows::RegisterWindowClasses();
        ItemImproveWindows::InstallHooks();
        g_playerParams.money = 100000;
        g_sessionMgr.m_weight = 100;
        g_sessionMgr.m_maxWeight = 1000;
        Hold(kHelm, 2101, 4);
    }
    ~GradeEnchantWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        RemoveItemImproveHooks();
        UnregisterWindowClasses(ItemImproveWindows::RegisterWindowClasses);
        g_playerParams = SPlayerParams();
        g_sessionMgr.m_weight = g_sessionMgr.m_maxWeight = 0;
        LoadMsgStringTable();
    }

    static std::string Msg(int id) { return "m" + std::to_string(id); }

    // The item's data as the 0x0B5A handler passes it: base chance, the chance-up item,
    // items a step takes, steps allowed, percent a step adds.
    static void Info(UIGradeEnchantWnd* w, int index, int base, int chanceUp, int perStep, int steps,
                     int stepChance, const std::vector<Bytes>& sets)
    {
        Bytes all;
        for (const Bytes& s : sets)
            all.insert(all.end(), s.begin(), s.end());
        GradeEnchantInfo info;
        info.index = index;
        info.value = static_cast<uint32_t>(base);
        info.values[0] = static_cast<uint32_t>(chanceUp);
        info.values[1] = static_cast<uint32_t>(perStep);
        info.values[2] = static_cast<uint32_t>(steps);
        info.values[3] = static_cast<uint32_t>(stepChance);
        info.materialCount = static_cast<int>(sets.size());
        info.materials = all.empty() ? nullptr : all.data();
        g_itemWindowHooks.setGradeEnchantInfo(w, info);
    }
    UIGradeEnchantWnd* Ready(int base = 40, int perStep = 2)
    {
        auto* w = dynamic_cast<UIGradeEnchantWnd*>(g_windowMgr.MakeWindow(WID_GRADE_ENCHANT));
        Info(w, kHelm, base, kCatalyst, perStep, 3, 25,
             {GradeSet(kShard, 2, 5000, 0, 1), GradeSet(kDust, 4, 8000, 1, 0)});
        return w;
    }
    // Start with the box's answer given (182 yes, 183 no, 0 no box expected).
    void PressStart(UIGradeEnchantWnd* w, int answer)
    {
        mode.modalAnswer = answer;
        w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kStartId);
        mode.modalAnswer = 0;
    }

    ScopedDataFolder data;
    testsupport::ManualClock clock;
};

TEST_F(GradeEnchantWindow, OpensBesideTheInventoryAndAsksForAnIdentifiedItem)
{
    auto* w = dynamic_cast<UIGradeEnchantWnd*>(g_windowMgr.MakeWindow(WID_GRADE_ENCHANT));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_show);
    // (800 - 400) / 2 - 100 and (600 - 330) / 2.
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}),
              (std::vector<int>{100, 135, 400, 330}));
    w->SendMsg(nullptr, UIGradeEnchantWnd::kPutItemMsg, kHelm);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0x59, 0x0B, kHelm, 0}));
    ITEM_RECORD unknown = HeldItemRecord(31, 2102, 4, 1);
    unknown.identified = false;
    g_sessionMgr.AddInventoryItem(unknown, false);
    w->SendMsg(nullptr, UIGradeEnchantWnd::kPutItemMsg, 31);
    EXPECT_EQ(packets.size(), 1u) << "an unidentified item is ignored";
}

TEST_F(GradeEnchantWindow, RowsAre38PixelsHighEvery40AndOnlyAsManyAsTheSets)
{
    UIGradeEnchantWnd* w = Ready();
    const struct
    {
        int x, y, row;
    } cases[] = {{158, 102, 0}, {393, 139, 0},  {200, 140, -1}, {200, 141, -1}, {200, 142, 1},
                 {200, 179, 1}, {200, 182, -1}, {157, 110, -1}, {394, 110, -1}, {200, 101, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(w->HitTestMaterialSlot(c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST_F(GradeEnchantWindow, ChanceUpStepsAreCappedAndTheChanceAtOneHundred)
{
    UIGradeEnchantWnd* w = Ready(60);
    Hold(41, kCatalyst, 3, 5);
    w->OnLBtnUp(200, 110);
    ASSERT_EQ(w->Selected(), 0);
    EXPECT_EQ(w->GetSuccessChance(), 60);
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    EXPECT_EQ(w->ChanceUpUsed(), 4);
    EXPECT_EQ(w->GetSuccessChance(), 100) << "60 + 2 x 25, judged as 100";
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    EXPECT_EQ(w->ChanceUpUsed(), 4) << "five held, a third step needs six";
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceDownId);
    EXPECT_EQ(w->ChanceUpUsed(), 2);

    // Choosing the same row keeps the steps; another row drops them after its box.
    w->OnLBtnUp(200, 110);
    EXPECT_EQ(w->ChanceUpUsed(), 2);
    mode.modalAnswer = 182;
    w->OnLBtnUp(200, 150);
    mode.modalAnswer = 0;
    EXPECT_EQ(w->Selected(), 1);
    EXPECT_EQ(w->ChanceUpUsed(), 0);
}

TEST_F(GradeEnchantWindow, ServerAmountsNearTheLimitStepNoFurtherThanTheItemsHeld)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    UIGradeEnchantWnd* w = Ready(60, kMost);
    Hold(41, kCatalyst, 3, kMost);
    w->OnLBtnUp(200, 110);
    ASSERT_EQ(w->Selected(), 0);
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    EXPECT_EQ(w->ChanceUpUsed(), kMost);
    EXPECT_EQ(w->GetSuccessChance(), 85);
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    EXPECT_EQ(w->ChanceUpUsed(), kMost) << "a second step needs twice the most a stack holds";
    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceDownId);
    EXPECT_EQ(w->ChanceUpUsed(), 0);
}

TEST_F(GradeEnchantWindow, CautionsComeInTheirOrderAndOnlyTheFirstThreeShow)
{
    UIGradeEnchantWnd* w = Ready();
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3707})) << "nothing chosen";
    w->OnLBtnUp(200, 150); // the dust: never destroyed, the grade goes down
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3822, 3708, 3713}));
    Hold(42, kDust, 3, 4);
    g_playerParams.money = 10;
    g_sessionMgr.m_weight = 701;
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3822, 3709, 3710}));

    g_playerParams.money = 100000;
    g_sessionMgr.m_weight = 100;
    Hold(43, kShard, 3, 2);
    w->OnLBtnUp(200, 110); // the shard: may destroy
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3712}));
    Hold(41, kCatalyst, 3, 6);
    for (int i = 0; i < 3; ++i)
        w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3822})) << "sure success";

    Info(w, kHelm, 0, 0, 0, 0, 0, {GradeSet(kShard, 2, 5000, 0, 1)});
    EXPECT_EQ(w->BuildCautions(), (std::vector<int>{3821})) << "this level cannot be grade-enchanted";
}

TEST_F(GradeEnchantWindow, StartAsksWithoutChanceUpAndSendsTheChosenSet)
{
    UIGradeEnchantWnd* w = Ready();
    Hold(43, kShard, 3, 2);
    Hold(41, kCatalyst, 3, 6);
    w->OnLBtnUp(200, 110);
    w->OnProcess();
    EXPECT_FALSE(w->StartButton()->m_disabled);
    PressStart(w, 183);
    EXPECT_TRUE(packets.empty()) << "No to the question";
    PressStart(w, 182);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0x5B, 0x0B, kHelm, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(w->RequestPending());
    w->OnProcess();
    EXPECT_TRUE(w->StartButton()->m_disabled);

    // With chance-up steps applied nothing is asked, and the steps go with the request.
    UIGradeEnchantWnd* again = Ready();
    again->OnLBtnUp(200, 110);
    again->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    again->SendMsg(nullptr, 6, UIGradeEnchantWnd::kChanceUpId);
    PressStart(again, 0);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], (Bytes{0x5B, 0x0B, kHelm, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0}));
}

TEST_F(GradeEnchantWindow, AStepOfNoItemsSendsNoSteps)
{
    UIGradeEnchantWnd* w = Ready(40, 0);
    Hold(43, kShard, 3, 2);
    w->OnLBtnUp(200, 110);
    EXPECT_EQ(w->GetSuccessChance(), 40);
    PressStart(w, 182);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0][9], 0);
}

TEST_F(GradeEnchantWindow, StartIsDisabledWithoutMaterialOrVodo)
{
    UIGradeEnchantWnd* w = Ready();
    w->OnLBtnUp(200, 110);
    w->OnProcess();
    EXPECT_TRUE(w->StartButton()->m_disabled) << "no shards held";
    PressStart(w, 182);
    EXPECT_TRUE(packets.empty());
    Hold(43, kShard, 3, 2);
    g_playerParams.money = 4999;
    w->OnProcess();
    EXPECT_TRUE(w->StartButton()->m_disabled);
    g_playerParams.money = 5000;
    w->OnProcess();
    EXPECT_FALSE(w->StartButton()->m_disabled);
}

TEST_F(GradeEnchantWindow, TheWheelSpinsThreeSecondsThenTheChatLineAndTheWindowEmpties)
{
    UIGradeEnchantWnd* w = Ready();
    g_itemWindowHooks.setGradeEnchantState(w, UIGradeEnchantWnd::STAGE_RESULT, 2);
    std::vector<int> wheel;
    for (int i = 0; i < 4; ++i)
    {
        clock.Advance(101);
        w->OnProcess();
        wheel.push_back(w->WheelFrame());
    }
    EXPECT_EQ(wheel, (std::vector<int>{2, 3, 1, 2}));
    // The data arriving while the result shows is dropped.
    Info(w, kHelm, 90, 0, 0, 0, 0, {});
    EXPECT_EQ(w->Materials().size(), 2u);
    clock.Set(70000 + 2999);
    w->OnProcess();
    EXPECT_EQ(w->Stage(), UIGradeEnchantWnd::STAGE_RESULT);
    clock.Set(70000 + 3001);
    w->OnProcess();
    EXPECT_EQ(w->Stage(), UIGradeEnchantWnd::STAGE_EMPTY);
    EXPECT_EQ(w->Item().index, 0);
    ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 1u);
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().first, Msg(3704));
}

TEST_F(GradeEnchantWindow, TheItemLeavesByDoubleClickOrDragAndClosingTellsTheServer)
{
    UIGradeEnchantWnd* w = Ready();
    w->OnLBtnDblClk(60, 120);
    EXPECT_EQ(w->Item().index, 0);

    w = Ready();
    w->OnLBtnDown(70, 130);
    EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_GRADE_ENCHANT);
    UIWindow* inventory = g_windowMgr.GetWindow(WID_ITEM);
    ASSERT_NE(inventory, nullptr);
    UIDragInfo record = DragRecord(inventory);
    inventory->OnDrop(10, 40, &record);
    EXPECT_EQ(w->Item().index, 0);

    mode.StartItemDrag(UIItemBaseWnd::SOURCE_INVENTORY, g_sessionMgr.GetInventoryItem(kHelm), 1, -1);
    record = DragRecord(w);
    w->OnDrop(60, 120, &record);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0][0], 0x59);

    w->SendMsg(nullptr, 6, UIGradeEnchantWnd::kCloseButtonId);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], (Bytes{0x5C, 0x0B}));
}

} // namespace
