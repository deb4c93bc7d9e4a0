// The storage window and its companions over the session's storage list: categories with
// the costume rule, the sort choice and its stability, the loading notice, the drops with
// the guild refusals and the count dialog, the sub-windows' mask, the search, the replay
// blocks and the resize rules.
#include "windows/items/UIItemStoreWnd.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UITab.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/item/CItemInfoMgr.h"
#include "foundation/data/ItemRecordHooks.h"
#include "game/mode/SDragState.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/CItemInfoMgrAccess.h"
#include "tests/ui/FakeText.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/items/ItemStoreList.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/items/UIItemStoreFindWnd.h"
#include "windows/items/UIItemStoreSubWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class Storage : public ItemWindowFixture
{
protected:
    Storage()
    {
        // The item information marks one costume.
        CItemInfoMgr::CreateInstance();
        EXPECT_EQ(TestAccess<CItemInfoMgr>::LoadScript(*g_itemInfoMgr,
                                                       "AddItemIsCostume(19001, true)\n"
                                                       "function main() return true, 'good' end\n"),
                  "");
    }
    ~Storage() override
    {
        CItemInfoMgr::DestroyInstance();
        platform::KeyboardState::SetDown(platform::VK_MENU, false);
    }
    static ITEM_RECORD Keep(int index, int itemId, int type, const char* name, int count = 1)
    {
        ITEM_RECORD item;
        item.index = index;
        item.SetItemId(itemId);
        item.typeCode = type;
        item.count = count;
        item.identified = true;
        item.name = name;
        g_sessionMgr.AddStorageItem(item, false);
        return item;
    }
    UIItemStoreWnd* OpenStorage()
    {
        auto* w = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.MakeWindow(WID_ITEM_STORE));
        g_itemSession.storageListComplete = 1;
        return w;
    }
    // The storage window on a tab with that tab's sub-window open beside it.
    static UIItemStoreSubWnd* ShowTabAndSub(UIItemStoreWnd* w, int tab)
    {
        w->SendMsg(nullptr, 22, tab);
        w->TabBox(tab)->SetCheck(1);
        return dynamic_cast<UIItemStoreSubWnd*>(g_windowMgr.GetWindow(ItemStoreList::SubWindowId(tab)));
    }
    static std::vector<int> Indexes(const UIItemBaseWnd* w)
    {
        std::vector<int> out;
        for (const ITEM_RECORD& item : w->m_itemList)
            out.push_back(item.index);
        return out;
    }
    UIDragInfo record;
};

TEST_F(Storage, EachCategoryListsItsTypesAndCostumesOnlyTheirOwn)
{
    Keep(2, 501, 0, "Berry");
    Keep(3, 1201, 5, "Knife");
    Keep(4, 19001, 5, "Costume Knife"); // a costume weapon
    Keep(5, 910, 20, "Odd");             // no category takes type 20
    Keep(6, 4001, 6, "Card");
    Keep(7, 909, 3, "Stone");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 458);
    const std::vector<std::vector<int>> expected = {{2}, {}, {}, {3}, {4}, {}, {6}, {7}};
    for (int tab = 0; tab < 8; ++tab)
    {
        w->SendMsg(nullptr, 22, tab);
        EXPECT_EQ(Indexes(w), expected[static_cast<size_t>(tab)]) << "tab " << tab;
    }
}

// The category tabs stand upright left of the grid: a press on a tab's slice picks its
// category, and a press on the first item row reaches the window, not the strip.
TEST_F(Storage, TheTabsStandBesideTheGridAndPickTheirCategories)
{
    Keep(2, 501, 0, "Berry");
    Keep(6, 4001, 6, "Card");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    UITab* strip = w->TabStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_LE(strip->m_x + strip->m_width, UIItemBaseWnd::kGridX);
    EXPECT_GE(strip->m_y, UIItemBaseWnd::kGridY);

    // The first row's icon cell and name belong to the window.
    for (const int x : {UIItemBaseWnd::kGridX + 4, 120, 230})
        EXPECT_EQ(w->HitTest(w->m_x + x, w->m_y + UIItemBaseWnd::kGridY + 4), w) << "x " << x;

    struct Press
    {
        int y;        // window-relative
        int category; // picked by a press there
    };
    const Press presses[] = {{19, 0}, {46, 0}, {47, 1}, {18 + 29 * 6 + 14, 6}, {18 + 29 * 7 + 1, 7}, {252, 7}};
    for (const Press& p : presses)
    {
        UIWindow* hit = w->HitTest(w->m_x + 10, w->m_y + p.y);
        ASSERT_EQ(hit, strip) << "y " << p.y;
        hit->OnLBtnDown(10, p.y - strip->m_y);
        EXPECT_EQ(w->Category(), p.category) << "y " << p.y;
    }
    w->SendMsg(nullptr, 22, 6);
    EXPECT_EQ(Indexes(w), std::vector<int>{6});
    // Below the strip the left column is the window's own again.
    EXPECT_EQ(w->HitTest(w->m_x + 10, w->m_y + 18 + UIItemStoreWnd::kTabStripHeight), w);
}

