// The older cash-shop catalogue (184) and the cash shop's call button (190): the purchase
// checks, pages and the kept category, the hit test of the page and the cart, the drags
// between them, the purchase request and closing, and the call button's two ways.
#include "windows/cashshop/UInCashWnd.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl2.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/file/CRegistryKey.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/registry/Registry.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "foundation/data/ItemRecordHooks.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/MailModeStub.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowId.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/cashshop/UInCash_CallWnd.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

ITEM_RECORD Goods(int id, int price, uint16_t category)
{
    ITEM_RECORD r;
    r.index = -1;
    r.SetItemId(id);
    r.identified = true;
    r.price = r.basePrice = price;
    r.name = "Goods " + std::to_string(id);
    r.extraValue = category;
    return r;
}

class OlderCashShop : public UIManagerFixture
{
protected:
    OlderCashShop() : UIManagerFixture(1280, 1024)
    {
        CashShopWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
        g_clientConfig.registryKey = "Software\\OlderCashShopTest";
        TestAccess<platform::Registry>::Load(platform::Registry::Instance(), folder / "registry.json");
        Empty();
    }
    ~OlderCashShop() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(CashShopWindows::RegisterWindowClasses);
        Empty();
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        g_clientConfig.registryKey = m_savedKey;
    }
    static void Empty()
    {
        g_sessionMgr.ClearCashShopLists();
        g_sessionMgr.ClearNpcShopLists();
    }
    static void List(int category, int count, int firstId = 100, int price = 100)
    {
        auto& list = g_sessionMgr.m_cashShopTabs[static_cast<size_t>(category)];
        list.clear();
        for (int i = 0; i < count; ++i)
            list.push_back(Goods(firstId + i, price, static_cast<uint16_t>(category)));
    }
    UInCashWnd* Open(intptr_t first = 5000, intptr_t second = 500)
    {
        auto* shop = dynamic_cast<UInCashWnd*>(g_windowMgr.MakeWindow(WID_N_CASH));
        if (shop)
            shop->SendMsg(nullptr, UInCashWnd::kMsgOpen, first, second);
        return shop;
    }
    // Presses the item at a window point and drops the drag at another; a count window
    // that opens is confirmed with the typed amount.
    void Drag(UInCashWnd* shop, int fromX, int fromY, int toX, const char* typed = nullptr)
    {
        shop->OnLBtnDown(fromX, fromY);
        UIDragInfo record;
        map.mode.m_drag.ToRecord(&record);
        record.dropTarget = shop;
        shop->OnDrop(toX, 100, &record);
        auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
        if (!typed || !count || !count->m_show)
            return;
        count->AmountEdit()->SetText(typed);
        count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    }
    static std::vector<std::pair<int, int>> CartLines(const UInCashWnd* shop)
    {
        std::vector<std::pair<int, int>> out;
        for (const ITEM_RECORD& e : shop->Cart())
            out.emplace_back(e.GetItemId(), e.count);
        return out;
    }

    ScopedTempFolder folder;
    ItemWindowClasses classes;
    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data, {{2524, " %d"}, {3771, " %d"}, {3772, " %d %d"}}};
    std::vector<Bytes> packets;

private:
    std::string m_savedKey = g_clientConfig.registryKey;
};

} // namespace

