// The Voriza boxes over the inventory and their script tables: the box's slot geometry,
// portions moving between the list and the slots (grey rows, refusals and their notices),
// the make and close requests and the server's results; the upgrade box's qualifying
// list, its one slot and its requests.
#include "app/CModeMgr.h"
#include "app/ClientLuaFunctions.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "tests/windows/WindowHooksTeardown.h"
#include "ui/UIWindowId.h"
#include "windows/boxes/ScriptFedWindows.h"
#include "windows/boxes/UIIngredientInfoWnd.h"
#include "windows/boxes/UIVorizaBoxWnd.h"
#include "windows/boxes/UIVorizaBox_IngredientListWnd.h"
#include "windows/boxes/UIVorizaUpgradeBoxWnd.h"
#include "windows/boxes/UIVorizaUpgradeBox_IngredientInfoWnd.h"
#include "windows/boxes/UIVorizaUpgradeBox_IngredientListWnd.h"
#include "windows/boxes/VorizaWindows.h"
#include "windows/common/UIWindowPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

constexpr const char* kVorizaTables = R"(
tblVorizaDdukddakBox = {
  set_resource_item_list = function(box)
    add_ingredient(4002, 2)
    add_ingredient(4001, 1)
    add_ingredient(4002, 9)
  end,
  get_min_need_refine = function(box) return 0 end,
  get_max_need_refine = function(box) return 20 end,
  get_need_item_count = function(box) return 3 end,
  get_need_source_string = function(box) return "cards" end,
}
tblVorizaUpgradeBox = {
  set_resource_item_list = function(box)
    add_ingredient_voriza_upgrade_box(1201)
    add_ingredient_voriza_upgrade_box(1202)
  end,
  get_min_need_refine = function(box) return 2 end,
  get_max_need_refine = function(box) return 9 end,
  get_min_need_option_num = function(box) return 1 end,
  get_need_source_string = function(box) return "a knife" end,
}
)";

class VorizaBox : public UIManagerFixture
{
protected:
    VorizaBox() : UIManagerFixture(1280, 1024)
    {
        VorizaWindows::RegisterWindowClasses();
        VorizaWindows::InstallHooks();
        ScriptFedWindows::InstallHooks();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
        g_sessionMgr.ClearInventoryAndEquipment();
        lua.Open();
        RegisterClientLuaFunctions(lua.GetState());
        loaded = lua.RunBuffer(kVorizaTables, static_cast<int>(std::char_traits<char>::length(kVorizaTables)));
    }
    ~VorizaBox() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        RemoveScriptFedHooks();
        RemoveVorizaHooks();
        UnregisterWindowClasses(VorizaWindows::RegisterWindowClasses);
        g_sessionMgr.ClearInventoryAndEquipment();
    }
    static void Held(int index, int itemId, int count, int refine = 0, int options = 0, int type = 6)
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, type, count);
        item.refineLevel = refine;
        item.randomOptionCount = options;
        g_sessionMgr.AddInventoryItem(item, false);
    }
    void Arrive(const Bytes& bytes) { ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes))); }
    UIVorizaBoxWnd* Box() { return dynamic_cast<UIVorizaBoxWnd*>(g_windowMgr.GetWindow(WID_VORIZA_BOX)); }
    UIVorizaUpgradeBoxWnd* Upgrade()
    {
        return dynamic_cast<UIVorizaUpgradeBoxWnd*>(g_windowMgr.GetWindow(WID_VORIZA_UPGRADE_BOX));
    }
    // The rows of the list: inventory index, count and whether grey.
    static std::vector<std::tuple<int, int, bool>> Rows(const UIVorizaBox_IngredientListWnd* list)
    {
        std::vector<std::tuple<int, int, bool>> out;
        for (const UIIngredientInfoWnd* row : list->Rows())
            out.emplace_back(row->m_item.index, row->m_item.count, row->m_disabled);
        return out;
    }

    ItemWindowClasses classes;
    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data, {{2898, " %d"}, {2600, " %s %d"}}};
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, &lua};
    CLuaBridge lua;
    bool loaded = false;
    std::vector<Bytes> packets;
};

} // namespace

