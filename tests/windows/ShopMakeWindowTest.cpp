// The shop set-up windows and their partner lists: what the offer opens, how items come in
// from the partner list and go back, the live price formatting and the questions on
// leaving a price, the buying store's limit, the price shift when an entry goes, OK and
// Cancel with what they ask of the game mode, the stall's cell choice and the replay
// blocks.
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/data/ItemRecordHooks.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIMerchantShopMakeWndAccess.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/ShopWindowFixture.h"
#include "windows/items/ItemReplayBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using ShopMakeWindow = ShopWindowFixture;

TEST_F(ShopMakeWindow, TheOfferOpensTheVendingFormWithReadOnlyPricesAndTheCartBesideIt)
{
    InCart(2, 501, 10);
    InCart(3, 502, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->m_width, 400);
    EXPECT_EQ(make->m_height, 260);
    EXPECT_EQ(make->SlotCount(), 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make));
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_NE(make->PriceEdit(i), nullptr);
        EXPECT_EQ(make->PriceEdit(i)->GetText(), "0");
        EXPECT_EQ(make->PriceEdit(i)->m_readOnly, 1);
    }
    EXPECT_EQ(make->PriceEdit(5), nullptr);
    ASSERT_NE(make->ConfirmBox(), nullptr);
    EXPECT_EQ(make->ConfirmBox()->GetCheck(), 1);
    ASSERT_NE(TestAccess<UIMerchantShopMakeWnd>::ImportButton(make), nullptr);
    UIMerchantMirrorItemWnd* mirror = Mirror();
    ASSERT_NE(mirror, nullptr);
    ASSERT_EQ(mirror->m_itemList.size(), 2u);
    EXPECT_EQ(mirror->m_itemList[0].index, 2);
    EXPECT_EQ(mirror->DragKind(), UIItemBaseWnd::SOURCE_VENDING_MIRROR);

    // Closing the set-up takes its partner list with it.
    g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM), nullptr);
}

TEST_F(ShopMakeWindow, TheSlotCountIsHeldToTheFormsInputs)
{
    UIMerchantShopMakeWnd* make = Open(20);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->SlotCount(), 13);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    make = Open(9, true);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->SlotCount(), 5);
    EXPECT_EQ(make->m_width, 360);
    EXPECT_EQ(make->m_height, 289);
    EXPECT_EQ(make->PriceEdit(0)->m_readOnly, 0);
    ASSERT_NE(make->CountEdit(4), nullptr);
    EXPECT_NE(TestAccess<UIMerchantShopMakeWnd>::LimitEdit(make), nullptr);
    EXPECT_NE(Mirror(WID_BUYING_STORE_MIRROR_ITEM), nullptr);
}

TEST_F(ShopMakeWindow, AnItemComesInFromTheCartListAndTheSameItemStopsAt30000)
{
    InCart(2, 501, 30000);
    UIMerchantShopMakeWnd* make = Open(5);
    ASSERT_NE(make, nullptr);
    Drop(make, 2, 10000);
    ASSERT_EQ(g_sessionMgr.m_shopMakeItems.size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 10000);
    EXPECT_EQ(make->m_itemList.size(), 1u);
    EXPECT_EQ(Mirror()->m_itemList.front().count, 20000);
    EXPECT_EQ(make->PriceEdit(0)->m_readOnly, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), make->PriceEdit(0));
    NumberedMsgStrings::TakeLines();

    Drop(make, 2, 25000);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 30000);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m1705 30000"});
    EXPECT_TRUE(Mirror()->m_itemList.empty());
    // Nothing is left to add once the index holds 30000.
    g_sessionMgr.AddMirrorItem(HeldItemRecord(2, 501, 3, 5), 0, true);
    Drop(make, 2, 5);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 30000);
}

