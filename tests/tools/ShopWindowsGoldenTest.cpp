// The cash shop and the Voriza box as the running client draws them on a virtual X display
// at 800 x 600 with the sample data's pictures and texts: the shop at (38, 30) on tab 0
// (tabs 3 to 7 disabled, nine cells and a cart of two), the shop on its account-limited
// tab (six taller cells with their limits and sale periods), and the Voriza box with
// two portions held beside a list of grey and usable rows; each is compared with a
// golden picture. Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIVorizaBoxWnd.h"
#include "windows/boxes/UIVorizaBox_IngredientListWnd.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/cashshop/UICashShopWnd.h"
#include "windows/cashshop/UICashShopWnd_Banner.h"
#include "windows/cashshop/UICashShopWnd_Cart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kShopWindowsReady = "shop_windows_golden_ready";

ITEM_RECORD ShopGoldenEntry(int id, int price, uint16_t category)
{
    ITEM_RECORD r;
    r.index = -1;
    r.identified = true;
    r.SetItemId(id);
    r.price = r.basePrice = price;
    r.extraValue = category;
    r.name = CSessionMgr::GetItemDisplayName(r);
    return r;
}

class ShopWindowsGoldenMode : public GoldenScreenMode
{
public:
    ShopWindowsGoldenMode() : GoldenScreenMode(kShopWindowsReady, 3) {}

protected:
    void Place() override
    {
        g_sessionMgr.ClearCashShopLists();
        const int goods[] = {12001, 12002, 12003, 12004, 12005, 12006, 501, 2201, 2301, 7001, 1201};
        int price = 90;
        for (int id : goods)
            g_sessionMgr.m_cashShopTabs[0].push_back(ShopGoldenEntry(id, price += 40, 0));
        // Tab 9: a sold-out entry, a free one and four still to buy, on sale from one fixed
        // time for thirty days.
        const int limits[][3] = {{12003, 100, 0}, {12006, 0, 1}, {12004, 70, 3}, {12005, 450, 1},
                                 {12001, 250, 2}, {12002, 120, 5}};
        for (const auto& l : limits)
        {
            ITEM_RECORD r = ShopGoldenEntry(l[0], l[1], CashShopWindows::kLimitedCategory);
            r.bindOnEquipType = CashShopWindows::kLimitedKind;
            r.count = 5;
            r.basePrice = l[2];
            r.extraA = 1767225600;
            r.extraB = 1767225600 + 30 * 86400;
            g_sessionMgr.m_cashShopTabs[9].push_back(r);
        }
        if (auto* shop = dynamic_cast<UICashShopWnd*>(Show(WID_CASH_SHOP)))
        {
            shop->SendMsg(nullptr, UICashShopWnd::kOpenBalancesMsg, 12000, 500);
            const ITEM_RECORD first = g_sessionMgr.GetCashShopItemAt(0, 0);
            const ITEM_RECORD second = g_sessionMgr.GetCashShopItemAt(0, 4);
            shop->Cart()->SendMsg(shop, UICashShopWnd_Cart::kAddMsg, reinterpret_cast<intptr_t>(&first), 2);
            shop->Cart()->SendMsg(shop, UICashShopWnd_Cart::kAddMsg, reinterpret_cast<intptr_t>(&second), 1);
            shop->Move(38, 30);
            HideBanner(shop);
        }
    }
    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            if (auto* shop = dynamic_cast<UICashShopWnd*>(Show(WID_CASH_SHOP)))
            {
                shop->SendMsg(nullptr, UICashShopWnd::kOpenBalancesMsg, 12000, 500);
                shop->SendMsg(nullptr, UICashShopWnd::kSelectTabMsg, 9);
                shop->Move(38, 30);
                HideBanner(shop);
            }
            return;
        }
        // The Voriza box: three stacks (one grey for its refine level) and two portions.
        g_sessionMgr.ClearInventoryAndEquipment();
        const int stacks[][4] = {{3, 4002, 7, 0}, {4, 4001, 2, 0}, {5, 1201, 1, 12}};
        for (const auto& s : stacks)
        {
            ITEM_RECORD item;
            item.index = s[0];
            item.hasIndex = 1;
            item.SetItemId(s[1]);
            item.typeCode = 6;
            item.count = s[2];
            item.refineLevel = s[3];
            item.identified = true;
            g_sessionMgr.AddInventoryItem(item, false);
        }
        if (auto* box = dynamic_cast<UIVorizaBoxWnd*>(Show(WID_VORIZA_BOX)))
        {
            box->AddIngredientKind(4002, 2);
            box->AddIngredientKind(4001, 1);
            box->AddIngredientKind(1201, 1);
            box->SetBoxItem(12007);
            box->IngredientList()->SetRefineRange(0, 10);
            box->IngredientList()->SendMsg(box, 23);
            for (int index : {3, 4})
                if (box->IngredientList()->SendMsg(box, 104, index) >= 0)
                    box->AddSelected(index, index == 3 ? 2 : 1);
            box->Move(200, 150);
        }
    }

private:
    // The banner strip changes every five seconds of the wall clock, which the pictures
    // cannot hold still (its rotation has its own test on a fake clock): it is left out.
    static void HideBanner(UICashShopWnd* shop)
    {
        if (UICashShopWnd_Banner* banner = shop->Banner())
            banner->SetShow(0);
    }
    static UIWindow* Show(int id)
    {
        UIWindow* shown = g_windowMgr.MakeWindow(id);
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(w == shown ? 1 : 0);
        return shown;
    }
};

std::string ShopWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ShopWindowsGolden, CashShopTabsAndVorizaBoxMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new ShopWindowsGoldenMode; }, kShopWindowsReady,
        {ShopWindowsGolden("cash_shop.png"), ShopWindowsGolden("cash_shop_limited.png"),
         ShopWindowsGolden("voriza_box.png")});
}
