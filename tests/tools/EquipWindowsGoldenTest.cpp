// The character windows as the running client draws them on a virtual X display at
// 800 x 600 with the sample data's pictures, texts and item tables: the equipment window
// with the hat and coat Aster wears, the status window with its values, the description
// of the coat, the trade window with an offer typed, and the identify list; each is
// compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/trading/UIExchangeWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

constexpr const char* kEquipWindowsReady = "equip_windows_golden_ready";

ITEM_RECORD GoldenPiece(int index, int itemId, int type, int location, bool worn)
{
    ITEM_RECORD item;
    item.index = index;
    item.hasIndex = 1;
    item.SetItemId(itemId);
    item.typeCode = type;
    item.count = 1;
    item.identified = true;
    item.locationBits = location;
    item.wearState = worn ? location : 0;
    return item;
}

class EquipWindowsGoldenMode : public GoldenScreenMode
{
public:
    EquipWindowsGoldenMode() : GoldenScreenMode(kEquipWindowsReady, 5) {}

protected:
    // The equipment window: the reed hat and the moss coat worn, the tin knife held.
    void Place() override
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.EquipItem(GoldenPiece(6, 2201, 4, 0x100, true));
        g_sessionMgr.EquipItem(GoldenPiece(7, 2301, 4, 0x10, true));
        g_sessionMgr.AddInventoryItem(GoldenPiece(5, 1201, 5, 0x2, false), false);
        Show({WID_EQUIP});
    }
    void PlaceScene(int scene) override
    {
        switch (scene)
        {
        case 1:
            // The status window: six stats, their raise costs, attack, defence and speed.
            for (size_t i = 0; i < 6; ++i)
                g_sessionMgr.m_stats[i] = 9 + static_cast<int>(i) * 3;
            g_sessionMgr.m_plainParams[53] = 1400;
            g_sessionMgr.m_plainParams[41] = 120;
            g_sessionMgr.m_plainParams[42] = 35;
            Show({WID_STATUS});
            return;
        case 2:
            // The coat described, as a right click on it shows it.
            Show({WID_ITEM_COLLECTION});
            if (UIWindow* w = g_windowMgr.GetWindow(WID_ITEM_COLLECTION))
            {
                ITEM_RECORD coat = GoldenPiece(7, 2301, 4, 0x10, true);
                w->SendMsg(nullptr, UIItemCollectionWnd::kMsgShow, reinterpret_cast<intptr_t>(&coat), 1);
            }
            return;
        case 3:
            // A trade with Rowan, level 12.
            Show({WID_EXCHANGE});
            if (UIWindow* w = g_windowMgr.GetWindow(WID_EXCHANGE))
                w->SendMsg(nullptr, UIExchangeWnd::kMsgPartner, reinterpret_cast<intptr_t>("Rowan"), 0, 12);
            return;
        default:
            // The identify list of the three pieces not yet identified.
            for (int index : {11, 12, 13})
            {
                ITEM_RECORD piece = GoldenPiece(index, index == 13 ? 1201 : 2301, index == 13 ? 5 : 4, 0x10, false);
                piece.identified = false;
                g_sessionMgr.AddInventoryItem(piece, false);
            }
            Show({WID_ITEM_IDENTIFY});
            if (UIWindow* w = g_windowMgr.GetWindow(WID_ITEM_IDENTIFY))
            {
                w->SendMsg(nullptr, 75);
                for (int index : {11, 12, 13})
                    w->SendMsg(nullptr, 31, 0, index);
                w->SendMsg(nullptr, 60);
            }
            return;
        }
    }

private:
    // The windows made and shown; every other window the start made is hidden.
    static void Show(std::initializer_list<int> ids)
    {
        for (int id : ids)
            g_windowMgr.MakeWindow(id);
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(std::find(ids.begin(), ids.end(), w->m_id) != ids.end() ? 1 : 0);
    }
};

std::string EquipWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(EquipWindowsGolden, EquipmentStatusDescriptionTradeAndIdentifyListMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new EquipWindowsGoldenMode; }, kEquipWindowsReady,
        {EquipWindowsGolden("equipment.png"), EquipWindowsGolden("status.png"),
         EquipWindowsGolden("item_description.png"), EquipWindowsGolden("trade.png"),
         EquipWindowsGolden("identify_list.png")});
}