TEST_F(ShopMakeWindow, AFullListTakesOnlyMoreOfWhatItListsAndAnAmountAsksTheCount)
{
    for (int i = 0; i < 4; ++i)
        InCart(2 + i, 501 + i, 3);
    UIMerchantShopMakeWnd* make = Open(3);
    for (int i = 0; i < 3; ++i)
        Drop(make, 2 + i, 1);
    ASSERT_EQ(g_sessionMgr.m_shopMakeItems.size(), 3u);
    Drop(make, 5, 1);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.size(), 3u);
    Drop(make, 2, 2);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 3);

    // A drop of more than one piece asks for the amount; other sources only end the drag.
    ItemWindowClasses itemClasses;
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_VENDING_MIRROR, HeldItemRecord(5, 504, 3, 3), 3, -1);
    make->OnDrop(10, 60, nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT), nullptr);
    g_windowMgr.DeleteWindow(WID_ITEM_DROP_CNT);
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_INVENTORY, HeldItemRecord(9, 504, 3, 1), 1, -1);
    make->OnDrop(10, 60, nullptr);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.size(), 3u);
}

TEST_F(ShopMakeWindow, TypingAPriceShowsItsThousandsAndTheCeilingIsOffered)
{
    InCart(2, 501, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 1);
    TypePrice(make, 0, "12345678");
    EXPECT_EQ(make->PriceEdit(0)->GetText(), "12,345,678");
    // Formatted text is not formatted again.
    make->OnProcess();
    EXPECT_EQ(make->PriceEdit(0)->GetText(), "12,345,678");

    const struct
    {
        const char* typed;
        int answer;
        const char* shown;
    } cases[] = {
        {"1,500,000,000", 182, "1,000,000,000"},
        {"1,500,000,000", 183, "12,345,678"},
        {"12a", 182, "12,345,678"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        mode.answers = {c.answer};
        mode.next = 0;
        make->PriceEdit(0)->SetText("12,345,678");
        make->OnProcess();
        make->PriceEdit(0)->SetText(c.typed);
        make->OnProcess();
        EXPECT_EQ(make->PriceEdit(0)->GetText(), c.shown);
    }
}

TEST_F(ShopMakeWindow, LeavingAHighPriceAsksTheComposedQuestion)
{
    const struct
    {
        int64_t value;
        const char* asked;
    } cases[] = {
        {12345678, "m2473 Namem2477 1m2478"},
        {250000000, "m2473 Namem2475 2m2477 5m2478"},
        {300000000, "m2473 Namem2475 3m2478"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIMerchantShopMakeWnd::HighPriceQuestion("Name", c.value), c.asked) << c.value;

    InCart(2, 501, 1);
    InCart(3, 502, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 1);
    Drop(make, 3, 1);
    TypePrice(make, 0, "12345678");
    mode.answers = {183};
    g_windowMgr.SetFocusEdit(make->PriceEdit(1));
    make->OnProcess();
    ASSERT_EQ(mode.asked.size(), 1u);
    EXPECT_EQ(mode.asked[0].rfind("m2473", 0), 0u);
    EXPECT_EQ(make->PriceEdit(0)->GetText(), "0");
    EXPECT_EQ(make->SelectedSlot(), 0);

    // With the check box off nothing is asked on leaving.
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kConfirmBoxId);
    EXPECT_EQ(g_itemSession.highPriceConfirm, 0);
    TypePrice(make, 0, "50000000");
    g_windowMgr.SetFocusEdit(make->PriceEdit(1));
    make->OnProcess();
    EXPECT_EQ(mode.asked.size(), 1u);
    EXPECT_EQ(make->SelectedSlot(), 1);
}

TEST_F(ShopMakeWindow, TheHighPriceQuestionNamesTheItemWithoutItsRefineLevel)
{
    const ScopedRestore<ItemRecordHooks> saved(g_itemRecordHooks);
    g_itemRecordHooks.itemName = [](int id, bool) -> const char* { return id == 1201 ? "Sword" : nullptr; };
    ITEM_RECORD sword = HeldItemRecord(2, 1201, 5, 1);
    sword.refineLevel = 7;
    g_sessionMgr.AddCartItem(sword);
    InCart(3, 502, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 1);
    Drop(make, 3, 1);
    EXPECT_EQ(CSessionMgr::GetItemDisplayName(sword).rfind("+7", 0), 0u) << "the row shows the refine level";
    TypePrice(make, 0, "12345678");
    mode.answers = {182};
    g_windowMgr.SetFocusEdit(make->PriceEdit(1));
    make->OnProcess();
    ASSERT_EQ(mode.asked.size(), 1u);
    EXPECT_EQ(mode.asked[0], "m2473 Swordm2477 1m2478");
}

TEST_F(ShopMakeWindow, TheBuyingStoresLimitIsTheCostWithTax)
{
    EXPECT_EQ(UIMerchantShopMakeWnd::LimitFor({{20000000, 10}, {1000, 5}}), 210005000);
    EXPECT_EQ(UIMerchantShopMakeWnd::Tax(10000000), 0);
    EXPECT_EQ(UIMerchantShopMakeWnd::Tax(20000000), 1000000);

    g_sessionMgr.m_mirrorItemIds = {601, 602};
    g_sessionMgr.AddInventoryItem(HeldItemRecord(4, 601, 3, 1), false);
    g_sessionMgr.AddInventoryItem(HeldItemRecord(5, 602, 3, 1), false);
    UIMerchantShopMakeWnd* make = Open(5, true);
    ASSERT_EQ(Mirror(WID_BUYING_STORE_MIRROR_ITEM)->m_itemList.size(), 2u);
    Drop(make, 4, 1, UIItemBaseWnd::SOURCE_BUYING_MIRROR);
    Drop(make, 5, 1, UIItemBaseWnd::SOURCE_BUYING_MIRROR);
    ASSERT_EQ(make->m_itemList.size(), 2u);
    make->PriceEdit(0)->SetText("20,000,000");
    make->CountEdit(0)->SetText("10");
    make->PriceEdit(1)->SetText("1000");
    make->CountEdit(1)->SetText("5");
    TestAccess<UIMerchantShopMakeWnd>::LimitEdit(make)->SetText("7");
    make->OnProcess();
    EXPECT_EQ(TestAccess<UIMerchantShopMakeWnd>::LimitEdit(make)->GetText(), "210005000");
    g_sessionMgr.m_mirrorItemIds.clear();
}

TEST_F(ShopMakeWindow, TheBuyListNamesEachItemPlainlyAndCapsItsPriceAndAmount)
{
    // The buy list names the item by its plain name, whatever the sample in the bag shows.
    ScopedRestore<std::function<const char*(int, bool)>> names{
        g_itemRecordHooks.itemName, [](int, bool identified) { return identified ? "Plain Stone" : "Dull Stone"; }};
    g_sessionMgr.m_mirrorItemIds = {601};
    ITEM_RECORD sample = HeldItemRecord(4, 601, 3, 1);
    sample.identified = false;
    g_sessionMgr.AddInventoryItem(sample, false);
    UIMerchantShopMakeWnd* make = Open(5, true);
    Drop(make, 4, 1, UIItemBaseWnd::SOURCE_BUYING_MIRROR);
    ASSERT_EQ(make->m_itemList.size(), 1u);
    make->PriceEdit(0)->SetText("100,000,000");
    make->CountEdit(0)->SetText("12345");
    NumberedMsgStrings::TakeLines();
    make->PrintBuyList();
    const std::vector<std::string> lines = NumberedMsgStrings::TakeLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "======================  BUY LIST  ======================");
    EXPECT_EQ(lines[1], "m1732 Plain Stone|99,990,000|9,999");
    EXPECT_EQ(lines[2], "Commission : 1 EA = 4,999,500 Vodo");
    g_sessionMgr.m_mirrorItemIds.clear();
}