TEST(OlderCashShopChecks, PurchasesArePaidFromBothBalancesAndTypedPointsMustBeAWholeNumber)
{
    const struct
    {
        int64_t points, total, first, second;
        int refusal;
    } cases[] = {
        {400, 1000, 600, 500, 0},     // 600 of the first kind and 400 of the second
        {300, 1000, 600, 500, 1254},  // 300 + 600 does not reach the total
        {600, 1000, 600, 500, 1254},  // more than the second balance holds
        {1200, 1000, 600, 2000, 1860}, // more points than the total
        {0, 1000, 1000, 0, 0},
        {-5, 1000, 2000, 500, 1254},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UInCashWnd::PurchaseRefusal(c.points, c.total, c.first, c.second), c.refusal) << c.points;

    const struct
    {
        const char* text;
        bool accepted;
        int64_t points;
    } typed[] = {{"", true, 0}, {"0", true, 0}, {"400", true, 400}, {"-5", false, 0}, {"+5", false, 0},
                 {"12a", false, 0}, {" 7", false, 0}, {"99999999999", false, 0}, {"2147483648", false, 0}};
    for (const auto& t : typed)
    {
        int64_t points = -1;
        EXPECT_EQ(UInCashWnd::ParsePoints(t.text, points), t.accepted) << t.text;
        if (t.accepted)
        {
            EXPECT_EQ(points, t.points) << t.text;
        }
    }
}

TEST_F(OlderCashShop, OpensAtItsPlaceWithTheKeptCategoryAndTurnsPages)
{
    List(0, 3);
    List(4, 17, 400);
    UInCashWnd::SaveCategory(4);
    UInCashWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_width, 640);
    EXPECT_EQ(shop->m_height, 540);
    // Made in the middle, then moved to the place its window-info record keeps (0, 30),
    // and from there down clear of the status panel it would cover.
    ASSERT_NE(g_windowMgr.GetWindow(WID_BASIC_INFO), nullptr);
    EXPECT_EQ(shop->m_x, 0);
    EXPECT_EQ(shop->m_y, g_windowMgr.GetWindow(WID_BASIC_INFO)->m_height);
    EXPECT_TRUE(shop->WantsCharacterRefresh());
    EXPECT_EQ(shop->Category(), 4);
    EXPECT_TRUE(shop->Button(4)->m_disabled) << "the chosen category shows as selected";
    EXPECT_TRUE(shop->Button(4)->m_show);
    EXPECT_FALSE(shop->Button(0)->m_disabled);
    EXPECT_EQ(shop->PageCount(), 3);
    EXPECT_EQ(shop->m_itemList.size(), 17u);

    const struct
    {
        int id;
        int page;
    } steps[] = {{UInCashWnd::kNextPageId, 2}, {UInCashWnd::kNextPageId, 3}, {UInCashWnd::kNextPageId, 3},
                 {UInCashWnd::kPrevPageId, 2}, {UInCashWnd::kFirstPageId, 1}, {UInCashWnd::kPrevPageId, 1},
                 {UInCashWnd::kLastPageId, 3}};
    for (const auto& s : steps)
    {
        shop->SendMsg(nullptr, UInCashWnd::kMsgControl, s.id);
        EXPECT_EQ(shop->Page(), s.page) << s.id;
    }

    // Another category is kept for the next opening; a kept value out of range is clamped.
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kFirstCategoryId);
    EXPECT_EQ(shop->Category(), 0);
    EXPECT_EQ(shop->PageCount(), 1);
    EXPECT_EQ(UInCashWnd::SavedCategory(), 0);
    for (const auto& [kept, chosen] : std::vector<std::pair<uint32_t, int>>{{7, 7}, {99, 10}, {0xFFFFFFFFu, 0}})
    {
        CRegistryKey key;
        ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, "Software\\OlderCashShopTest\\Dorvane"));
        key.SetValue(UInCashWnd::kCategoryValue, platform::kRegDword, &kept, 4);
        EXPECT_EQ(UInCashWnd::SavedCategory(), chosen) << kept;
    }
}

TEST_F(OlderCashShop, PointsHitTheTwoColumnsOfThePageOrTheCart)
{
    List(0, 17);
    UInCashWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kNextPageId);
    constexpr int kNone = UInCashWnd::kNoItem;
    const struct
    {
        int x, y, hit;
    } cases[] = {
        {64, 56, 8},       // page 2, left column, first row
        {251, 300, 10},    // left column, third row
        {252, 56, 12},     // right column
        {443, 470, 15},    // right column, last row
        {63, 56, kNone},   // left of the page
        {300, 49, kNone},  // above the rows
        {300, 473, kNone}, // below them
        {500, 60, kNone},  // an empty cart
        {621, 60, kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shop->GetItemAt(c.x, c.y), c.hit) << c.x << "," << c.y;
    // Page 3 holds one item: the rest of its places hit nothing.
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kNextPageId);
    EXPECT_EQ(shop->GetItemAt(70, 60), 16);
    EXPECT_EQ(shop->GetItemAt(70, 170), kNone);
}