TEST_F(VorizaBox, SlotsMoveUpAndLeftOnceSixPortionsAreHeld)
{
    ASSERT_TRUE(loaded);
    for (int i = 0; i < 11; ++i)
        Held(20 + i, 4001, 1);
    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    UIVorizaBoxWnd* box = Box();
    ASSERT_NE(box, nullptr);
    using P = UIVorizaBoxWnd::Point;
    const struct
    {
        int held;
        int n;
        P at;
    } cases[] = {{0, 0, {33, 162}}, {0, 1, {0, 0}}, {5, 4, {33 + 4 * 34, 162}}, {5, 5, {42, 183}},
                 {6, 0, {25, 152}}, {6, 5, {42, 183}}, {10, 9, {42 + 4 * 34, 183}}, {10, 11, {0, 0}}};
    for (const auto& c : cases)
    {
        while (box->HeldCount() < c.held)
            box->AddSelected(20 + box->HeldCount(), 1);
        EXPECT_EQ(box->GetSlotPos(c.n), c.at) << c.held << " held, slot " << c.n;
    }
    // Ten at most, never one index twice.
    EXPECT_FALSE(box->AddSelected(30, 1));
    EXPECT_EQ(box->HeldCount(), 10);
    EXPECT_EQ(box->GetSlotItemAt(42 + 34, 183 + 24).index, 26);
    EXPECT_EQ(box->GetSlotItemAt(42 + 34, 183 + 25).GetItemId(), 0);
}

TEST_F(VorizaBox, PortionsGoToTheBoxAndComeBackToTheirRows)
{
    ASSERT_TRUE(loaded);
    Held(3, 4002, 5);
    Held(4, 4001, 1);
    Held(5, 4001, 1, 21);
    Held(6, 1201, 1);
    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    UIVorizaBoxWnd* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NeedCount(), 3);
    EXPECT_EQ(box->SourceText(), "cards");
    UIVorizaBox_IngredientListWnd* list = box->IngredientList();
    // The first portion size of an id holds; the refine level 21 stack is grey.
    ASSERT_EQ(list->Kinds().size(), 2u);
    using Row = std::tuple<int, int, bool>;
    EXPECT_EQ(Rows(list), (std::vector<Row>{{3, 5, false}, {4, 1, false}, {5, 1, true}}));
    EXPECT_EQ(list->Rows()[0]->m_y, 7);
    EXPECT_EQ(list->Rows()[2]->m_y, 67);

    // A double click gives a portion: the stack shows 3 and turns grey.
    list->RowOf(3)->OnLBtnDblClk(5, 5);
    EXPECT_EQ(box->HeldCount(), 1);
    EXPECT_EQ(box->HeldPortions()[0].count, 2);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{3, 3, true}, {4, 1, false}, {5, 1, true}}));
    // Its refusal needs no "needs" notice (3 >= 2) and its refine is in range: none.
    list->RowOf(3)->OnLBtnDblClk(5, 5);
    EXPECT_EQ(box->NotifyText(), "");
    list->RowOf(5)->OnLBtnDblClk(5, 5);
    EXPECT_EQ(box->NotifyText(), "m3644");

    // A stack of exactly its portion leaves the list and comes back at its end.
    list->RowOf(4)->OnLBtnDblClk(5, 5);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{3, 3, true}, {5, 1, true}}));
    EXPECT_EQ(box->HeldCount(), 2);
    const UIVorizaBoxWnd::Point second = box->GetSlotPos(1);
    box->OnLBtnDblClk(second.x + 2, second.y + 2);
    EXPECT_EQ(box->HeldCount(), 1);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{3, 3, true}, {5, 1, true}, {4, 1, false}}));
    // The first portion back: 5 again and usable.
    const UIVorizaBoxWnd::Point first = box->GetSlotPos(0);
    box->OnLBtnDblClk(first.x, first.y);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{3, 5, false}, {5, 1, true}, {4, 1, false}}));
    EXPECT_EQ(box->HeldCount(), 0);
}