TEST_F(ShopMakeWindow, RemovingAnEntryMovesTheLaterPricesUpWithTheirItems)
{
    for (int i = 0; i < 3; ++i)
        InCart(2 + i, 501 + i, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    for (int i = 0; i < 3; ++i)
        Drop(make, 2 + i, 1);
    make->PriceEdit(0)->SetText("100");
    make->PriceEdit(1)->SetText("200");
    make->PriceEdit(2)->SetText("300");
    g_sessionMgr.RemoveShopMakeItem(HeldItemRecord(3, 502, 3, 1), false);
    ASSERT_EQ(make->m_itemList.size(), 2u);
    EXPECT_EQ(make->PriceEdit(0)->GetText(), "100");
    EXPECT_EQ(make->PriceEdit(1)->GetText(), "300");
    EXPECT_EQ(make->PriceEdit(2)->GetText(), "0");
    EXPECT_EQ(make->PriceEdit(2)->m_readOnly, 1);

    // The last entry's removal resets its price and moves the focus one input up.
    g_sessionMgr.RemoveShopMakeItem(HeldItemRecord(4, 503, 3, 1), false);
    EXPECT_EQ(make->PriceEdit(1)->GetText(), "0");
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), make->PriceEdit(0));
    g_sessionMgr.RemoveShopMakeItem(HeldItemRecord(2, 501, 3, 1), false);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make));
}