// The names on the page and in the cart are the composed item names with their light
// shadow, centred on their column.
TEST_F(OlderCashShop, NamesOnThePageAndInTheCartAreComposedAndShadowed)
{
    ScopedRestore<ItemRecordHooks> hooks{g_itemRecordHooks};
    g_itemRecordHooks.itemName = [](int id, bool) { return id == 200 ? "Goods 200" : "Goods"; };
    List(1, 2, 200, 150);
    UInCashWnd::SaveCategory(1);
    UInCashWnd* shop = Open(5000, 500);
    ASSERT_NE(shop, nullptr);
    Drag(shop, 70, 60, 500, "1");
    ASSERT_EQ(shop->Cart().size(), 1u);
    text.draws.clear();
    shop->OnDraw();
    const int width = FakeText::Width("Goods 200", 12, false);
    struct Expected
    {
        int x, y;
        uint32_t colour;
    };
    std::vector<Expected> drawn;
    for (const TextDraw& d : text.draws)
        if (d.text == "Goods 200")
            drawn.push_back({d.x, d.y, d.colour});
    // Page column 71 centred on 161, the cart on 535; each shadow one pixel down-right.
    const int page = 71 + 90 - width / 2, cart = 535 - width / 2;
    ASSERT_EQ(drawn.size(), 4u);
    const Expected expected[] = {{page + 1, 61, 0xE0E0E0}, {page, 60, 0}, {cart + 1, 61, 0xE0E0E0}, {cart, 60, 0}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(drawn[i].x, expected[i].x) << i;
        EXPECT_EQ(drawn[i].y, expected[i].y) << i;
        EXPECT_EQ(drawn[i].colour & 0xFFFFFF, expected[i].colour) << i;
    }
}

