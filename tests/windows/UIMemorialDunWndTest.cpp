// The memorial dungeon's packets, the state they leave and the window that shows it: the
// phases, the leader's command button, the saved place kept on the screen, hiding and the
// state forgotten with the window.
#include "windows/battle/UIMemorialDunWnd.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBasicButton.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/MemorialDunState.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class MemorialDungeon : public PlayBarFixture
{
protected:
    MemorialDungeon()
    {
        PlayBarWindows::InstallHooks();
        MemorialDunState::Reset();
    }
    ~MemorialDungeon() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        MemorialDunState::Reset();
    }

    void Receive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(game, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Queued(const std::string& name, int position)
    {
        return PacketWriter(0x02CB).Text(name, 61).U16(static_cast<uint16_t>(position)).Done();
    }
    static std::vector<uint8_t> Created(const std::string& name, uint32_t timeA, uint32_t timeB)
    {
        return PacketWriter(0x02CD).Text(name, 61).U32(timeA).U32(timeB).Done();
    }
    static std::vector<uint8_t> TimeOrEnd(uint32_t kind, uint32_t timeB)
    {
        return PacketWriter(0x02CE).U32(kind).U32(timeB).Done();
    }
    static std::vector<uint8_t> Position(int position)
    {
        return PacketWriter(0x02CC).U16(static_cast<uint16_t>(position)).Done();
    }
    static UIMemorialDunWnd* Window()
    {
        return dynamic_cast<UIMemorialDunWnd*>(g_windowMgr.GetWindow(WID_MEMORIAL_DUN));
    }

    CGameMode game;
    ScopedRestore<int> leader{party_packets::g_partyState.leader, 0};
};

TEST_F(MemorialDungeon, PacketsMoveThroughThePhasesAndKeepTheWindow)
{
    Receive(Queued("Hollow Spire", 4));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(MemorialDunState::Name(), "Hollow Spire");
    EXPECT_EQ(MemorialDunState::QueuePosition(), 4);
    EXPECT_EQ(MemorialDunState::GetPhase(), MemorialDunState::WAITING);
    EXPECT_EQ(Window()->m_width, 200);
    EXPECT_EQ(Window()->m_height, 150);

    Receive(Position(2));
    EXPECT_EQ(MemorialDunState::QueuePosition(), 2);

    Receive(Created("Hollow Spire", 1000, 2000));
    EXPECT_EQ(MemorialDunState::GetPhase(), MemorialDunState::TIMED);
    EXPECT_EQ(MemorialDunState::TimeA(), 1000u);
    EXPECT_EQ(MemorialDunState::TimeB(), 2000u);

    // Time B 0: the dungeon runs without a limit and shows time A.
    Receive(Created("Hollow Spire", 1000, 0));
    EXPECT_EQ(MemorialDunState::GetPhase(), MemorialDunState::OPEN);
    Receive(TimeOrEnd(0, 3000));
    EXPECT_EQ(MemorialDunState::GetPhase(), MemorialDunState::TIMED);
    EXPECT_NE(Window(), nullptr);
}

TEST_F(MemorialDungeon, TheColouredHeadlineIsCentredOnItsShownText)
{
    Receive(Queued("Hollow Spire", 4));
    ASSERT_NE(Window(), nullptr);
    // The colour codes take no room on the screen, so they do not push the line left.
    const std::string shown = "Waiting for [Hollow Spire]";
    const std::string coded = "Waiting for ^4169E1[Hollow Spire]^000000";
    EXPECT_EQ(Window()->CentredX(coded), Window()->CentredX(shown));
    EXPECT_GT(Window()->CentredX(shown), 0);
}

