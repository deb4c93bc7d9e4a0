// The item windows as the running client draws them on a virtual X display at 800 x 600
// with the sample data's pictures and item tables: the inventory with the items Aster
// carries, the storage with a stored list sorted by the window's choice, the count dialog
// a stack dropped on the storage opens and the cart with its count and weight line; each
// is compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>

namespace
{

constexpr const char* kItemWindowsReady = "item_windows_golden_ready";

struct GoldenItem
{
    int index, itemId, type, count;
};

ITEM_RECORD GoldenRecord(const GoldenItem& g)
{
    ITEM_RECORD item;
    item.index = g.index;
    item.hasIndex = 1;
    item.SetItemId(g.itemId);
    item.typeCode = g.type;
    item.count = g.count;
    item.identified = true;
    return item;
}

class ItemWindowsGoldenMode : public GoldenScreenMode
{
public:
    ItemWindowsGoldenMode() : GoldenScreenMode(kItemWindowsReady, 4) {}

protected:
    // The inventory: berries, notes, two kinds of cards and a knife, and the purse.
    void Place() override
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_playerParams.money = 41030;
        for (const GoldenItem& g :
             {GoldenItem{2, 501, 0, 12}, GoldenItem{3, 4001, 6, 1}, GoldenItem{4, 4002, 6, 7},
              GoldenItem{5, 1201, 5, 1}, GoldenItem{6, 7001, 3, 3}})
            g_sessionMgr.AddInventoryItem(GoldenRecord(g), false);
        Show({WID_ITEM});
    }
    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            // The storage, its list complete.
            g_sessionMgr.ClearStorage();
            for (const GoldenItem& g : {GoldenItem{1, 7001, 3, 40}, GoldenItem{2, 501, 0, 250},
                                        GoldenItem{3, 4002, 6, 2}, GoldenItem{4, 1201, 5, 1}})
                g_sessionMgr.AddStorageItem(GoldenRecord(g), false);
            Show({WID_ITEM_STORE});
            ListEnded();
            return;
        }
        if (scene == 3)
        {
            // The cart: two stacks and a knife of 100 places, 120 of 8000 weight.
            g_sessionMgr.ClearCart();
            for (const GoldenItem& g :
                 {GoldenItem{2, 501, 0, 30}, GoldenItem{3, 7001, 3, 5}, GoldenItem{4, 1201, 5, 1}})
                g_sessionMgr.AddCartItem(GoldenRecord(g));
            g_sessionMgr.m_equipWindowValue = 1;
            g_itemSession.cartCount = 3;
            g_itemSession.cartMaxCount = 100;
            g_itemSession.cartWeight = 120;
            g_itemSession.cartMaxWeight = 8000;
            Show({WID_MERCHANT_ITEM});
            return;
        }
        // A stack of the inventory on its way into the storage: the count dialog.
        Show({WID_ITEM, WID_ITEM_STORE, WID_ITEM_DROP_CNT});
        ListEnded();
        if (auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT)))
        {
            // What the drag of the twelve berries fills in: the item's name and its amount.
            count->SendMsg(nullptr, UIItemDropCntWnd::kMsgPurpose, UIItemDropCntWnd::INTO_STORAGE);
            count->SendMsg(nullptr, UIItemDropCntWnd::kMsgLabel, reinterpret_cast<intptr_t>("Dewberry"));
            g_windowMgr.SetFocusEdit(count->AmountEdit());
            count->AmountEdit()->SetText("12");
        }
    }

private:
    // The storage list's end as the server marks it: the window lists its items.
    static void ListEnded()
    {
        g_itemSession.storageListComplete = 1;
        if (UIWindow* storage = g_windowMgr.GetWindow(WID_ITEM_STORE))
            storage->SendMsg(nullptr, 23);
    }
    // The windows made and shown; every other window the start made is hidden.
    static void Show(std::initializer_list<int> ids)
    {
        for (int id : ids)
            g_windowMgr.MakeWindow(id);
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }
};

std::string ItemWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(ItemWindowsGolden, InventoryStorageCountDialogAndCartMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(800, 600, pak, []() -> CMode* { return new ItemWindowsGoldenMode; },
                                    kItemWindowsReady,
                                    {ItemWindowsGolden("inventory.png"), ItemWindowsGolden("storage.png"),
                                     ItemWindowsGolden("count_dialog.png"), ItemWindowsGolden("cart.png")});
}
