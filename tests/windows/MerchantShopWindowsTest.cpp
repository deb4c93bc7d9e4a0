// The open shops: the player's own shop as the server's answers make it (its list, the
// printed sale list, the time left, closing and the withdraw button), another player's
// shop with its purchase list (the caps, the money rule, Alt with a right click) and the
// purchase confirmation that sends the request.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/text/UIStaticText.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/windows/ShopWindowFixture.h"
#include "windows/vending/UIMerchantItemMyShopWnd.h"
#include "windows/vending/UIMerchantItemPurchaseMSGWnd.h"
#include "windows/vending/UIMerchantItemPurchaseWnd.h"
#include "windows/vending/UIMerchantItemShopWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class MerchantShopWindows : public ShopWindowFixture
{
protected:
    ~MerchantShopWindows() override { platform::KeyboardState::SetDown(platform::VK_MENU, false); }

    void Arrive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    }
    // A shop entry of 63 bytes (57 for the own list): price, amount, index, type, item.
    static void Entry(PacketWriter& p, int price, int amount, int index, int type, int item, bool own = false)
    {
        p.U32(static_cast<uint32_t>(price)).U16(static_cast<uint32_t>(amount)).U16(static_cast<uint32_t>(index));
        p.U8(static_cast<uint32_t>(type)).U32(static_cast<uint32_t>(item)).U8(1).U8(0).U8(0).Zero(16).Zero(25);
        if (!own)
            p.U32(0).U16(0);
    }
    // Another player's vending shop of three goods: 10 of a stack at 1,000, a piece of
    // equipment at 25,000 and 32,000 of a stack at 1.
    void BrowseShop()
    {
        PacketWriter p(0x0133);
        p.LengthField().U32(2000001).U32(77);
        Entry(p, 1000, 10, 1, 3, 501);
        Entry(p, 25000, 1, 2, 4, 2201);
        Entry(p, 1, 32000, 3, 3, 7001);
        Arrive(p.Done());
    }
    // Presses a row of the shop and drops the drag on the purchase list with an amount
    // (the count dialog's answer, when it asks).
    void Pick(UIMerchantItemShopWnd* shop, UIMerchantItemPurchaseWnd* purchase, int row, int amount)
    {
        shop->OnLBtnDown(100, UIItemBaseWnd::kGridY + 5 + UIItemBaseWnd::kCell * row);
        ASSERT_NE(mode.m_drag.sourceKind, 0);
        mode.m_drag.count = amount;
        purchase->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove);
    }

    ItemWindowClasses itemClasses;
    ScopedRestore<int> money{g_playerParams.money, 1000000};
};

TEST_F(MerchantShopWindows, TheOpenAnswerShowsTheOwnShopAndPrintsTheSaleList)
{
    InCart(2, 501, 5);
    UIMerchantShopMakeWnd* make = Open(5);
    Drop(make, 2, 4);
    make->PriceEdit(0)->SetText("20,000,000");
    NumberedMsgStrings::TakeLines();
    PacketWriter list(0x0136);
    list.LengthField().U32(150001);
    Entry(list, 20000000, 4, 2, 3, 501, true);
    Arrive(list.Done());
    Arrive(PacketWriter(0x0A28).U8(0).Done());
    auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_MY_SHOP));
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->m_itemList.size(), 1u);
    EXPECT_EQ(own->m_itemList[0].count, 4);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE), nullptr);
    const std::vector<std::string> lines = NumberedMsgStrings::TakeLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "======================  SALE LIST  ======================");
    EXPECT_NE(lines[1].find(":  20,000,000  Vodo"), std::string::npos);
    EXPECT_EQ(lines[2], "Commission : 1 EA = 1,000,000 Vodo");
    EXPECT_EQ(lines[3], "                                          Current Vodo : 1,000,000 Z");
}

TEST_F(MerchantShopWindows, TheTimeLeftTurnsRedInTheLastMinuteAndNeverWraps)
{
    auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_MY_SHOP));
    ASSERT_NE(own, nullptr);
    bool red = false;
    EXPECT_EQ(own->RemainingText(0, &red), "");
    own->SetRemainingTime(60000);
    const uint32_t start = platform::Clock::Milliseconds();
    const struct
    {
        uint32_t elapsed;
        const char* shown;
        bool red;
    } cases[] = {
        {0, "m292700 00 01 00", true},
        {59000, "m292700 00 00 01", true},
        {60000, "", false},
        {120000, "", false},
    };
    for (const auto& c : cases)
    {
        red = false;
        // The start was taken inside SetRemainingTime, at most a few ms before `start`.
        const std::string shown = own->RemainingText(start + c.elapsed + 1, &red);
        if (c.shown[0] == '\0')
            EXPECT_EQ(shown, "") << c.elapsed;
        else
            EXPECT_EQ(shown.rfind("m2927", 0), 0u) << shown;
        EXPECT_EQ(red, c.red) << c.elapsed;
    }
    own->SetRemainingTime(3600000);
    EXPECT_FALSE(own->RemainingText(platform::Clock::Milliseconds(), &red).empty());
    EXPECT_FALSE(red);
}