TEST_F(Storage, SortingIsStableAndDescendingReversesEqualNames)
{
    Keep(2, 909, 3, "Beta");
    Keep(3, 910, 3, "Alpha");
    Keep(4, 911, 3, "Beta");
    Keep(5, 912, 3, "Alphabet");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 22, 7);
    EXPECT_EQ(Indexes(w), (std::vector<int>{2, 3, 4, 5}));
    UIWindow* combo = nullptr;
    for (UIWindow* child : w->m_children)
        if (child->m_x == 214 && child->m_width == 62)
            combo = child;
    ASSERT_NE(combo, nullptr);
    w->SendMsg(combo, 39, 1);
    EXPECT_EQ(Indexes(w), (std::vector<int>{3, 5, 2, 4}));
    w->SendMsg(combo, 39, 2);
    EXPECT_EQ(Indexes(w), (std::vector<int>{4, 2, 5, 3}));
    EXPECT_EQ(g_itemSession.storageSort[2], 1);
    w->SendMsg(combo, 39, 0);
    EXPECT_EQ(Indexes(w), (std::vector<int>{2, 3, 4, 5}));
    // Only the combo box chooses.
    w->SendMsg(nullptr, 39, 1);
    EXPECT_EQ(g_itemSession.storageSort[0], 1);
}

TEST_F(Storage, ShowsTheLoadingNoticeUntilTheListHasEnded)
{
    g_itemSession.storageListComplete = 1;
    auto* w = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.MakeWindow(WID_ITEM_STORE));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Loaded());
    g_itemSession.storageListComplete = 1;
    EXPECT_TRUE(w->Loaded());
}

TEST_F(Storage, TheServersStorageListsNameTheStorageOnTheTitleLabel)
{
    const auto arrive = [this](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    };
    const auto titled = [](uint16_t id, const std::string& title) {
        return PacketWriter(id).LengthField().Text(title, 24).Done();
    };
    const auto framedStart = [](uint8_t kind, const std::string& title) {
        const std::vector<uint8_t> bytes(title.begin(), title.end());
        return PacketWriter(0x0B08).LengthField().U8(kind).Bytes(bytes).Done();
    };
    const auto shown = [] {
        auto* w = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE));
        return w && w->TitleLabel() ? w->TitleLabel()->m_fullText : std::string("(no window)");
    };

    // The framed list's start opens the window with its title.
    arrive(framedStart(2, "Vault of Tern"));
    EXPECT_EQ(shown(), "Vault of Tern");
    // An empty title, a start of more than 24 title bytes and an untitled list leave it.
    arrive(framedStart(3, ""));
    arrive(framedStart(2, std::string(25, 'x')));
    arrive(PacketWriter(0x0904).LengthField().Done());
    EXPECT_EQ(shown(), "Vault of Tern");
    arrive(titled(0x0975, ""));
    EXPECT_EQ(shown(), "Vault of Tern") << "a title starting with a 0 byte";

    // Every titled list form names it, also when the window opens with the list.
    for (const uint16_t id : {uint16_t{0x0975}, uint16_t{0x0995}, uint16_t{0x0976}, uint16_t{0x0996},
                              uint16_t{0x0A10}, uint16_t{0x09D2}, uint16_t{0x09D3}, uint16_t{0x0A11}})
    {
        g_windowMgr.DeleteWindow(WID_ITEM_STORE);
        g_windowMgr.ProcessInput();
        const std::string title = "Shelf " + std::to_string(id);
        arrive(titled(id, title));
        EXPECT_EQ(shown(), title) << std::hex << id;
    }
    // A title of all 24 bytes is taken whole.
    arrive(titled(0x0A11, std::string(24, 'k')));
    EXPECT_EQ(shown(), std::string(24, 'k'));
}

