// The item offer windows as the running client draws them on a virtual X display at
// 800 x 600, in the plain look with generated frame, cell, check box and button pictures:
// the para shop's list beside its cart, the result list, the repair list, the merge grid
// and the guild storage log, one scene each, compared with golden pictures. Skipped where
// no virtual X server can be started.
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/FrameBarArt.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kOfferReady = "item_offer_golden_ready";

CSessionMgr::ShopEntry OfferGoods(int itemId, int price, int type)
{
    CSessionMgr::ShopEntry e;
    e.basePrice = e.price = price;
    e.type = type;
    e.identified = 1;
    e.idText = std::to_string(itemId);
    return e;
}

void OfferOpen(int id, intptr_t a36)
{
    if (UIWindow* w = g_windowMgr.MakeWindow(id))
    {
        w->SendMsg(nullptr, 36, a36, 0, 0, 0);
        w->SendMsg(nullptr, 23, 0, 0, 0, 0);
    }
}

class OfferGoldenMode : public GoldenScreenMode
{
public:
    OfferGoldenMode() : GoldenScreenMode(kOfferReady, 5) {}

protected:
    // The market's goods, twelve of the first in the cart.
    void Place() override
    {
        g_sessionMgr.ClearNpcShopLists();
        g_sessionMgr.AddNpcShopEntry(OfferGoods(501, 41, 0), 50000, 1);
        g_sessionMgr.AddNpcShopEntry(OfferGoods(7001, 300, 3), 40, 2);
        g_sessionMgr.AddNpcShopEntry(OfferGoods(1201, 1200, 5), 3, 50);
        ITEM_RECORD bought = g_sessionMgr.GetNpcShopItemAt(0);
        bought.count = 12;
        g_sessionMgr.AddBuyListItem(bought);
        OfferOpen(WID_PARA_ITEM_SHOP, 0);
        OfferOpen(WID_PARA_ITEM_PURCHASE, 0);
    }
    void PlaceScene(int scene) override
    {
        if (scene == 1)
            PlaceResult();
        else if (scene == 2)
            PlaceRepair();
        else if (scene == 3)
            PlaceMerge();
        else
            PlaceGuildLog();
    }

private:
    static void PlaceResult()
    {
        UIWindow* w = g_windowMgr.MakeWindow(WID_PARA_RESULT);
        if (!w)
            return;
        ITEM_RECORD r;
        r.index = -1;
        r.identified = true;
        for (const auto& [item, count, price] : {std::tuple{501, 30, 41}, std::tuple{7001, 1, 300}})
        {
            r.SetItemId(item);
            r.count = count;
            r.price = r.basePrice = price;
            if (g_itemWindowHooks.addParaResultItem)
                g_itemWindowHooks.addParaResultItem(w, r, price);
        }
        w->SendMsg(nullptr, 36, 120, 0, 0, 0);
        w->SendMsg(nullptr, 23, 0, 0, 0, 0);
    }
    static void PlaceRepair()
    {
        UIWindow* w = g_windowMgr.MakeWindow(WID_ITEM_REPAIR);
        for (const auto& [index, item] : {std::pair{5, 1201}, std::pair{6, 2201}})
        {
            uint8_t entry[24] = {static_cast<uint8_t>(index), 0, static_cast<uint8_t>(item & 0xFF),
                                 static_cast<uint8_t>(item >> 8)};
            if (w)
                w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(entry), 0, 0, 0);
        }
    }
    static void PlaceMerge()
    {
        std::vector<uint16_t> indices;
        for (int index = 3; index <= 5; ++index)
        {
            ITEM_RECORD held;
            held.index = index;
            held.hasIndex = 1;
            held.SetItemId(501);
            held.count = index * 2;
            held.identified = true;
            g_sessionMgr.AddInventoryItem(held, false);
            indices.push_back(static_cast<uint16_t>(index));
        }
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_MERGE_ITEM))
            w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(indices.data()), static_cast<intptr_t>(indices.size()),
                       0, 0);
    }
    static void PlaceGuildLog()
    {
        ItemSessionValues& s = g_itemSession;
        for (int i = 0; i < 23; ++i)
        {
            GuildStorageLogRow row;
            row.kind = i % 3 == 2 ? 0 : 1;
            row.value2 = static_cast<uint32_t>(i + 1);
            row.displayName = i % 2 ? "Dewberry" : "Tin Knife";
            row.text1 = "Keeper";
            row.text2 = "12-16 10:" + std::to_string(10 + i);
            row.lastByte = i == 4 ? 1 : 0;
            s.guildLog.push_back(row);
            (row.kind == 1 ? s.guildLogKind1 : s.guildLogOther).push_back(row);
        }
        g_windowMgr.MakeWindow(WID_GUILD_STORAGE_LOG);
    }
};

// Made-up texts of the titles, headers, tabs and amounts.
std::map<int, std::string> OfferTexts()
{
    return {{186, "Goods"},     {166, "Cart"},    {2530, "Bought"},     {812, "Repairable items"},
            {2169, "Merge (Ctrl+click picks all)"}, {2547, "Guild storage log"}, {2548, "Only the latest 100"},
            {2544, "All"},      {2545, "In"},     {2546, "Out"},        {2542, "In/Out"},
            {2538, "Item"},     {2539, "Amount"}, {2540, "Name"},       {2541, "Time"}};
}

DPakFixture OfferArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 6] = 0xFFB8D0F0u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    for (const auto& [name, fill] : {std::pair{"checkbox_1", 0xFF4070C0u}, std::pair{"checkbox_0", 0xFFFFFFFFu}})
        pak.Add(ui + name + ".bmp", fixtures::FramedBmp(12, 12, fill), 0);
    uint32_t shade = 0;
    for (const char* button : {"btn_buy", "btn_ok", "btn_cancel"})
    {
        for (const char* state : {"", "_a", "_b"})
            pak.Add(ui + button + state + ".bmp", fixtures::FramedBmp(42, 20, 0xFFC8D8E8u - shade), 0);
        shade += 0x101000u;
    }
    for (const char* button : {"stickon", "stickoff", "btn_close"})
        for (const char* state : {"", "_a", "_b"})
            pak.Add(ui + "basic_interface\\" + button + state + ".bmp", fixtures::FramedBmp(14, 14, 0xFFB0C0D0u), 0);
    pak.Add(ui + "basic_interface\\in.bmp", fixtures::FramedBmp(12, 12, 0xFF40A040u), 0);
    pak.Add(ui + "basic_interface\\out.bmp", fixtures::FramedBmp(12, 12, 0xFFC04040u), 0);
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } parts[] = {
        {"basic_interface\\itemwin_left", 20, 8, 0xFFD8E0E8u, 0xFFD8E0E8u},
        {"basic_interface\\itemwin_right", 20, 8, 0xFFD8E0E8u, 0xFFD8E0E8u},
        {"basic_interface\\itemwin_mid", 32, 32, 0xFFF8F8F0u, 0xFFA0A8B0u},
        {"btn_resize", 16, 16, 0xFF8090A0u, 0xFF506070u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.colour, part.rim), 0);
    fixtures::AddFrameBarArt(pak);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(OfferTexts()), 0);
    return pak;
}

std::string OfferGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ItemOfferGolden, TheOfferWindowsMatchTheGoldenPictures)
{
    DPakFixture pak = OfferArt();
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new OfferGoldenMode; }, kOfferReady,
                                    {OfferGolden("para_shop.png"), OfferGolden("para_result.png"),
                                     OfferGolden("repair_list.png"), OfferGolden("merge_items.png"),
                                     OfferGolden("guild_storage_log.png")});
}
