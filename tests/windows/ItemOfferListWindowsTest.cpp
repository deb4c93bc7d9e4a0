// The repair, manufacture and weapon-refine windows: what each press answers through the
// game mode and when the window closes, the manufacture window's additive slots (which
// items they take, the exclusive band of their hit test, what goes back to the
// inventory) and the replay state the list windows keep and take back.
#include "controls/lists/UIListBox.h"
#include "foundation/data/TaggedBlock.h"
#include "session/CSessionMgr.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/crafting/UIItemRepairWnd.h"
#include "windows/crafting/UIMakeTargetListWnd.h"
#include "windows/crafting/UIMakeTargetProcessWnd.h"
#include "windows/crafting/UIMakeTargetResultWnd.h"
#include "windows/crafting/UIWeaponRefineWnd.h"
#include "windows/items/UIItemBaseWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace
{

class ItemOfferLists : public ItemWindowFixture
{
protected:
    ItemOfferLists() { ItemOfferWindows::RegisterWindowClasses(); }
    ~ItemOfferLists() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
    }
    template <class W> static W* Make(int id) { return dynamic_cast<W*>(g_windowMgr.MakeWindow(id)); }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    static UIItemRepairWnd::RepairEntry Entry(int16_t index, uint32_t itemId, uint8_t fill)
    {
        UIItemRepairWnd::RepairEntry e{};
        e.fill(fill);
        std::memcpy(e.data(), &index, 2);
        std::memcpy(e.data() + 2, &itemId, 4);
        return e;
    }
    // Drags the inventory stack at the index onto the manufacture window.
    void DropFromInventory(UIMakeTargetProcessWnd* w, int index)
    {
        mode.m_drag = SDragState();
        mode.m_drag.sourceKind = UIItemBaseWnd::SOURCE_INVENTORY;
        mode.m_drag.itemNumber = index;
        UIDragInfo record = DragRecord(w);
        w->OnDrop(10, 10, &record);
    }
};

} // namespace

TEST_F(ItemOfferLists, RepairAnswersTheChosenEntryWholeOrTheRefusalAndCloses)
{
    const struct
    {
        const char* what;
        int lines;
        int selected;
        int button;
        int answered; // -2: nothing sent; -1: the refusal; else the line whose entry goes
        bool closes;
    } cases[] = {
        {"OK on the second line", 2, 1, 179, 1, true},
        {"OK without a selection", 2, -1, 179, -2, false},
        {"OK on an empty list", 0, -1, 179, -1, true},
        {"Cancel", 2, 0, 180, -1, true},
    };
    const UIItemRepairWnd::RepairEntry entries[] = {Entry(7, 1201, 0xAA), Entry(9, 1301, 0x00)};
    for (const auto& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.sent.clear();
        auto* w = Make<UIItemRepairWnd>(WID_ITEM_REPAIR);
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < c.lines; ++i)
            w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(entries[i].data()));
        w->List()->m_selected = c.selected;
        w->SendMsg(nullptr, 6, c.button);
        const auto requests = mode.Requests();
        if (c.answered == -2)
        {
            EXPECT_TRUE(requests.empty()) << c.what;
        }
        else
        {
            ASSERT_EQ(requests.size(), 1U) << c.what;
            EXPECT_EQ(requests[0].msg, UIItemRepairWnd::kModeRepair) << c.what;
            if (c.answered == -1)
                EXPECT_EQ(requests[0].a, -1) << c.what;
            else
                EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(requests[0].a), entries[c.answered].data(), 24), 0)
                    << c.what;
        }
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Open(WID_ITEM_REPAIR), !c.closes) << c.what;
    }
}

TEST_F(ItemOfferLists, RepairListsTheNamesAndKeepsItsEntriesThroughAReplay)
{
    auto* w = Make<UIItemRepairWnd>(WID_ITEM_REPAIR);
    ASSERT_NE(w, nullptr);
    const auto first = Entry(7, 1201, 0x11), second = Entry(-3, 1301, 0x22);
    w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(first.data()));
    w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(second.data()));
    ASSERT_EQ(w->List()->LineCount(), 2);
    EXPECT_EQ(w->List()->m_lines[0], ItemOfferListParts::ItemName(1201));
    const std::vector<uint8_t> state = w->GetReplayState();
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* again = Make<UIItemRepairWnd>(WID_ITEM_REPAIR);
    ASSERT_NE(again, nullptr);
    again->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    ASSERT_EQ(again->Entries().size(), 2U);
    EXPECT_EQ(again->Entries()[1], second);
}