TEST_F(VorizaBox, MakeWaitsForTheResultAndClosingTellsTheServer)
{
    ASSERT_TRUE(loaded);
    Held(3, 4002, 6);
    Held(4, 4001, 1);
    Held(7, 4001, 1);
    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    UIVorizaBoxWnd* box = Box();
    ASSERT_NE(box, nullptr);
    // A second opening changes nothing.
    Arrive(PacketWriter(0x0A4E).U32(12008).Done());
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(box->BoxItemId(), 12007);

    UIVorizaBox_IngredientListWnd* list = box->IngredientList();
    list->RowOf(3)->OnLBtnUp(5, 5);
    box->SendMsg(nullptr, 6, UIVorizaBoxWnd::kMoveId);
    list->RowOf(4)->OnLBtnUp(5, 5);
    EXPECT_FALSE(list->RowOf(3)->m_selected);
    box->SendMsg(nullptr, 6, UIVorizaBoxWnd::kMoveId);
    box->OnProcess();
    EXPECT_TRUE(box->MakeButton()->m_disabled);
    EXPECT_FALSE(box->MoveButton()->m_disabled);
    // Two portions of the stack at 3 make three: make on, move off.
    box->AddSelected(7, 1);
    EXPECT_FALSE(box->AddSelected(3, 1));
    box->OnProcess();
    EXPECT_FALSE(box->MakeButton()->m_disabled);
    EXPECT_TRUE(box->MoveButton()->m_disabled);

    box->SendMsg(nullptr, 6, UIVorizaBoxWnd::kMakeId);
    ASSERT_EQ(packets.size(), 1u);
    const PacketReader make(packets[0]);
    ASSERT_EQ(packets[0].size(), 20u);
    EXPECT_EQ(make.U16(0), 0x0A4F);
    EXPECT_EQ(make.U16(2), 20);
    EXPECT_EQ(make.U32(4), 12007u);
    EXPECT_EQ(make.U16(8), 3);
    EXPECT_EQ(make.U16(10), 2);
    EXPECT_EQ(make.U16(12), 4);
    EXPECT_EQ(make.U16(14), 1);
    EXPECT_TRUE(box->Busy());
    box->OnProcess();
    EXPECT_TRUE(box->MakeButton()->m_disabled);
    // Results 5 and 7 end the wait with a notice; the portions stay.
    Arrive(PacketWriter(0x0A50).U16(5).Done());
    EXPECT_FALSE(box->Busy());
    EXPECT_EQ(box->NotifyText(), "m2897");
    EXPECT_EQ(box->HeldCount(), 3);
    // Result 0 closes the box, and the close goes out.
    packets.clear();
    Arrive(PacketWriter(0x0A50).U16(0).Done());
    EXPECT_EQ(Box(), nullptr);
    g_windowMgr.ProcessInput();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0x70, 0x0A}));
}

TEST_F(VorizaBox, TheUpgradeBoxListsOnlyQualifyingItemsAndTakesOne)
{
    ASSERT_TRUE(loaded);
    Held(3, 1201, 1, 5, 2, 5);
    Held(4, 1201, 1, 1, 2, 5);
    Held(5, 1201, 1, 5, 0, 5);
    Held(6, 1202, 1, 9, 1, 5);
    Held(7, 1203, 1, 5, 2, 5);
    Arrive(PacketWriter(0x0AB4).U32(12008).Done());
    UIVorizaUpgradeBoxWnd* box = Upgrade();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MinOptions(), 1);
    UIVorizaUpgradeBox_IngredientListWnd* list = box->IngredientList();
    std::vector<int> listed;
    for (const UIVorizaUpgradeBox_IngredientInfoWnd* row : list->Rows())
        listed.push_back(row->m_item.index);
    EXPECT_EQ(listed, (std::vector<int>{3, 6}));

    // A double click moves the row into the slot (with the refine warning).
    list->RowOf(3)->OnLBtnDblClk(5, 5);
    EXPECT_TRUE(box->SlotFilled());
    EXPECT_EQ(box->SlotItem().index, 3);
    EXPECT_EQ(box->NotifyText(), "m3645");
    EXPECT_EQ(list->Rows().size(), 1u);
    // A second row does not go into a filled slot.
    box->SendMsg(nullptr, UIVorizaUpgradeBoxWnd::kPutMsg, 6);
    EXPECT_EQ(box->SlotItem().index, 3);
    box->OnProcess();
    EXPECT_FALSE(box->MakeButton()->m_disabled);

    box->SendMsg(nullptr, 6, UIVorizaUpgradeBoxWnd::kMakeId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0xB6, 0x0A, 0xE8, 0x2E, 0, 0, 3, 0}));
    // Result 3 ends the wait and keeps the item in the slot.
    Arrive(PacketWriter(0x0AB7).U16(3).Done());
    EXPECT_FALSE(box->Busy());
    EXPECT_TRUE(box->SlotFilled());
    // The slot emptied by a double click brings the item back as a new row at the end.
    box->OnLBtnDblClk(UIVorizaUpgradeBoxWnd::kSlotX + 1, UIVorizaUpgradeBoxWnd::kSlotY + 1);
    EXPECT_FALSE(box->SlotFilled());
    listed.clear();
    for (const UIVorizaUpgradeBox_IngredientInfoWnd* row : list->Rows())
        listed.push_back(row->m_item.index);
    EXPECT_EQ(listed, (std::vector<int>{6, 3}));
    packets.clear();
    g_windowMgr.DeleteWindow(WID_VORIZA_UPGRADE_BOX);
    g_windowMgr.ProcessInput();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (Bytes{0xB5, 0x0A}));
}

