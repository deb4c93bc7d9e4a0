#include "windows/navigation/UIPrivateAirplaneWnd.h"

#include "controls/buttons/UIBmpTextButton2.h"
#include "data/airship/CPrivateAirplaneMgr.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/CPrivateAirplaneMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/NavigationMaps.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "windows/navigation/WorldMapWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

class PacketHost : public CSessionHost
{
public:
    void SendPacket(const std::vector<uint8_t>& bytes) override { packets.push_back(bytes); }
    std::vector<std::vector<uint8_t>> packets;
};

// The airship over made-up airship data: "dock" and "cliff" may be flown from, "cliff"
// and "isle" to; item 501 pays, the free pass is item 9100 for 3 hours.
class AirshipWindow : public UIManagerFixture
{
protected:
    AirshipWindow() : UIManagerFixture(800, 600)
    {
        LoadMsgStringTable();
        g_sessionMgr.SetHost(&host);
        EXPECT_EQ(TestAccess<CPrivateAirplaneMgr>::LoadScript(
                      data,
                      "InsertStartableMap('dock')\nInsertStartableMap('cliff')\n"
                      "InsertEndableMap('cliff')\nInsertEndableMap('isle')\nInsertNeedItem(501, 'Coin')\n"
                      "InsertFreepassNeedItemAndDurationTime(9100, 'Pass', 1, 10800)\n"
                      "function main() return true, 'good' end\n"),
                  "");
        saved = g_privateAirplaneMgr;
        g_privateAirplaneMgr = &data;
        WorldMapWindows::RegisterWindowClasses();
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        AddNavigationMaps({"dock", "cliff", "isle"});
    }
    ~AirshipWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWorldMapWindows();
        g_privateAirplaneMgr = saved;
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        g_sessionMgr.SetHost(previousHost);
        g_sessionMgr.m_playerStatusList.clear();
    }

    PacketHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    CPrivateAirplaneMgr data;
    CPrivateAirplaneMgr* saved = nullptr;
};

} // namespace

// The checks run in order, a later failure replacing the text of an earlier one; an NPC
// target is never refused.
TEST_F(AirshipWindow, TheChecksRunInOrderAndTheLastFailureSpeaks)
{
    const struct
    {
        int kind;
        const char* from;
        const char* to;
        bool dead;
        int msg;
        bool refused;
    } cases[] = {
        {1, "dock.gat", "isle.gat", false, 3605, false},  // a flight
        {1, "isle.gat", "cliff.gat", false, 3331, true},  // not boarded there
        {1, "dock.gat", "dock.gat", false, 3353, true},   // dock cannot be flown to, and the same map
        {1, "isle.gat", "dock.gat", false, 3332, true},   // both maps wrong: the destination speaks
        {1, "cliff.gat", "cliff.gat", false, 3353, true}, // same map
        {1, "dock.gat", "isle.gat", true, 3354, true},    // dead
        {0, "isle.gat", "isle.gat", true, 3354, true},    // every check fails: death speaks
        {2, "isle.gat", "dock.gat", true, 3387, false},   // an NPC: a random cell, never refused
    };
    for (const auto& c : cases)
    {
        bool refused = !c.refused;
        EXPECT_EQ(UIPrivateAirplaneWnd::CheckNotice(c.kind, c.from, c.to, c.dead, &refused), c.msg)
            << c.from << " -> " << c.to << (c.dead ? " dead" : "");
        EXPECT_EQ(refused, c.refused) << c.from << " -> " << c.to << (c.dead ? " dead" : "");
    }
}

// The free-pass button counts down the pass the player holds, and stops at nothing left.
TEST_F(AirshipWindow, TheFreePassButtonShowsTheTimeLeft)
{
    testsupport::ManualClock clock(5000000);
    g_sessionMgr.m_currentMapName = "dock";
    ASSERT_TRUE(g_navigationMgr.ShowLocation("isle", 1000, 0));
    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    UIBmpTextButton2* pass = airship->PayButtons()[2];
    g_sessionMgr.m_playerStatusList.push_back({UIPrivateAirplaneWnd::kFreePassStatus, 5000000 + 1000 + 3723000});
    const auto shown = [&] {
        clock.Advance(1000);
        airship->OnProcess();
        return pass->m_lines.size() > 1 ? pass->m_lines[1].text : std::string("(none)");
    };
    EXPECT_EQ(shown(), "1:2:3");
    clock.Advance(3723000);
    EXPECT_EQ(shown(), "0:0:0");
}