TEST_F(OlderCashShop, ItemsAreDraggedIntoTheCartAndOutAndTheCartIsBought)
{
    List(1, 10, 200, 150);
    UInCashWnd::SaveCategory(1);
    UInCashWnd* shop = Open(5000, 500);
    ASSERT_NE(shop, nullptr);

    // Into the cart: the amount window asks how many.
    Drag(shop, 70, 60, 500, "3");
    EXPECT_EQ(CartLines(shop), (std::vector<std::pair<int, int>>{{200, 3}}));
    EXPECT_EQ(shop->Total(), 450);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0) << "the move ends the drag";
    // A drop on the page itself, or of a list item left of the cart, adds nothing.
    Drag(shop, 70, 170, 300);
    EXPECT_EQ(shop->Cart().size(), 1u);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    for (int row = 1; row < 8; ++row)
        Drag(shop, row < 4 ? 70 : 260, 60 + 106 * (row % 4), 500, "1");
    EXPECT_EQ(shop->Cart().size(), 8u);
    EXPECT_EQ(shop->FirstCartEntry(), 5) << "the cart shows its newest entries";
    // A ninth entry is refused.
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kNextPageId);
    Drag(shop, 70, 60, 500, "1");
    EXPECT_EQ(shop->Cart().size(), 8u);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);

    // The wheel scrolls the cart within its entries.
    shop->OnWheel(1);
    shop->OnWheel(1);
    EXPECT_EQ(shop->FirstCartEntry(), 3);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, 5);
    EXPECT_EQ(shop->FirstCartEntry(), 4);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, -1);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, -1);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, -1);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, -1);
    shop->SendMsg(nullptr, UInCashWnd::kMsgCartScroll, -1);
    EXPECT_EQ(shop->FirstCartEntry(), 0);

    EXPECT_EQ(shop->GetItemAt(500, 60), ~0) << "the cart's first entry is hit, not taken for nothing";
    EXPECT_EQ(shop->GetItemAt(500, 400), ~3);
    // Out of the cart: a drag carries one piece; of an entry of three the amount window
    // asks, of an entry of one it goes at once; a double click takes a whole entry out.
    Drag(shop, 500, 60, 100, "2");
    EXPECT_EQ(CartLines(shop).front(), (std::pair<int, int>{200, 2}));
    shop->OnLBtnDblClk(500, 60);
    EXPECT_EQ(CartLines(shop).front(), (std::pair<int, int>{201, 1}));
    Drag(shop, 500, 60, 100);
    EXPECT_EQ(shop->Cart().size(), 6u);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(shop->Total(), 6 * 150);

    // The purchase: the points typed must be a number; the box answered yes sends one
    // request with the entries and their categories.
    MailModeStub answering;
    g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
    NumberedMsgStrings::TakeLines();
    shop->PointsField()->SetText("-50");
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kBuyId);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{"m1254"}));
    EXPECT_TRUE(packets.empty());
    shop->PointsField()->SetText("100");
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kBuyId);
    EXPECT_EQ(answering.boxes, (std::vector<std::string>{"m3772 800 100"}));
    ASSERT_EQ(packets.size(), 1u);
    const Bytes& request = packets[0];
    ASSERT_EQ(request.size(), 10u * 7);
    const PacketReader r(request);
    EXPECT_EQ(r.U16(0), 0x0848);
    EXPECT_EQ(r.U16(2), 70);
    EXPECT_EQ(r.U16(4), 6);
    EXPECT_EQ(r.I32(6), 100);
    EXPECT_EQ(r.I32(10), shop->Cart()[0].GetItemId());
    EXPECT_EQ(r.I32(14), 1);
    EXPECT_EQ(r.U16(18), 1) << "the category the item was taken from";

    // New balances empty the cart and the points; closing tells the server.
    shop->SendMsg(nullptr, UInCashWnd::kMsgBalances, 4100, 400);
    EXPECT_TRUE(shop->Cart().empty());
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
    EXPECT_EQ(shop->PointsField()->GetText(), "0");
    EXPECT_EQ(shop->FirstBalance(), 4100);
    EXPECT_EQ(shop->SecondBalance(), 400);
    packets.clear();
    shop->SendMsg(nullptr, UInCashWnd::kMsgControl, UInCashWnd::kCloseId);
    EXPECT_EQ(packets, (std::vector<Bytes>{{0x4A, 0x08}}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_N_CASH), nullptr);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
}

TEST_F(OlderCashShop, TheCallButtonAsksTheServerOrWithShiftOpensTheOlderCatalogue)
{
    ScopedRestore<ShopSessionValues> balances{g_shopSession, ShopSessionValues()};
    g_shopSession.cashPoints = 1200;
    g_shopSession.freePoints = 30;
    MailModeStub recording;
    g_modeMgr.SetCurMode(&recording, CModeMgr::MODE_GAME);
    auto* call = dynamic_cast<UInCash_CallWnd*>(g_windowMgr.MakeWindow(WID_N_CASH_CALL));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->m_width, 43);
    ASSERT_NE(call->CallButton(), nullptr);
    call->SendMsg(call->CallButton(), 6, UInCash_CallWnd::kCallId);
    ASSERT_EQ(recording.sent.size(), 1u);
    EXPECT_EQ(recording.sent[0].msg, 323);
    EXPECT_EQ(recording.sent[0].a, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_N_CASH), nullptr);

    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    call->SendMsg(call->CallButton(), 6, UInCash_CallWnd::kCallId);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);
    auto* shop = dynamic_cast<UInCashWnd*>(g_windowMgr.GetWindow(WID_N_CASH));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->FirstBalance(), 1200);
    EXPECT_EQ(shop->SecondBalance(), 30);
    EXPECT_EQ(recording.sent.size(), 1u);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
}