TEST_F(VorizaBox, ScriptIngredientsForAClosedBoxAreDropped)
{
    ScriptFedWindows::Feed(WID_VORIZA_BOX, {}, {4001, 1});
    ScriptFedWindows::Feed(WID_VORIZA_UPGRADE_BOX, {}, {1201});
    g_windowMgr.MakeWindow(WID_VORIZA_BOX);
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Box()->IngredientList()->Kinds().empty());
    ScriptFedWindows::Feed(WID_VORIZA_BOX, {}, {4001});
    EXPECT_TRUE(Box()->IngredientList()->Kinds().empty());
    ScriptFedWindows::Feed(WID_VORIZA_BOX, {}, {4001, 1});
    EXPECT_EQ(Box()->IngredientList()->Kinds().size(), 1u);
}

TEST_F(VorizaBox, ANoticeShowsInBlueAtTheFootOfEitherBoxForThreeSeconds)
{
    ASSERT_TRUE(loaded);
    testsupport::ManualClock clock(5000);
    const auto noticeDraws = [this](UIWindow* box) {
        text.draws.clear();
        box->OnDraw();
        std::vector<TextDraw> out;
        for (const TextDraw& d : text.draws)
            if (d.text == "m2897")
                out.push_back(d);
        return out;
    };
    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    Arrive(PacketWriter(0x0AB4).U32(12008).Done());
    UIVorizaBoxWnd* box = Box();
    UIVorizaUpgradeBoxWnd* upgrade = Upgrade();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(upgrade, nullptr);
    // The server's "not enough ingredients" on the box; the same text on the upgrade box.
    Arrive(PacketWriter(0x0A50).U16(7).Done());
    upgrade->SendMsg(nullptr, UIVorizaUpgradeBoxWnd::kNoticeMsg, reinterpret_cast<intptr_t>("m2897"));
    for (UIWindow* w : {static_cast<UIWindow*>(box), static_cast<UIWindow*>(upgrade)})
    {
        const std::vector<TextDraw> shown = noticeDraws(w);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].x, 25);
        EXPECT_EQ(shown[0].y, 230);
        EXPECT_EQ(shown[0].height, 12);
        EXPECT_EQ(shown[0].colour, 0xFF0000u) << "0x00BBGGRR: blue";
    }
    clock.Advance(2999);
    box->OnProcess();
    EXPECT_EQ(noticeDraws(box).size(), 1u);
    clock.Advance(2);
    box->OnProcess();
    upgrade->OnProcess();
    EXPECT_TRUE(noticeDraws(box).empty());
    EXPECT_TRUE(noticeDraws(upgrade).empty());
    EXPECT_EQ(box->NotifyText(), "");
}

TEST_F(VorizaBox, NeitherBoxListsAPetEggHoldingAPetOrAStackOfTheSwapSet)
{
    ASSERT_TRUE(loaded);
    // Two eggs, one of them holding its pet (flag bit 1); a knife of the swap set.
    Held(3, 9001, 1);
    ITEM_RECORD hatched = HeldItemRecord(4, 9001, 7, 1);
    hatched.damaged = 1;
    g_sessionMgr.AddInventoryItem(hatched, false);
    Held(5, 1201, 1, 5, 2, 5);
    ITEM_RECORD swapped = HeldItemRecord(6, 1201, 5, 1);
    swapped.refineLevel = 5;
    swapped.randomOptionCount = 2;
    swapped.locationBits = 2;
    g_sessionMgr.AddInventoryItem(swapped, false);
    ASSERT_TRUE(g_sessionMgr.SetSwapEquipItem(swapped));
    ASSERT_TRUE(g_sessionMgr.IsInSwapEquipment(6));

    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    UIVorizaBoxWnd* box = Box();
    ASSERT_NE(box, nullptr);
    box->AddIngredientKind(9001, 1);
    box->AddIngredientKind(1201, 1);
    box->IngredientList()->SendMsg(box, UIVorizaBox_IngredientListWnd::kRebuildMsg);
    std::vector<int> listed;
    for (const UIIngredientInfoWnd* row : box->IngredientList()->Rows())
        listed.push_back(row->m_item.index);
    EXPECT_EQ(listed, (std::vector<int>{3, 5}));

    Arrive(PacketWriter(0x0AB4).U32(12008).Done());
    UIVorizaUpgradeBoxWnd* upgrade = Upgrade();
    ASSERT_NE(upgrade, nullptr);
    listed.clear();
    for (const UIVorizaUpgradeBox_IngredientInfoWnd* row : upgrade->IngredientList()->Rows())
        listed.push_back(row->m_item.index);
    EXPECT_EQ(listed, (std::vector<int>{5}));
    g_sessionMgr.ClearSwapEquipment();
}