TEST_F(ItemOfferLists, ReplayStatesWithWrongSizesOrLengthsAreNotTakenBack)
{
    std::vector<uint8_t> shortEntry, pastTheEnd;
    AppendTaggedMarker(shortEntry, UIItemRepairWnd::kStateTag);
    const uint8_t bytes[23] = {5, 0, 1};
    AppendTaggedBlock(shortEntry, UIItemRepairWnd::kEntryTag, bytes, sizeof bytes);
    AppendTaggedMarker(shortEntry, UIItemRepairWnd::kStateTag + 1);
    pastTheEnd = UIItemRepairWnd().GetReplayState();
    AppendTaggedBlock(pastTheEnd, UIItemRepairWnd::kEntryTag, bytes, sizeof bytes);
    pastTheEnd.resize(pastTheEnd.size() - 5);
    pastTheEnd.erase(pastTheEnd.begin() + 6, pastTheEnd.begin() + 12); // the end marker goes
    std::vector<uint8_t> refineWrongSize;
    AppendTaggedMarker(refineWrongSize, UIWeaponRefineWnd::kStateTag);
    AppendTaggedBlock(refineWrongSize, UIWeaponRefineWnd::kEntryTag, bytes, 4);
    AppendTaggedMarker(refineWrongSize, UIWeaponRefineWnd::kStateTag + 1);
    auto* repair = Make<UIItemRepairWnd>(WID_ITEM_REPAIR);
    auto* refine = Make<UIWeaponRefineWnd>(WID_WEAPON_REFINE);
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(refine, nullptr);
    for (const auto* state : {&shortEntry, &pastTheEnd})
        repair->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state->data()), static_cast<intptr_t>(state->size()));
    refine->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(refineWrongSize.data()),
                    static_cast<intptr_t>(refineWrongSize.size()));
    EXPECT_TRUE(repair->Entries().empty());
    EXPECT_EQ(refine->List()->LineCount(), 0);
}

TEST_F(ItemOfferLists, WeaponRefineAnswersTheChosenIndex)
{
    auto* w = Make<UIWeaponRefineWnd>(WID_WEAPON_REFINE);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 31, 1201, 4);
    w->SendMsg(nullptr, 31, 1202, 11);
    w->List()->m_selected = 1;
    const std::vector<uint8_t> state = w->GetReplayState();
    w->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, UIWeaponRefineWnd::kModeRefine);
    EXPECT_EQ(mode.Requests()[0].a, 11);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_WEAPON_REFINE));
    mode.sent.clear();
    auto* again = Make<UIWeaponRefineWnd>(WID_WEAPON_REFINE);
    again->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    again->List()->m_selected = 0;
    again->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].a, 4);
}

TEST_F(ItemOfferLists, TheManufactureListMakesAtOnceForSomeJobsElseOpensTheManufactureWindow)
{
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 4054};
    auto* list = Make<UIMakeTargetListWnd>(WID_MAKE_TARGET_LIST);
    ASSERT_NE(list, nullptr);
    list->SendMsg(nullptr, 31, 1250);
    list->List()->m_selected = 0;
    list->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, UIMakeTargetListWnd::kModeMake);
    EXPECT_EQ(mode.Requests()[0].a, 1250);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_MAKE_TARGET_PROCESS));

    g_sessionMgr.m_jobId = 10;
    mode.sent.clear();
    list = Make<UIMakeTargetListWnd>(WID_MAKE_TARGET_LIST);
    list->Move(33, 44);
    list->SendMsg(nullptr, 31, 1250);
    list->List()->m_selected = 0;
    list->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    EXPECT_TRUE(mode.Requests().empty());
    auto* process = dynamic_cast<UIMakeTargetProcessWnd*>(g_windowMgr.GetWindow(WID_MAKE_TARGET_PROCESS));
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->Product(), 1250);
    EXPECT_EQ(process->m_x, 33);
    EXPECT_EQ(process->m_y, 44);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_MAKE_TARGET_LIST));

    list = Make<UIMakeTargetListWnd>(WID_MAKE_TARGET_LIST);
    list->SendMsg(nullptr, 31, 1250);
    list->SendMsg(nullptr, 6, ItemOfferListParts::kCancelId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].a, 0) << "the refusal";
}