// The list packet's time left is a signed 32-bit value: one past the signed range is
// negative and shows no countdown, in the own shop and in a browsed one alike.
TEST_F(MerchantShopWindows, ATimeLeftBeyondTheSignedRangeShowsNoCountdown)
{
    const auto countdown = [](bool own) {
        bool red = false;
        const uint32_t now = platform::Clock::Milliseconds();
        if (own)
        {
            auto* w = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_MY_SHOP));
            return w ? w->RemainingText(now, &red) : std::string("no window");
        }
        auto* w = dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP));
        return w ? w->RemainingText(now, &red) : std::string("no window");
    };
    for (const bool own : {true, false})
    {
        const auto list = [&](uint32_t timeLeft) {
            PacketWriter p(0x0A8D);
            p.LengthField().U32(2000001).U32(77).U8(own ? 1 : 0).U32(timeLeft);
            Arrive(p.Done());
        };
        list(0x80000000u);
        EXPECT_EQ(countdown(own), "") << (own ? "own shop" : "browsed shop");
        list(0xFFFFFFFFu);
        EXPECT_EQ(countdown(own), "") << (own ? "own shop" : "browsed shop");
        list(3600000);
        EXPECT_EQ(countdown(own).rfind("m2927", 0), 0u) << (own ? "own shop" : "browsed shop");
    }
}

TEST_F(MerchantShopWindows, ClosingTheShopAsksTheServerAndLeavesTheLogInItsPlace)
{
    auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_MY_SHOP));
    ASSERT_NE(own, nullptr);
    own->Move(30, 40);
    g_sessionMgr.m_myShopItems.push_back(HeldItemRecord(2, 501, 3, 1));
    mode.sent.clear();
    own->SendMsg(nullptr, 6, UIMerchantItemMyShopWnd::kCloseId);
    EXPECT_EQ(ModeMsgs(), (std::vector<int>{81, 40}));
    EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());
    UIWindow* log = g_windowMgr.GetWindow(257);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->m_x, 30);
    EXPECT_EQ(log->m_y, 40);
}

TEST_F(MerchantShopWindows, TheWithdrawButtonGrowsTheWindowOnceAndWithdrawsOnYes)
{
    auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_MY_SHOP));
    ASSERT_NE(own, nullptr);
    own->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, 280, 120);
    ASSERT_EQ(own->m_height, 120);
    own->ShowWithdrawButton();
    EXPECT_EQ(own->m_height, 152);
    EXPECT_EQ(own->m_visibleRows, 2);
    own->ShowWithdrawButton();
    EXPECT_EQ(own->m_height, 152);
    int buttons = 0;
    for (UIWindow* child : own->m_children)
        buttons += child->m_id == UIMerchantItemMyShopWnd::kWithdrawId ? 1 : 0;
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(g_itemSession.saleSound, 0);

    own->SendMsg(nullptr, 28, 4455);
    mode.answers = {182};
    mode.sent.clear();
    own->SendMsg(nullptr, 6, UIMerchantItemMyShopWnd::kWithdrawId);
    ASSERT_EQ(mode.Requests().size(), 2u);
    EXPECT_EQ(mode.Requests()[0].msg, 301);
    EXPECT_EQ(mode.Requests()[0].a, 4455);
    EXPECT_EQ(mode.Requests()[1].msg, 40);
}

TEST_F(MerchantShopWindows, AnotherPlayersShopGrowsWithItsListAndPricesShowTheDeal)
{
    BrowseShop();
    auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP));
    auto* purchase = dynamic_cast<UIMerchantItemPurchaseWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(shop->OwnerId(), 2000001);
    EXPECT_EQ(purchase->ShopId(), 77);
    EXPECT_EQ(shop->m_visibleRows, 4);
    EXPECT_EQ(shop->TitleText(), "m227");

    ITEM_RECORD same;
    same.basePrice = same.price = 25000;
    ITEM_RECORD dealt;
    dealt.basePrice = 1000;
    dealt.price = 900;
    EXPECT_EQ(UIMerchantItemShopWnd::PriceText(same), " 25,000 ");
    EXPECT_EQ(UIMerchantItemShopWnd::PriceText(dealt), " 1000 -> 900 ");
}