TEST_F(ShopMakeWindow, AFifthEntryGrowsTheWindowByARowAndTheButtonsFollow)
{
    for (int i = 0; i < 6; ++i)
        InCart(2 + i, 501 + i, 1);
    UIMerchantShopMakeWnd* make = Open(13);
    for (int i = 0; i < 3; ++i)
        Drop(make, 2 + i, 1);
    EXPECT_EQ(make->m_height, 260);
    Drop(make, 5, 1);
    EXPECT_EQ(make->m_height, 260);
    Drop(make, 6, 1);
    EXPECT_EQ(make->m_height, 302);
    EXPECT_EQ(make->ConfirmBox()->m_y, 282);
}

TEST_F(ShopMakeWindow, OkAsksTheGameModeForTheVendingRequestWithThePrices)
{
    InCart(2, 501, 4);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 4);
    TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText("Stall");
    TypePrice(make, 0, "2500");
    mode.sent.clear();
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1u);
    EXPECT_EQ(mode.Requests()[0].msg, 82);
    EXPECT_EQ(mode.Requests()[0].b, 1);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().price, 2500);
    // The window stays until the server answers.
    EXPECT_NE(g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE), nullptr);
}

TEST_F(ShopMakeWindow, OkRefusesWhatItMayNotOpen)
{
    const struct
    {
        const char* what;
        const char* title;
        const char* price;
        bool identified;
        bool empty;
        std::vector<std::string> asked;
    } cases[] = {
        {"an empty list", "Stall", "0", true, true, {"m2494"}},
        {"an unidentified item", "Stall", "10", false, false, {"m603"}},
        {"no title", "", "10", true, false, {"m225"}},
        {"a free item refused", "Stall", "0", true, false, {"m604"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.ClearCart();
        InCart(2, 501, 1, c.identified);
        UIMerchantShopMakeWnd* make = Open(5);
        if (!c.empty)
            Drop(make, 2, 1);
        TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText(c.title);
        make->PriceEdit(0)->SetText(c.price);
        mode.sent.clear();
        mode.asked.clear();
        mode.answers = {183};
        mode.next = 0;
        make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kOkId);
        EXPECT_EQ(mode.asked, c.asked);
        EXPECT_TRUE(mode.Requests().empty());
    }
}

TEST_F(ShopMakeWindow, APriceOverTheCeilingIsHeldThereNotWrapped)
{
    InCart(2, 501, 1);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 1);
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kConfirmBoxId);
    TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText("Stall");
    make->PriceEdit(0)->SetText("5000000000");
    mode.answers = {182};
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kOkId);
    EXPECT_EQ(mode.asked, std::vector<std::string>{"m2467"});
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().price, 2147483647);
}