TEST_F(Storage, AStorageListOfOnePacketShowsItsItemsInPlaceOfTheLoadingNotice)
{
    // These lists come whole in one packet and no list end follows them.
    for (const uint16_t id : {uint16_t{0x00A5}, uint16_t{0x01F0}, uint16_t{0x02EA}, uint16_t{0x0904},
                              uint16_t{0x0975}, uint16_t{0x0995}, uint16_t{0x00A6}, uint16_t{0x0296},
                              uint16_t{0x02D1}, uint16_t{0x0905}, uint16_t{0x0976}, uint16_t{0x0996},
                              uint16_t{0x0A10}})
    {
        g_windowMgr.DeleteWindow(WID_ITEM_STORE);
        g_windowMgr.ProcessInput();
        const bool titled = id == 0x0975 || id == 0x0995 || id == 0x0976 || id == 0x0996 || id == 0x0A10;
        PacketWriter list(id);
        list.LengthField();
        if (titled)
            list.Text("Shelf", 24);
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(list.Done())));
        auto* w = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE));
        ASSERT_NE(w, nullptr) << std::hex << id;
        EXPECT_TRUE(w->Loaded()) << std::hex << id;
    }
}

TEST_F(Storage, AStackOfSevenAsksTheCountAndMovesNoMoreThanItHolds)
{
    const ITEM_RECORD stones = Hold(4, 909, 3, 7);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    mode.StartItemDrag(1, stones, 7, -1);
    record = DragRecord(w);
    w->OnDrop(60, 60, &record);
    auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_width, 182);
    EXPECT_EQ(count->m_height, 46);
    EXPECT_EQ(count->Purpose(), UIItemDropCntWnd::INTO_STORAGE);
    count->AmountEdit()->SetText("25");
    count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 55);
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[0].b, 7);
}

TEST_F(Storage, TheGuildStorageRefusesWithoutEndingTheDrag)
{
    const ITEM_RECORD stone = Hold(4, 909, 3, 1);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    g_itemSession.guildStorageOpen = 1;
    struct Case
    {
        int permission, busy;
        bool refused;
    } cases[] = {{1, 1, true}, {0, 0, true}, {1, 0, false}};
    for (const Case& c : cases)
    {
        mode.sent.clear();
        g_itemSession.guildStoragePermission = c.permission;
        g_itemSession.guildStorageBusy = c.busy;
        mode.StartItemDrag(1, stone, 1, -1);
        record = DragRecord(w);
        w->OnDrop(60, 60, &record);
        EXPECT_EQ(mode.Requests().empty(), c.refused) << c.permission << c.busy;
        EXPECT_EQ(mode.m_drag.sourceKind != 0, c.refused);
    }
}

TEST_F(Storage, OtherSourcesAndTradesEndTheDragWithoutARequest)
{
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    mode.ClearDragState();
    mode.m_drag.sourceKind = 3;
    mode.m_drag.count = 1;
    record = DragRecord(w);
    w->OnDrop(60, 60, &record);
    EXPECT_TRUE(mode.Requests().empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Storage, AltRightClickTakesAnItemOutOnceUntilAnswered)
{
    Keep(2, 909, 3, "Stone", 4);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 22, 7);
    UIManagerFixture::Open(WID_ITEM, 0, 120);
    mode.m_items.itemMovedFlag = 1;
    platform::KeyboardState::SetDown(platform::VK_MENU, true);
    w->OnRBtnDown(50, 25);
    w->OnRBtnDown(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 56);
    EXPECT_EQ(mode.Requests()[0].a, 2);
    EXPECT_EQ(mode.Requests()[0].b, 4);
}