// The window opens on the target's map: a refused flight disables every button; a free
// pass not held is bought, one held pays the flight.
TEST_F(AirshipWindow, PaysWithAnItemOrTheFreePass)
{
    g_sessionMgr.m_currentMapName = "dock";
    ASSERT_TRUE(g_navigationMgr.ShowLocation("isle", 1000, 0));
    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    EXPECT_EQ(airship->m_x, (800 - 208) / 2);
    EXPECT_EQ(airship->Notice(), MsgStr(3605));
    ASSERT_EQ(airship->PayButtons().size(), 3u);
    EXPECT_EQ(airship->PayButtons()[1]->m_show, 0) << "a second payment item the data lacks has no button";
    EXPECT_EQ(airship->PayButtons()[0]->m_value, 501);

    airship->SendMsg(airship->PayButtons()[0], 6, UIPrivateAirplaneWnd::kPayItemId, 501);
    ASSERT_EQ(host.packets.size(), 1u);
    const std::vector<uint8_t>& flight = host.packets[0];
    ASSERT_EQ(flight.size(), 22u);
    EXPECT_EQ(flight[0] | flight[1] << 8, 0x0A49);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(flight.data() + 2)), "isle.gat");
    EXPECT_EQ(flight[18] | flight[19] << 8, 501);

    airship->SendMsg(airship->PayButtons()[2], 6, UIPrivateAirplaneWnd::kFreePassId, 9100);
    ASSERT_EQ(host.packets.size(), 2u);
    EXPECT_EQ(host.packets[1].size(), 6u);
    EXPECT_EQ(host.packets[1][0] | host.packets[1][1] << 8, 0x0B23) << "no pass held: it is bought";
    g_sessionMgr.m_playerStatusList.push_back({UIPrivateAirplaneWnd::kFreePassStatus, 0, 0, 0, 0});
    airship->SendMsg(airship->PayButtons()[2], 6, UIPrivateAirplaneWnd::kFreePassId, 9100);
    ASSERT_EQ(host.packets.size(), 3u);
    EXPECT_EQ(host.packets[2][0] | host.packets[2][1] << 8, 0x0A49) << "a pass held pays the flight";

    // The target moves to the player's own map: the flight is refused and the buttons go.
    ASSERT_TRUE(g_navigationMgr.ShowLocation("dock", 1000, 0));
    airship->SendMsg(nullptr, UIPrivateAirplaneWnd::kNoticeMsg, UIPrivateAirplaneWnd::kRecomputeNotice);
    EXPECT_EQ(airship->Notice(), MsgStr(3353));
    for (const UIBmpTextButton2* button : airship->PayButtons())
        EXPECT_TRUE(button->m_disabled);

    // A second press of the airship button closes it.
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE), nullptr);
}

// The flight goes to the map of the target chosen last; with the target gone nothing is
// asked for.
TEST_F(AirshipWindow, TheFlightGoesToTheMapOfTheTargetChosenLast)
{
    g_sessionMgr.m_currentMapName = "dock";
    ASSERT_TRUE(g_navigationMgr.ShowLocation("isle", 1000, 0));
    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    g_navigationMgr.AddRoutePoint(NAVI_TARGET{1, g_navigationMgr.FindMap("cliff"), nullptr, -1, -1, "cliff"});
    ASSERT_TRUE(g_navigationMgr.SelectRoutePoint(0));

    airship->SendMsg(airship->PayButtons()[0], 6, UIPrivateAirplaneWnd::kPayItemId, 501);
    ASSERT_EQ(host.packets.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(host.packets[0].data() + 2)), "cliff.gat");

    g_navigationMgr.Reset(true);
    airship->SendMsg(airship->PayButtons()[0], 6, UIPrivateAirplaneWnd::kPayItemId, 501);
    EXPECT_EQ(host.packets.size(), 1u) << "no target, no flight";
}

