// Equipment taken off by the server's answer comes back to the bag as something that can be
// worn again: a double-click on it in the bag sends the equip request at once, for plain
// equipment and for costume pieces alike.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemWnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using Requests = RequestCapture::Bytes;

class TakeOffAndWearAgain : public UIManagerFixture
{
protected:
    TakeOffAndWearAgain() : UIManagerFixture(800, 600) { g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME); }
    ~TakeOffAndWearAgain() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_sessionMgr.ClearInventoryAndEquipment();
    }
    void Arrive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }

    ItemWindowClasses classes;
    testsupport::ManualClock clock{500000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RequestCapture requests;
};

TEST_F(TakeOffAndWearAgain, AnItemTakenOffByTheServerIsWornAgainByADoubleClickInTheBag)
{
    ASSERT_TRUE(requests.connected);
    struct Case
    {
        const char* what;
        int type;
        uint32_t location;
    } cases[] = {
        {"headgear", 5, 0x100},
        {"costume headgear", 5, 0x400},
        {"shadow armour", 5, 0x10000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_sessionMgr.ClearInventoryAndEquipment();
        ITEM_RECORD item = HeldItemRecord(9, 2301, c.type, 1);
        item.locationBits = static_cast<int>(c.location);
        g_sessionMgr.AddInventoryItem(item, false);

        // The server wears it, then takes it off again.
        Arrive(PacketWriter(0x0999).U16(9).U32(c.location).U16(0).U8(0).Done());
        ASSERT_EQ(g_sessionMgr.GetInventoryItem(9).index, 0) << "worn";
        clock.Advance(5000);
        Arrive(PacketWriter(0x099A).U16(9).U32(c.location).U8(0).Done());
        ASSERT_EQ(g_sessionMgr.GetInventoryItem(9).index, 9) << "back in the bag";
        requests.Sent(map.mode);

        auto* bag = dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(WID_ITEM));
        ASSERT_NE(bag, nullptr);
        bag->SendMsg(nullptr, 22, 1); // the equipment tab
        clock.Advance(5000);
        bag->OnLBtnDblClk(50, 25);
        EXPECT_EQ(requests.Sent(map.mode), (Requests{PacketWriter(0x0998).U16(9).U32(c.location).Done()}));
        g_windowMgr.DeleteWindow(WID_ITEM);
        g_windowMgr.ProcessInput();
    }
}

TEST_F(TakeOffAndWearAgain, AmmunitionIsPutOnByADoubleClickUnlessItIsTheAmmunitionWorn)
{
    ASSERT_TRUE(requests.connected);
    // Arrows as the lists and the pick-up answers give them: wear state 0x8000.
    ITEM_RECORD arrows = HeldItemRecord(11, 1750, 10, 200);
    arrows.locationBits = arrows.wearState = 0x8000;
    g_sessionMgr.AddInventoryItem(arrows, false);
    auto* bag = dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(WID_ITEM));
    ASSERT_NE(bag, nullptr);
    bag->SendMsg(nullptr, 22, 2); // the tab of the other items
    const std::vector<uint8_t> equip = PacketWriter(0x0998).U16(11).U32(0x8000).Done();

    clock.Advance(5000);
    bag->OnLBtnDblClk(50, 25);
    EXPECT_EQ(requests.Sent(map.mode), Requests{equip}) << "held, not worn";

    Arrive(PacketWriter(0x013C).U16(11).Done()); // the server puts them on
    clock.Advance(5000);
    bag->OnLBtnDblClk(50, 25);
    EXPECT_TRUE(requests.Sent(map.mode).empty()) << "already worn";

    Arrive(PacketWriter(0x099A).U16(11).U32(0x8000).U8(0).Done()); // and takes them off
    clock.Advance(5000);
    bag->OnLBtnDblClk(50, 25);
    EXPECT_EQ(requests.Sent(map.mode), Requests{equip}) << "taken off";
}

} // namespace