// A game that has just begun has no move in flight: the first quick move goes out.
TEST_F(Storage, TheFirstQuickMoveOfAFreshGameGoesOut)
{
    Keep(2, 909, 3, "Stone", 4);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 22, 7);
    UIManagerFixture::Open(WID_ITEM, 0, 120);
    platform::KeyboardState::SetDown(platform::VK_MENU, true);
    w->OnRBtnDown(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 56);
    EXPECT_EQ(mode.Requests()[0].a, 2);
}

TEST_F(Storage, AnItemWhoseMoveIsUnansweredStartsNoDragUntilTheServerTakesIt)
{
    Keep(2, 909, 3, "Stone", 4);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    UIItemStoreSubWnd* sub = ShowTabAndSub(w, 7);
    ASSERT_NE(sub, nullptr);
    // The game mode's own handling of the quick move marks the entry it asks for.
    mode.CGameMode::SendMsg(56, 2, 1, 0, 0);
    for (UIItemStoreListWnd* list : {static_cast<UIItemStoreListWnd*>(w), static_cast<UIItemStoreListWnd*>(sub)})
    {
        list->OnLBtnDown(list == w ? 50 : 30, 25);
        EXPECT_EQ(mode.m_drag.sourceKind, 0) << (list == w ? "storage" : "sub-window");
    }
    // The server takes one out: the three left can be dragged again.
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x00F6).U16(2).U32(1).Done())));
    for (UIItemStoreListWnd* list : {static_cast<UIItemStoreListWnd*>(w), static_cast<UIItemStoreListWnd*>(sub)})
    {
        mode.ClearDragState();
        list->OnLBtnDown(list == w ? 50 : 30, 25);
        EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_STORAGE) << (list == w ? "storage" : "sub-window");
        EXPECT_EQ(mode.m_drag.count, 3);
    }
}

TEST_F(Storage, TheCompanionsHitTheColumnTenPixelsRightOfTheirCells)
{
    Keep(2, 909, 3, "Stone", 4);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    UIItemStoreSubWnd* sub = ShowTabAndSub(w, 7);
    ASSERT_NE(sub, nullptr);
    const struct
    {
        int x;
        bool hit;
    } cases[] = {{19, false}, {20, true}, {51, true}, {52, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(sub->GetListItemAtPoint(c.x, 25).index != 0, c.hit) << c.x;
        mode.ClearDragState();
        sub->OnLBtnDown(c.x, 25);
        EXPECT_EQ(mode.m_drag.sourceKind != 0, c.hit) << c.x;
    }
    // The storage window's own column is its drawn cell from x = 40.
    EXPECT_EQ(w->GetListItemAtPoint(39, 25).index, 0);
    EXPECT_EQ(w->GetListItemAtPoint(40, 25).index, 2);
    EXPECT_EQ(w->GetListItemAtPoint(71, 25).index, 2);
    EXPECT_EQ(w->GetListItemAtPoint(72, 25).index, 0);
}

TEST_F(Storage, ARowsNameIsComposedWithTheMakerInItsOwnColour)
{
    const ScopedRestore<ItemRecordHooks> saved(g_itemRecordHooks);
    g_itemRecordHooks.itemName = [](int id, bool) -> const char* { return id == 1201 ? "Sword" : nullptr; };
    g_itemRecordHooks.playerName = [](int charId) { return charId == 70000 ? std::string("Maker") : std::string(); };
    ITEM_RECORD made;
    made.index = 3;
    made.SetItemId(1201);
    made.typeCode = 5;
    made.count = 1;
    made.identified = true;
    made.cards = {254, 0, 70000 & 0xFFFF, 70000 >> 16};
    g_sessionMgr.AddStorageItem(made, false);
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    UIItemStoreSubWnd* sub = ShowTabAndSub(w, 3);
    ASSERT_NE(sub, nullptr);
    // Wide enough for the whole name.
    sub->SendMsg(nullptr, 14, 7, 300, 145);
    for (UIItemStoreListWnd* list : {static_cast<UIItemStoreListWnd*>(w), static_cast<UIItemStoreListWnd*>(sub)})
    {
        SCOPED_TRACE(list->m_id);
        FakeText text;
        list->OnDraw();
        const TextDraw* maker = nullptr;
        const TextDraw* sword = nullptr;
        for (const TextDraw& d : text.draws)
        {
            if (d.text == "Maker")
                maker = &d;
            if (d.text == "Sword")
                sword = &d;
        }
        ASSERT_NE(maker, nullptr);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(maker->y, UIItemBaseWnd::kGridY + 12);
        EXPECT_EQ(maker->x, list == w ? 80 : 50);
        EXPECT_NE(maker->colour, sword->colour);
    }
}

TEST_F(Storage, TheGripChangesTheHeightInWholeRowsWithinItsLimits)
{
    struct Case
    {
        int screenHeight, asked, height;
    } cases[] = {{1000, 470, 458}, {1000, 500, 490}, {1000, 100, 458}, {600, 500, 458}, {600, 1000, 458}};
    for (const Case& c : cases)
    {
        g_windowMgr.SetScreenSize(800, c.screenHeight);
        UIItemStoreWnd* w = OpenStorage();
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 14, 3, 280, c.asked);
        EXPECT_EQ(w->m_height, c.height) << c.screenHeight << " " << c.asked;
        EXPECT_EQ(w->m_width, 280);
        EXPECT_EQ(w->m_visibleRows, (c.height - 74) / 32);
        w->SendMsg(nullptr, 14, 7, 280, 1000); // the corner is not this window's grip
        EXPECT_EQ(w->m_height, c.height);
    }
}

