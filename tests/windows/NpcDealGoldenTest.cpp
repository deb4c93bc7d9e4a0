// The NPC deal windows as the running client draws them on a virtual X display at
// 800 x 600, in the plain look with generated frame, cell, check box and button pictures:
// a purchase (the shop list's goods with a discounted price beside the cart and its
// total) and a sale (the player's stacks beside the sell list), each compared with a
// golden picture. Skipped where no virtual X server can be started.
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace
{

constexpr const char* kNpcDealReady = "npc_deal_golden_ready";

CSessionMgr::ShopEntry DealEntry(int index, int itemId, int listPrice, int price, int type)
{
    CSessionMgr::ShopEntry e;
    e.index = index;
    e.basePrice = listPrice;
    e.price = price;
    e.type = type;
    e.identified = 1;
    e.idText = std::to_string(itemId);
    return e;
}

void DealOpen(int id, int modeArg)
{
    if (UIWindow* w = g_windowMgr.MakeWindow(id))
    {
        w->SendMsg(nullptr, 36, modeArg, 0, 0, 0);
        w->SendMsg(nullptr, 23, 0, 0, 0, 0);
    }
}

class NpcDealGoldenMode : public GoldenScreenMode
{
public:
    NpcDealGoldenMode() : GoldenScreenMode(kNpcDealReady, 2) {}

protected:
    // The NPC's goods, five of the first in the cart.
    void Place() override
    {
        g_sessionMgr.ClearNpcShopLists();
        for (const auto& [item, list, price, type] :
             {std::tuple{501, 5000, 4500, 0}, std::tuple{7001, 300, 300, 3}, std::tuple{1201, 1200, 1200, 5}})
            g_sessionMgr.AddNpcShopSellEntry(DealEntry(-1, item, list, price, type), false);
        ITEM_RECORD bought = g_sessionMgr.GetNpcShopItemAt(0);
        bought.count = 5;
        g_sessionMgr.AddBuyListItem(bought);
        DealOpen(WID_ITEM_SHOP, 0);
        DealOpen(WID_ITEM_PURCHASE, 0);
    }
    // Two stacks the NPC buys, three of the second in the sell list.
    void PlaceScene(int /*scene*/) override
    {
        g_sessionMgr.ClearNpcShopLists();
        for (const auto& [index, item, count] : {std::tuple{3, 4001, 1}, std::tuple{4, 4002, 7}})
        {
            ITEM_RECORD held;
            held.index = index;
            held.hasIndex = 1;
            held.SetItemId(item);
            held.typeCode = 6;
            held.count = count;
            held.identified = true;
            g_sessionMgr.AddInventoryItem(held, false);
            g_sessionMgr.AddNpcShopSellEntry(DealEntry(index, item, 1000, 1000, 6), true);
        }
        ITEM_RECORD sold = g_sessionMgr.GetNpcShopItem(4);
        sold.count = 3;
        g_sessionMgr.AddSellListItem(sold);
        g_sessionMgr.RemoveNpcShopItem(sold);
        DealOpen(WID_ITEM_SHOP, 1);
        if (UIWindow* sell = g_windowMgr.MakeWindow(WID_ITEM_SELL))
            sell->SendMsg(nullptr, 23, 0, 0, 0, 0);
    }
};

// Made-up texts of the titles, the check box and the amounts.
std::map<int, std::string> DealTexts()
{
    return {{166, "Cart"}, {167, "Shop"}, {168, "Sell list"}, {185, "Sell"}, {186, "Buy"},
            {295, "Move whole stacks"}, {588, "pcs"}};
}

// The skin's colour chips, the frame, the item cells, the check box and the buttons.
DPakFixture NpcDealArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 6] = 0xFFB8D0F0u; // the selection chip (6, 2)
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const auto& [name, fill] : {std::pair{"checkbox_1", 0xFF4070C0u}, std::pair{"checkbox_0", 0xFFFFFFFFu}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(12, 12, fill), 0);
    uint32_t shade = 0;
    for (const char* button : {"btn_buy", "btn_sell", "btn_cancel"})
    {
        for (const char* state : {"", "_a", "_b"})
            pak.Add(ui + button + state + ".bmp", fixtures::FramedBmp(42, 20, 0xFFC8D8E8u - shade), 0);
        shade += 0x101000u;
    }
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } parts[] = {
        {"basic_interface\\titlebar_left", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\titlebar_mid", 16, 17, 0xFF7090C0u, 0xFF7090C0u},
        {"basic_interface\\titlebar_right", 8, 17, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\btnbar_left2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\btnbar_mid2", 16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u},
        {"basic_interface\\btnbar_right2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\itemwin_left", 20, 8, 0xFFD8E0E8u, 0xFFD8E0E8u},
        {"basic_interface\\itemwin_right", 20, 8, 0xFFD8E0E8u, 0xFFD8E0E8u},
        {"basic_interface\\itemwin_mid", 32, 32, 0xFFF8F8F0u, 0xFFA0A8B0u},
        {"btn_resize", 16, 16, 0xFF8090A0u, 0xFF506070u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.colour, part.rim), 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(DealTexts()), 0);
    return pak;
}

std::string NpcDealGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(NpcDealGolden, APurchaseAndASaleMatchTheGoldenPictures)
{
    DPakFixture pak = NpcDealArt();
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new NpcDealGoldenMode; }, kNpcDealReady,
                                    {NpcDealGolden("npc_shop_purchase.png"), NpcDealGolden("npc_shop_sale.png")});
}
