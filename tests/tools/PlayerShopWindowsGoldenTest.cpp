// The windows of the shops players run as the running client draws them on a virtual X
// display at 800 x 600 with the sample data's pictures and texts: the vending set-up with
// its cart list beside it and a priced entry, the buying-store set-up with two wanted
// items and their limit, the player's own shop, another player's shop, the purchase
// confirmation and the homunculus's skill list; each is compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tests/support/UIMerchantShopMakeWndAccess.h"
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/vending/UIMerchantItemPurchaseMSGWnd.h"
#include "windows/vending/UIMerchantShopMakeWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kPlayerShopsReady = "player_shop_windows_golden_ready";

ITEM_RECORD PlayerShopItem(int index, int itemId, int type, int count, int price = 0)
{
    ITEM_RECORD item;
    item.index = index;
    item.hasIndex = 1;
    item.SetItemId(itemId);
    item.typeCode = type;
    item.count = count;
    item.identified = true;
    item.price = item.basePrice = price;
    return item;
}

class PlayerShopWindowsGoldenMode : public GoldenScreenMode
{
public:
    PlayerShopWindowsGoldenMode() : GoldenScreenMode(kPlayerShopsReady, 6) {}

protected:
    // The vending set-up of five slots: 40 berries priced 12,345,678 and the cart's other
    // stacks left in the list beside it.
    void Place() override
    {
        g_playerParams.money = 47600;
        g_sessionMgr.ClearCart();
        for (const ITEM_RECORD& item : {PlayerShopItem(2, 501, 0, 40), PlayerShopItem(3, 4002, 6, 3),
                                        PlayerShopItem(4, 7001, 3, 250)})
            g_sessionMgr.AddCartItem(item);
        g_shopSession.shopSlotCount = 5;
        auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(Show({WID_MERCHANT_SHOP_MAKE, WID_MERCHANT_MIRROR_ITEM}));
        if (!make)
            return;
        make->AddImportButton();
        g_sessionMgr.AddShopMakeItem(PlayerShopItem(2, 501, 0, 40), false, false);
        g_sessionMgr.RemoveMirrorItem(PlayerShopItem(2, 501, 0, 40), 0, false);
        make->SendMsg(nullptr, 23);
        if (UIWindow* mirror = g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM))
        {
            mirror->SendMsg(nullptr, 23);
            mirror->Move(420, 40);
        }
        make->PriceEdit(0)->SetText("12,345,678");
        TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText("Aster's stall");
        g_windowMgr.SetFocusEdit(nullptr);
        make->Move(10, 40);
    }
    void PlaceScene(int scene) override
    {
        switch (scene)
        {
        case 1: BuyingStore(); break;
        case 2: OwnShop(); break;
        case 3: OtherShop(); break;
        case 4: Confirmation(); break;
        default: CompanionSkills(); break;
        }
    }

private:
    // Two wanted items at 20,000,000 (ten of them) and 1,000 (five).
    static void BuyingStore()
    {
        g_sessionMgr.m_shopMakeItems.clear();
        g_shopSession.shopSlotCount = 5;
        auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(Show({WID_BUYING_STORE_MAKE}));
        if (!make)
            return;
        g_sessionMgr.AddShopMakeItem(PlayerShopItem(2, 501, 0, 12), true, false);
        g_sessionMgr.AddShopMakeItem(PlayerShopItem(6, 7001, 3, 3), true, false);
        make->SendMsg(nullptr, 23);
        make->PriceEdit(0)->SetText("20,000,000");
        make->CountEdit(0)->SetText("10");
        make->PriceEdit(1)->SetText("1000");
        make->CountEdit(1)->SetText("5");
        TestAccess<UIMerchantShopMakeWnd>::TitleEdit(make)->SetText("Buying berries");
        g_windowMgr.SetFocusEdit(nullptr);
        make->Move(200, 100);
    }
    static void OwnShop()
    {
        g_sessionMgr.m_myShopItems.clear();
        g_sessionMgr.m_myShopItems.push_back(PlayerShopItem(2, 501, 0, 40, 12345678));
        g_sessionMgr.m_myShopItems.push_back(PlayerShopItem(4, 7001, 3, 250, 120));
        if (UIWindow* own = Show({WID_MERCHANT_ITEM_MY_SHOP}))
        {
            own->SendMsg(nullptr, 23);
            own->Move(200, 150);
        }
    }
    static void OtherShop()
    {
        g_sessionMgr.ClearMerchantShopView();
        g_sessionMgr.AddMerchantShopItem(PlayerShopItem(1, 501, 0, 20, 800));
        ITEM_RECORD card = PlayerShopItem(2, 4001, 6, 2, 53000);
        card.price = 50000;
        g_sessionMgr.AddMerchantShopItem(card);
        g_sessionMgr.AddMerchantShopItem(PlayerShopItem(3, 7001, 3, 50, 120));
        if (UIWindow* shop = Show({WID_MERCHANT_ITEM_SHOP}))
        {
            shop->SendMsg(nullptr, 23);
            shop->Move(200, 150);
        }
    }
    // Three at 1,000 and two at 25,000.
    static void Confirmation()
    {
        g_sessionMgr.ClearMerchantShopView();
        g_sessionMgr.m_shopPurchaseList.push_back(PlayerShopItem(1, 501, 0, 3, 1000));
        g_sessionMgr.m_shopPurchaseList.push_back(PlayerShopItem(2, 4001, 6, 2, 25000));
        if (auto* confirm = dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(Show({WID_MERCHANT_ITEM_PURCHASE_MSG})))
            confirm->SetupConfirmation(2000001, 77);
    }
    // Two points to spend on a skill at level 2 and one not yet learned, and a skill at its
    // top level.
    static void CompanionSkills()
    {
        const auto skill = [](int id, int level, int upgradable, const char* icon) {
            CSkillInfo s;
            s.skillId = id;
            s.level = level;
            s.upgradable = upgradable;
            s.spCost = 12;
            s.type = 1;
            s.idName = icon;
            return s;
        };
        g_sessionMgr.m_homunSkills = {skill(8001, 2, 1, "SAMPLE_SPARK"), skill(8002, 5, 0, "SAMPLE_STONE_SKIN"),
                                       skill(8003, 0, 1, "SAMPLE_CANDLE")};
        g_sessionMgr.m_homun.skillPoints = 2;
        if (UIWindow* list = Show({WID_SKILL_LIST}))
        {
            list->SendMsg(nullptr, 23);
            list->Move(200, 150);
        }
    }
    // The windows made and shown (the first returned); every other window is hidden.
    static UIWindow* Show(std::initializer_list<int> ids)
    {
        UIWindow* first = nullptr;
        for (int id : ids)
        {
            UIWindow* w = g_windowMgr.MakeWindow(id);
            first = first ? first : w;
        }
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
        return first;
    }
};

std::string PlayerShopGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(PlayerShopWindowsGolden, SetUpOwnOtherShopConfirmationAndSkillListMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new PlayerShopWindowsGoldenMode; }, kPlayerShopsReady,
        {PlayerShopGolden("shop_make.png"), PlayerShopGolden("buying_store_make.png"),
         PlayerShopGolden("own_shop.png"), PlayerShopGolden("other_shop.png"),
         PlayerShopGolden("purchase_confirmation.png"), PlayerShopGolden("companion_skill_list.png")});
}