TEST_F(Storage, TheOpenSubWindowsComeBackWithTheWindow)
{
    // The saved record's default place fits a screen this high; on a lower one the record
    // goes back to its defaults, the mask with it.
    g_windowMgr.SetScreenSize(1024, 768);
    Keep(2, 501, 0, "Berry");
    Keep(3, 4001, 6, "Card");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    for (int tab : {0, 6})
        w->TabBox(tab)->SetCheck(1);
    auto* consumables = dynamic_cast<UIItemStoreSubWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB1));
    ASSERT_NE(consumables, nullptr);
    EXPECT_EQ(consumables->m_width, 140);
    EXPECT_EQ(consumables->m_height, 145);
    EXPECT_EQ(Indexes(consumables), (std::vector<int>{2}));
    ASSERT_NE(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB7), nullptr);
    const UIRectInfo& info = g_windowMgr.Layout(LAYOUT_ITEM_STORE);
    EXPECT_EQ(info.extras[0], (1 << 0) | (1 << 6));

    // Closing keeps the mask, and a new storage window reopens the same two.
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kCloseId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB1), nullptr);
    EXPECT_EQ(info.extras[0], (1 << 0) | (1 << 6));
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 57);
    g_windowMgr.DeleteWindow(WID_ITEM_STORE);
    g_windowMgr.ProcessInput();
    UIItemStoreWnd* again = OpenStorage();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB1), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB7), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB2), nullptr);

    // Unchecking a box closes its window and clears its bit.
    again->TabBox(6)->SetCheck(0);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB7), nullptr);
    EXPECT_EQ(info.extras[0], 1 << 0);
}

TEST_F(Storage, TheSearchListsNamesHoldingTheTextCaseSensitively)
{
    Keep(2, 501, 0, "+4 Blue Berry");
    Keep(3, 1201, 5, "Knife");
    Keep(4, 909, 3, "blue stone");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_STORE_FIND), nullptr) << "an empty field opens nothing";
    w->SearchEdit()->SetText("Blue");
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    auto* find = dynamic_cast<UIItemStoreFindWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE_FIND));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(Indexes(find), (std::vector<int>{2}));
    EXPECT_TRUE(w->SearchEdit()->GetText().empty());
    w->SearchEdit()->SetText("+4");
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    EXPECT_EQ(Indexes(find), (std::vector<int>{2}));
    w->SearchEdit()->SetText("Nothing");
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    EXPECT_TRUE(find->m_itemList.empty());
    // Nothing is dropped on the search.
    mode.StartItemDrag(1, Hold(5, 909, 3, 1), 1, -1);
    record = DragRecord(find);
    find->OnDrop(30, 30, &record);
    EXPECT_TRUE(mode.Requests().empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Storage, SubWindowsResizeByTheirOwnRule)
{
    struct Case
    {
        int w, h, width, height;
    } cases[] = {{1000, 1000, 300, 305}, {0, 0, 140, 145}, {140, 191, 140, 145}, {140, 192, 140, 177},
                 {171, 209, 140, 177}, {172, 241, 172, 209}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIItemStoreSubWnd::SnapWidth(c.w), c.width) << c.w;
        EXPECT_EQ(UIItemStoreSubWnd::SnapHeight(c.h), c.height) << c.h;
    }
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->TabBox(0)->SetCheck(1);
    auto* sub = dynamic_cast<UIItemStoreSubWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE_SUB1));
    ASSERT_NE(sub, nullptr);
    sub->SendMsg(nullptr, 14, 7, 1000, 1000);
    EXPECT_EQ(sub->m_width, 300);
    EXPECT_EQ(sub->m_height, 305);
    EXPECT_EQ(sub->m_visibleRows, 8);
    EXPECT_EQ(sub->m_columns, 1);
}