TEST_F(ItemOfferLists, AdditiveSlotsTakeItem1000AlwaysAndOneOf994To997Once)
{
    const struct
    {
        const char* what;
        int product;
        std::vector<int> dropped; // item ids, one inventory stack each
        std::vector<int> slots;   // afterwards
    } cases[] = {
        {"1000 fills every slot", 1250, {1000, 1000, 1000}, {1000, 1000, 1000}},
        {"a second of 994-997 is refused", 1250, {994, 997, 1000}, {994, 1000, 0}},
        {"a fourth finds no slot", 1250, {1000, 995, 1000, 1000}, {1000, 995, 1000}},
        {"other items are refused", 1250, {501, 1000}, {1000, 0, 0}},
        {"products 994-1000 take nothing", 996, {1000}, {0, 0, 0}},
        {"product 1000 takes nothing", 1000, {1000}, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        Reset();
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* w = Make<UIMakeTargetProcessWnd>(WID_MAKE_TARGET_PROCESS);
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 40, c.product);
        int index = 2;
        for (int id : c.dropped)
        {
            Hold(index, id, 3, 5);
            DropFromInventory(w, index++);
            EXPECT_EQ(mode.m_drag.sourceKind, 0) << c.what << ": every drop ends the drag";
        }
        std::vector<int> slots;
        for (const ITEM_RECORD& slot : w->Slots())
            slots.push_back(slot.GetItemId());
        EXPECT_EQ(slots, c.slots) << c.what;
    }
}

TEST_F(ItemOfferLists, AdditivesLeaveTheInventoryAndComeBackOnCancel)
{
    Hold(2, 1000, 3, 5);
    auto* w = Make<UIMakeTargetProcessWnd>(WID_MAKE_TARGET_PROCESS);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 40, 1250);
    DropFromInventory(w, 2);
    DropFromInventory(w, 2);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).count, 3);
    EXPECT_EQ(w->Slots()[1].count, 1);
    // One dragged back onto the inventory returns; Cancel gives back the other.
    w->SendMsg(nullptr, 75, reinterpret_cast<intptr_t>("1000"));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).count, 4);
    EXPECT_EQ(w->Slots()[1].GetItemId(), 0) << "the last matching slot goes first";
    w->SendMsg(nullptr, 6, ItemOfferListParts::kCancelId);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).count, 5);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, UIMakeTargetProcessWnd::kModeMake);
    EXPECT_EQ(mode.Requests()[0].a, 0);
}

TEST_F(ItemOfferLists, TheSlotBandIsExclusiveAndOnlyForProductsWithAdditives)
{
    auto* w = Make<UIMakeTargetProcessWnd>(WID_MAKE_TARGET_PROCESS);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 40, 1250);
    const int h = w->m_height;
    const struct
    {
        int x, y, slot;
    } cases[] = {{4, h - 55, 0},  {34, h - 33, 0}, {35, h - 40, -1}, {36, h - 40, 1}, {98, h - 40, 2},
                 {99, h - 40, -1}, {20, h - 56, -1}, {20, h - 32, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(w->GetSlotItemAt(c.x, c.y), c.slot) << c.x << "," << c.y;
    w->SendMsg(nullptr, 40, 999);
    EXPECT_EQ(w->GetSlotItemAt(20, h - 40), -1);
}

TEST_F(ItemOfferLists, TheResultWindowOnlyEverSetsSuccess)
{
    auto* w = Make<UIMakeTargetResultWnd>(WID_MAKE_TARGET_RESULT);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_height, 120);
    w->SendMsg(nullptr, 40, 1250, 1);
    w->SendMsg(nullptr, 40, 1251, 0);
    EXPECT_TRUE(w->Succeeded());
    EXPECT_EQ(w->Product(), 1251);
    w->SendMsg(nullptr, 6, ItemOfferListParts::kOkId);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_MAKE_TARGET_RESULT));
}