TEST_F(MemorialDungeon, LeavingTheQueueOrAnEndClosesTheWindowAndForgetsTheDungeon)
{
    for (const auto& end : {Position(-1), TimeOrEnd(1, 0), TimeOrEnd(3, 0), TimeOrEnd(4, 0)})
    {
        Receive(Queued("Hollow Spire", 1));
        ASSERT_NE(Window(), nullptr);
        Receive(end);
        g_windowMgr.OnProcess();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(MemorialDunState::Name(), "");
        EXPECT_EQ(MemorialDunState::QueuePosition(), 0);
    }
    // Without a name (nothing queued) no window is made.
    Receive(Position(3));
    EXPECT_EQ(Window(), nullptr);
    // The connection-end notice does nothing without the window (no box waits here).
    Receive(PacketWriter(0x02D5).Done());
    EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
}

TEST_F(MemorialDungeon, OnlyTheLeaderGetsTheCommandButtonWhileTheDungeonRunsTimed)
{
    const struct
    {
        int leader;
        uint32_t timeB;
        bool shown;
    } cases[] = {{1, 2000, true}, {0, 2000, false}, {1, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.leader << " " << c.timeB);
        party_packets::g_partyState.leader = c.leader;
        Receive(Created("Hollow Spire", 1000, c.timeB));
        ASSERT_NE(Window(), nullptr);
        const UIBasicButton* button = Window()->CommandButton();
        EXPECT_EQ(button->m_x, c.shown ? UIMemorialDunWnd::kLeaderButtonX : -100);
        EXPECT_EQ(button->m_y, c.shown ? UIMemorialDunWnd::kLeaderButtonY : -100);
        mode.sent.clear();
        Window()->SendMsg(nullptr, 6, UIMemorialDunWnd::kCommandButton);
        EXPECT_EQ(mode.Messages(), c.leader ? std::vector<int>{UIMemorialDunWnd::kMsgCommand} : std::vector<int>{});
    }
    // Enter presses no button: the default id is none.
    mode.sent.clear();
    Window()->SendMsg(nullptr, 0);
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(MemorialDungeon, TheSavedPlaceStaysOnTheScreenAndIsKept)
{
    const struct
    {
        int savedX, savedY, x, y;
    } cases[] = {{900, 100, 0, 100}, {50, 700, 50, 310}, {-1, 20, 0, 310}, {30, 40, 30, 40}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.savedX << "," << c.savedY);
        g_windowMgr.m_switches.memorialDunX = c.savedX;
        g_windowMgr.m_switches.memorialDunY = c.savedY;
        Receive(Queued("Hollow Spire", 1));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->m_x, c.x);
        EXPECT_EQ(Window()->m_y, c.y);
        EXPECT_EQ(g_windowMgr.m_switches.memorialDunX, c.x);
        EXPECT_EQ(g_windowMgr.m_switches.memorialDunY, c.y);
        g_windowMgr.DeleteWindow(WID_MEMORIAL_DUN);
        g_windowMgr.OnProcess();
    }
}

TEST_F(MemorialDungeon, TheCloseButtonHidesAndInTheOpenPhaseEndsTheNotice)
{
    Receive(Created("Hollow Spire", 1000, 2000));
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(MemorialDunState::NoticePending());
    Window()->SendMsg(nullptr, 6, UIMemorialDunWnd::kCloseButton);
    EXPECT_EQ(Window()->m_show, 0);
    EXPECT_TRUE(MemorialDunState::NoticePending());
    // A new time B shows it again.
    Receive(TimeOrEnd(0, 2500));
    EXPECT_EQ(Window()->m_show, 1);

    Receive(Created("Hollow Spire", 1000, 0));
    Window()->SendMsg(nullptr, 6, UIMemorialDunWnd::kCloseButton);
    EXPECT_FALSE(MemorialDunState::NoticePending());
    EXPECT_NE(Window(), nullptr);
}

TEST_F(MemorialDungeon, TimesTakeTheTableFormatAndAFormatTooLongGivesNothing)
{
    EXPECT_EQ(UIMemorialDunWnd::FormatLocalTime(1000, ""), "");
    EXPECT_EQ(UIMemorialDunWnd::FormatLocalTime(1000, "%%"), "%");
    // A format too long for the buffer gives nothing rather than a cut text.
    EXPECT_EQ(UIMemorialDunWnd::FormatLocalTime(1000, std::string(200, 'x')), "");
}

} // namespace