TEST_F(ShopMakeWindow, OkWithAChatRoomOpenClosesTheFormsOwnWindow)
{
    UIWindowFactory::Register(28, [](const UIWindowIdRow&) -> UIWindow* { return new UIFrameWnd; });
    for (bool buying : {false, true})
    {
        SCOPED_TRACE(buying);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.MakeWindow(28);
        UIMerchantShopMakeWnd* make = Open(3, buying);
        mode.sent.clear();
        mode.answers = {179};
        mode.next = 0;
        make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kOkId);
        EXPECT_EQ(g_windowMgr.GetWindow(buying ? WID_BUYING_STORE_MAKE : WID_MERCHANT_SHOP_MAKE), nullptr);
        EXPECT_EQ(ModeMsgs(), std::vector<int>{buying ? 271 : 82});
    }
    TestAccess<UIWindowFactory>::Remove(28);
}

TEST_F(ShopMakeWindow, APlacedStallHidesBothWindowsWhileTheCellIsChosen)
{
    ITEM_RECORD held = HeldItemRecord(7, 501, 3, 2);
    g_sessionMgr.AddInventoryItem(held, false);
    UIMerchantShopMakeWnd* make = Open(3, false, {7});
    ASSERT_TRUE(make->IsPlacedStall());
    ASSERT_EQ(Mirror()->m_itemList.size(), 1u);
    Drop(make, 7, 1);
    TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText("Stall");
    TypePrice(make, 0, "100");
    mode.sent.clear();
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kOkId);
    EXPECT_TRUE(make->IsChoosingCell());
    EXPECT_EQ(make->m_show, 0);
    EXPECT_EQ(Mirror()->m_show, 0);
    EXPECT_TRUE(mode.Requests().empty());

    // A click on the ground chooses the cell: the windows show again while the question is
    // asked; No lets the player choose again, Yes asks for the shop on that cell.
    ASSERT_TRUE(g_itemWindowHooks.isChoosingStallCell(make));
    int cellX = 0, cellY = 0;
    EXPECT_FALSE(g_itemWindowHooks.chosenStallCell(make, &cellX, &cellY));
    g_itemWindowHooks.chooseStallCell(make, 12, 34);
    EXPECT_FALSE(g_itemWindowHooks.isChoosingStallCell(make));
    ASSERT_TRUE(g_itemWindowHooks.chosenStallCell(make, &cellX, &cellY));
    EXPECT_EQ(cellX, 12);
    EXPECT_EQ(cellY, 34);
    g_itemWindowHooks.answerStallCell(make, false);
    EXPECT_TRUE(make->IsChoosingCell());
    EXPECT_FALSE(make->HasChosenCell());
    EXPECT_TRUE(mode.Requests().empty());
    g_itemWindowHooks.chooseStallCell(make, 12, 34);
    g_itemWindowHooks.answerStallCell(make, true);
    EXPECT_EQ(ModeMsgs(), std::vector<int>{296});
    mode.sent.clear();

    // The server's refusal shows them again with the cell cleared.
    make->SetChosenCell(4, 5);
    g_itemWindowHooks.setShopMakeWaitState(make, 0);
    EXPECT_FALSE(make->IsChoosingCell());
    EXPECT_FALSE(make->HasChosenCell());
    EXPECT_EQ(make->m_show, 1);
    EXPECT_EQ(Mirror()->m_show, 1);
    // Cancel of a placed stall asks to withdraw it and leaves the window to the answer.
    make->SendMsg(nullptr, 6, UIMerchantShopMakeWnd::kCancelId);
    EXPECT_EQ(ModeMsgs(), std::vector<int>{297});
    EXPECT_NE(g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE), nullptr);
}