TEST_F(VorizaBox, PortionsAndTheUpgradeItemMoveByDragAndDrop)
{
    ASSERT_TRUE(loaded);
    Held(3, 4002, 4);
    Held(4, 4001, 1);
    Arrive(PacketWriter(0x0A4E).U32(12007).Done());
    UIVorizaBoxWnd* box = Box();
    ASSERT_NE(box, nullptr);
    UIVorizaBox_IngredientListWnd* list = box->IngredientList();
    // A row dragged onto the box gives one portion of its size.
    list->RowOf(3)->OnLBtnDown(5, 5);
    EXPECT_EQ(map.mode.m_drag.sourceKind, VorizaWindows::kRowDrag);
    EXPECT_EQ(map.mode.m_drag.count, 2);
    box->OnDrop(100, 100, nullptr);
    ASSERT_EQ(box->HeldCount(), 1);
    EXPECT_EQ(box->HeldPortions()[0].index, 3);
    EXPECT_EQ(box->HeldPortions()[0].count, 2);
    EXPECT_EQ(std::get<1>(Rows(list)[0]), 2);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0) << "the drop ends the drag";
    // A grey row starts no drag.
    list->RowOf(3)->OnLBtnDown(5, 5);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    // The slot dragged back onto the list returns the portion.
    const UIVorizaBoxWnd::Point slot = box->GetSlotPos(0);
    box->OnLBtnDown(slot.x + 3, slot.y + 3);
    EXPECT_EQ(map.mode.m_drag.sourceKind, VorizaWindows::kSlotDrag);
    list->OnDrop(20, 20, nullptr);
    EXPECT_EQ(box->HeldCount(), 0);
    EXPECT_EQ(Rows(list)[0], (std::tuple<int, int, bool>{3, 4, false}));
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);

    Held(5, 1201, 1, 5, 2, 5);
    Held(6, 1202, 1, 9, 1, 5);
    Arrive(PacketWriter(0x0AB4).U32(12008).Done());
    UIVorizaUpgradeBoxWnd* upgrade = Upgrade();
    ASSERT_NE(upgrade, nullptr);
    UIVorizaUpgradeBox_IngredientListWnd* rows = upgrade->IngredientList();
    rows->RowOf(5)->OnLBtnDown(5, 5);
    upgrade->OnDrop(100, 100, nullptr);
    EXPECT_EQ(upgrade->SlotItem().index, 5);
    EXPECT_EQ(rows->Rows().size(), 1u);
    // With the slot filled a second row dropped on the window stays in the list.
    rows->RowOf(6)->OnLBtnDown(5, 5);
    upgrade->OnDrop(100, 100, nullptr);
    EXPECT_EQ(upgrade->SlotItem().index, 5);
    EXPECT_EQ(rows->Rows().size(), 1u);
    // The slot dragged onto a row goes back to the list, at its end.
    upgrade->OnLBtnDown(UIVorizaUpgradeBoxWnd::kSlotX + 2, UIVorizaUpgradeBoxWnd::kSlotY + 2);
    EXPECT_EQ(map.mode.m_drag.sourceKind, VorizaWindows::kSlotDrag);
    rows->RowOf(6)->OnDrop(4, 4, nullptr);
    EXPECT_FALSE(upgrade->SlotFilled());
    ASSERT_EQ(rows->Rows().size(), 2u);
    EXPECT_EQ(rows->Rows()[1]->m_item.index, 5);
}