TEST_F(MerchantShopWindows, ThePurchaseListIsHeldToTheShopToOneEquipmentAndToTheMoney)
{
    BrowseShop();
    auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP));
    auto* purchase = dynamic_cast<UIMerchantItemPurchaseWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE));
    ASSERT_NE(purchase, nullptr);
    NumberedMsgStrings::TakeLines();
    Pick(shop, purchase, 0, 8);
    Pick(shop, purchase, 0, 5);
    ASSERT_EQ(g_sessionMgr.m_shopPurchaseList.size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_shopPurchaseList.front().count, 10);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m1706"});

    // A piece of equipment goes in once; the second is refused with a line.
    Pick(shop, purchase, 1, 1);
    shop->OnLBtnDown(100, UIItemBaseWnd::kGridY + 5 + UIItemBaseWnd::kCell);
    purchase->OnDrop(10, 30, nullptr);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m119"});
    EXPECT_EQ(purchase->TotalLabel()->m_fullText, "Total : 35,000 Vodo");

    // The 30000 cap, and the money: with 35,010 Vodo and 35,000 listed, 10 more at 1
    // fit and 20,000 more do not.
    Pick(shop, purchase, 2, 31000);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m1704"});
    g_sessionMgr.m_shopPurchaseList.pop_back();
    g_playerParams.money = 35010;
    Pick(shop, purchase, 2, 10);
    Pick(shop, purchase, 2, 20000);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m55"});
}

TEST_F(MerchantShopWindows, AltWithARightClickFillsTheListAndOkConfirmsBeforeBuying)
{
    BrowseShop();
    auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP));
    auto* purchase = dynamic_cast<UIMerchantItemPurchaseWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE));
    ASSERT_NE(shop, nullptr);
    // Alt with a right click moves the whole amount of the row.
    platform::KeyboardState::SetDown(platform::VK_MENU, true);
    shop->OnRBtnDown(100, UIItemBaseWnd::kGridY + 5);
    EXPECT_EQ(g_sessionMgr.m_shopPurchaseList.size(), 1u);
    shop->OnRBtnDown(100, UIItemBaseWnd::kGridY + 5 + UIItemBaseWnd::kCell);
    platform::KeyboardState::SetDown(platform::VK_MENU, false);
    // 10 of the stack at 1,000 and the piece at 25,000: 35,000 in all.
    ASSERT_EQ(g_sessionMgr.m_shopPurchaseList.size(), 2u);

    mode.sent.clear();
    purchase->SendMsg(nullptr, 6, UIMerchantItemPurchaseWnd::kOkId);
    auto* confirm =
        dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE_MSG));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->TotalLine()->m_fullText, "35,000m2328");
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_SHOP), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MERCHANT_ITEM_PURCHASE), nullptr);
    EXPECT_EQ(ModeMsgs(), std::vector<int>{40});

    confirm->SendMsg(nullptr, 6, UIMerchantItemPurchaseMSGWnd::kBuyId);
    ASSERT_EQ(mode.Requests().size(), 2u);
    EXPECT_EQ(mode.Requests()[1].msg, 83);
    EXPECT_EQ(mode.Requests()[1].a, 2000001);
    EXPECT_EQ(mode.Requests()[1].b, 77);
    EXPECT_TRUE(g_sessionMgr.m_shopPurchaseList.empty());
}

// A grade above 0 puts its picture over the icon's lower part: 12 pixels below the icon's
// top, in the shop, the purchase list and the set-up window alike.
TEST_F(MerchantShopWindows, TheGradePictureStandsOverTheLowerPartOfTheIcon)
{
    constexpr uint32_t kGrade = 0x123456;
    ASSERT_TRUE(data.WriteUIPicture("grade_enchant\\grade_icon2.bmp", 4, 4, 0xFF000000u | kGrade));
    struct Unload
    {
        Unload() { CResMgr::GetInstance()->UnloadAll(); }
        ~Unload() { CResMgr::GetInstance()->UnloadAll(); }
    } unload;
    ITEM_RECORD graded = HeldItemRecord(5, 501, 3, 2);
    graded.grade = 2;
    graded.price = graded.basePrice = 100;
    g_sessionMgr.m_merchantShopItems.push_back(graded);
    g_sessionMgr.m_shopPurchaseList.push_back(graded);
    UIWindow* shop = g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_SHOP);
    UIWindow* purchase = g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_PURCHASE);
    g_sessionMgr.m_shopPurchaseList.push_back(graded);
    UIMerchantShopMakeWnd* make = Open(5);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(purchase, nullptr);
    ASSERT_NE(make, nullptr);
    g_sessionMgr.m_shopMakeItems.push_back(graded);
    const struct
    {
        UIWindow* window;
        int x, y;
    } cases[] = {{shop, 44, 33}, {purchase, 44, 33}, {make, 7, 60}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.window->m_id);
        c.window->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        c.window->OnDraw();
        EXPECT_EQ(SurfacePixel(*c.window, c.x, c.y), kGrade);
        EXPECT_EQ(SurfacePixel(*c.window, c.x + 3, c.y + 3), kGrade);
        EXPECT_NE(SurfacePixel(*c.window, c.x, c.y + 4), kGrade) << "nothing below the picture";
    }
}

} // namespace