TEST_F(ShopMakeWindow, ItemsGoBackToThePartnerListByTheirKind)
{
    InCart(2, 501, 5);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 5);
    UIMerchantMirrorItemWnd* mirror = Mirror();
    // Two of five back from the vending list.
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_VENDING_SETUP, g_sessionMgr.m_shopMakeItems.front(), 2, -1);
    mirror->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove);
    EXPECT_EQ(g_sessionMgr.m_shopMakeItems.front().count, 3);
    ASSERT_EQ(mirror->m_itemList.size(), 1u);
    EXPECT_EQ(mirror->m_itemList.front().count, 2);
    // An index the list no longer holds only ends the drag.
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_VENDING_SETUP, HeldItemRecord(9, 509, 3, 1), 1, -1);
    mirror->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove);
    EXPECT_EQ(mirror->m_itemList.size(), 1u);
    // A buying-store entry whose index the list holds already leaves the set-up list.
    g_sessionMgr.m_shopMakeItems.clear();
    g_sessionMgr.m_shopMakeItems.push_back(HeldItemRecord(2, 501, 3, 1));
    mode.StartItemDrag(UIItemBaseWnd::SOURCE_BUYING_SETUP, HeldItemRecord(2, 501, 3, 1), 1, -1);
    mirror->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove);
    EXPECT_EQ(mirror->m_itemList.front().count, 3);
    EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());
}

TEST_F(ShopMakeWindow, ReplayBlocksAreReadOnlyWithinTheirBytes)
{
    UIMerchantShopMakeWnd* make = Open(3);
    const std::vector<uint8_t> state = make->GetReplayState();
    EXPECT_EQ(state, (std::vector<uint8_t>{0x34, 0x53, 0, 0, 0, 0, 0x35, 0x53, 0, 0, 0, 0}));
    g_windowMgr.DeleteWindow(WID_MERCHANT_MIRROR_ITEM);
    const std::vector<uint8_t> broken[] = {
        {},
        {0x34, 0x53, 0, 0},
        {0x34, 0x53, 0, 0, 0, 0, 0x35, 0x53, 9, 0, 0, 0},
        {0x99, 0x53, 0, 0, 0, 0, 0x35, 0x53, 0, 0, 0, 0},
    };
    for (const auto& bytes : broken)
    {
        make->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(bytes.data()), static_cast<intptr_t>(bytes.size()));
        EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM), nullptr) << bytes.size();
    }
    make->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_NE(g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM), nullptr);
}

// The set-up window opens again where the player left it, at its own size; a place where it
// would stand off the screen (a smaller screen since) gives way to the default place.
TEST_F(ShopMakeWindow, TheSetUpOpensAgainWhereItWasLeftWhileItFitsTheScreen)
{
    for (bool buying : {false, true})
    {
        SCOPED_TRACE(buying);
        g_windowMgr.SetScreenSize(1024, 768);
        const int id = buying ? WID_BUYING_STORE_MAKE : WID_MERCHANT_SHOP_MAKE;
        const auto reopen = [&] {
            g_windowMgr.DeleteWindow(id);
            g_windowMgr.ProcessInput();
            return Open(3, buying);
        };
        UIMerchantShopMakeWnd* make = Open(3, buying);
        ASSERT_NE(make, nullptr);
        make->Move(300, 200);
        make = reopen();
        ASSERT_NE(make, nullptr);
        EXPECT_EQ(make->m_x, 300);
        EXPECT_EQ(make->m_y, 200);
        const struct
        {
            int x, y, screenWidth, screenHeight;
        } offScreen[] = {{600, 200, 800, 768}, {100, 450, 1024, 600}};
        for (const auto& c : offScreen)
        {
            g_windowMgr.SetScreenSize(1024, 768);
            make->Move(c.x, c.y);
            g_windowMgr.DeleteWindow(id);
            g_windowMgr.ProcessInput();
            g_windowMgr.SetScreenSize(c.screenWidth, c.screenHeight);
            make = Open(3, buying);
            ASSERT_NE(make, nullptr);
            EXPECT_EQ(make->m_x, 0) << c.x << "," << c.y;
            EXPECT_EQ(make->m_y, 240) << c.x << "," << c.y;
        }
        g_windowMgr.DeleteWindow(id);
        g_windowMgr.ProcessInput();
    }
}
} // namespace