TEST_F(Storage, ReplayBlocksAreReadOnlyWithinTheirBytes)
{
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    const std::vector<uint8_t> state = w->GetReplayState();
    ASSERT_EQ(state, (std::vector<uint8_t>{0xA4, 0x51, 0, 0, 0, 0, 0xA5, 0x51, 0, 0, 0, 0}));
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool accepted;
    } cases[] = {
        {"own state", state, true},
        {"a skipped block first", {0xA4, 0x51, 0, 0, 0, 0, 0x10, 0x00, 2, 0, 0, 0, 7, 7, 0xA5, 0x51, 0, 0, 0, 0}, true},
        {"header cut short", {0xA4, 0x51, 0, 0, 0, 0, 0xA5, 0x51, 0}, false},
        {"data past the end", {0xA4, 0x51, 0, 0, 0, 0, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1}, false},
        {"another window's tag", {0x5C, 0x50, 0, 0, 0, 0}, false},
        {"too short", {0xA4}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->RestoreState(c.bytes.data(), c.bytes.size()), c.accepted) << c.what;
}

} // namespace

TEST_F(Storage, ASearchClosedByEscapeLeavesTheSortChoiceWorking)
{
    Keep(2, 909, 3, "Beta stone");
    Keep(3, 910, 3, "Alpha stone");
    UIItemStoreWnd* w = OpenStorage();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 22, 7);
    w->SearchEdit()->SetText("stone");
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    ASSERT_NE(g_windowMgr.GetWindow(WID_ITEM_STORE_FIND), nullptr);
    // Escape closes the newest window, the search, without its close button.
    g_windowMgr.OnKeyDown(27, 1, true);
    g_windowMgr.ProcessInput();
    ASSERT_EQ(g_windowMgr.GetWindow(WID_ITEM_STORE_FIND), nullptr);
    UIWindow* combo = nullptr;
    for (UIWindow* child : w->m_children)
        if (child->m_x == 214 && child->m_width == 62)
            combo = child;
    ASSERT_NE(combo, nullptr);
    w->SendMsg(combo, 39, 1);
    EXPECT_EQ(Indexes(w), (std::vector<int>{3, 2}));
    // A new search opens the window again, in the new order, and follows the next choice.
    w->SearchEdit()->SetText("stone");
    w->SendMsg(nullptr, 6, UIItemStoreWnd::kSearchId);
    auto* find = dynamic_cast<UIItemStoreFindWnd*>(g_windowMgr.GetWindow(WID_ITEM_STORE_FIND));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(Indexes(find), (std::vector<int>{3, 2}));
    w->SendMsg(combo, 39, 2);
    EXPECT_EQ(Indexes(find), (std::vector<int>{2, 3}));

    // The same for a sub-window closed by Escape: its box is unticked and the sort goes on.
    g_windowMgr.DeleteWindow(WID_ITEM_STORE_FIND);
    g_windowMgr.ProcessInput();
    w->TabBox(7)->SetCheck(1);
    ASSERT_NE(g_windowMgr.GetWindow(ItemStoreList::SubWindowId(7)), nullptr);
    g_windowMgr.OnKeyDown(27, 1, true);
    g_windowMgr.ProcessInput();
    ASSERT_EQ(g_windowMgr.GetWindow(ItemStoreList::SubWindowId(7)), nullptr);
    EXPECT_EQ(w->TabBox(7)->GetCheck(), 0);
    w->SendMsg(combo, 39, 1);
    EXPECT_EQ(Indexes(w), (std::vector<int>{3, 2}));
}