// The flight packet holds 15 bytes of the map name: a cut never splits a character.
TEST_F(AirshipWindow, TheMapNameIsCutOnACharacterBoundary)
{
    EXPECT_EQ(UIPrivateAirplaneWnd::FlightMapName("isle"), "isle.gat");
    EXPECT_EQ(UIPrivateAirplaneWnd::FlightMapName("abcdefghijk"), "abcdefghijk.gat");
    EXPECT_EQ(UIPrivateAirplaneWnd::FlightMapName("abcdefghijkl"), "abcdefghijkl.ga");
    const std::string wide = platform::AcpLiteral("가나다라마바사"); // 14 bytes
    EXPECT_EQ(UIPrivateAirplaneWnd::FlightMapName("a" + wide), "a" + wide);
    EXPECT_EQ(UIPrivateAirplaneWnd::FlightMapName("ab" + wide), "ab" + platform::AcpLiteral("가나다라마바"))
        << "the last character does not fit whole";
}

// The title is drawn with its white shadow; the notice, wrapped at 164 pixels, is centred on
// its 32-pixel strip beside the notice icon, and an empty notice draws nothing.
TEST_F(AirshipWindow, TheNoticeIsWrappedAndCentredOnItsStrip)
{
    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    // 6 pixels a character at height 12: three lines of at most 27 characters.
    const std::string notice = "the flight leaves the dock at noon and lands on the isle before the evening bell";
    airship->SendMsg(nullptr, UIPrivateAirplaneWnd::kNoticeMsg, reinterpret_cast<intptr_t>(notice.c_str()));
    EXPECT_EQ(airship->Notice(), notice);
    text.draws.clear();
    airship->OnDraw();
    ASSERT_EQ(text.draws.size(), 5u);
    EXPECT_EQ(text.draws[0].text, MsgStr(3330));
    EXPECT_EQ(std::make_tuple(text.draws[0].x, text.draws[0].y, text.draws[0].colour), std::make_tuple(19, 4, 0xFFFFFFu));
    EXPECT_EQ(std::make_tuple(text.draws[1].x, text.draws[1].y, text.draws[1].colour), std::make_tuple(18, 3, 0x000000u));
    std::string joined;
    for (size_t i = 2; i < 5; ++i)
    {
        EXPECT_EQ(text.draws[i].x, 26);
        EXPECT_EQ(text.draws[i].y, 76 + 12 * static_cast<int>(i - 2)) << "three lines start 2 pixels above 78";
        EXPECT_EQ(text.draws[i].colour, UIPrivateAirplaneWnd::kNoticeColour);
        EXPECT_LE(FakeText::Width(text.draws[i].text, 12, false), 164);
        joined += text.draws[i].text;
    }
    EXPECT_EQ(joined, notice) << "the lines are the whole notice";

    const std::string empty;
    airship->SendMsg(nullptr, UIPrivateAirplaneWnd::kNoticeMsg, reinterpret_cast<intptr_t>(empty.c_str()));
    text.draws.clear();
    airship->OnDraw();
    EXPECT_EQ(text.draws.size(), 2u) << "the title only";
}

// The free-pass button's tip names the pass as the data declares it: whole hours of its
// duration, the item's name and the amount.
TEST_F(AirshipWindow, TheFreePassTipTellsTheHoursTheItemAndTheAmount)
{
    ASSERT_EQ(TestAccess<CPrivateAirplaneMgr>::LoadScript(
                  data, "InsertFreepassNeedItemAndDurationTime(9100, 'Pass', 4, 86399.9)\n"
                        "function main() return true, 'good' end\n"),
              "");
    auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(g_windowMgr.MakeWindow(WID_PRIVATE_AIRPLANE));
    ASSERT_NE(airship, nullptr);
    // 86399 seconds are 23 whole hours; an item the tables do not know is "unknown".
    EXPECT_EQ(airship->PayButtons()[2]->m_toolTip,
              platform::AcpLiteral("23시간 이용, ") + MsgStr(676) + platform::AcpLiteral(" 4개"));
}
