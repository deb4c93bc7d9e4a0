// Name cards the server answers with, a party member's entry and where it is, guild members'
// places, and the chat lines that answer party invitations and friend requests.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CGuildInfo.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ItemWindowRecorder.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using AnswerLines = std::vector<std::string>;

class NameAnswerPacketsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.ClearParty();
        g_sessionMgr.ClearFriends();
        g_guildInfo.Clear();
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_sessionMgr.ClearParty();
        g_sessionMgr.ClearFriends();
        g_guildInfo.Clear();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Member(int accountId, int role, int state, const std::string& name,
                                       const std::string& mapName)
    {
        PacketWriter p(0x0104);
        p.U32(static_cast<uint32_t>(accountId)).U32(static_cast<uint32_t>(role)).Zero(4).U8(static_cast<uint32_t>(state));
        return p.Text("Lanterns", 24).Text(name, 24).Text(mapName, 16).Done();
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<std::string> mapName{g_sessionMgr.m_currentMapName, "cells"};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{1388, "%s"}, {821, "%s"}, {822, "%s"}}};
};

} // namespace

TEST_F(NameAnswerPacketsTest, NameCardsTakeTheTextsAndTheTitle)
{
    Run(PacketWriter(0x0195)
            .U32(7001)
            .Text("Tamsin", 24)
            .Text("Lanterns", 24)
            .Text("Deepward", 24)
            .Text("Warden", 24)
            .Done());
    const CActorNameCard card = map.mode.GetNameCards().GetCard(7001);
    EXPECT_EQ(card.name, "Tamsin");
    EXPECT_EQ(card.partyName, "Lanterns");
    EXPECT_EQ(card.guildName, "Deepward");
    EXPECT_EQ(card.guildPosition, "Warden");

    ScopedRestore<int> pet{g_sessionMgr.m_petId, 7002};
    Run(PacketWriter(0x0ADF).U32(7002).U32(12).Text("Puddle", 24).Text("Brave", 24).Done());
    const CActorNameCard titled = map.mode.GetNameCards().GetCard(7002);
    EXPECT_EQ(titled.name, "Puddle");
    // A line of its own over the name, not a "[Brave]" before it.
    EXPECT_EQ(titled.sixthText, "Brave");
    EXPECT_EQ(titled.title, "");
    EXPECT_EQ(titled.number, 12);
    EXPECT_EQ(g_sessionMgr.m_petName, "Puddle");
}

TEST_F(NameAnswerPacketsTest, AMemberOnAnotherMapLeavesTheMinimap)
{
    map.mode.m_partyMemberCells = {{3001, {1, 1}}, {3002, {2, 2}}, {3003, {3, 3}}};
    Run(Member(3001, 1, 0, "Tamsin", "cells.gat")); // same map by its stem
    Run(Member(3002, 1, 0, "Vesk", "faraway.gat"));
    Run(Member(3003, 1, 1, "Orvanne", "cells.gat")); // logged out
    EXPECT_EQ(map.mode.m_partyMemberCells.count(3001), 1u);
    EXPECT_EQ(map.mode.m_partyMemberCells.count(3002), 0u);
    EXPECT_EQ(map.mode.m_partyMemberCells.count(3003), 0u);
    EXPECT_EQ(g_sessionMgr.GetPartyMember(3002).name, "Vesk");
    EXPECT_EQ(g_sessionMgr.m_partyName, "Lanterns");

    ScopedRestore<uint8_t> flag{g_sessionMgr.m_partyFlag, 0};
    Run(Member(2000001, 0, 0, "Quorra", "cells.gat"));
    EXPECT_EQ(g_sessionMgr.m_partyFlag, 1) << "the player's own entry as leader";
}

TEST_F(NameAnswerPacketsTest, GuildMemberPlacesFollowTheirMap)
{
    auto* member = new RecordingActor(3001);
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(member));
    Run(PacketWriter(0x01EB).U32(2000001).U16(4).U16(5).Done());
    Run(PacketWriter(0x01EB).U32(3001).U16(4).U16(5).Done());
    EXPECT_EQ(map.mode.m_guildMemberCells, (std::map<int, std::pair<int, int>>{{3001, {4, 5}}}));
    Run(PacketWriter(0x01EC).Zero(4).U32(3001).Text("cells.gat", 16).Done());
    EXPECT_TRUE(member->IsTracked());
    Run(PacketWriter(0x01EC).Zero(4).U32(3001).Text("faraway.gat", 16).Done());
    EXPECT_FALSE(member->IsTracked());
    EXPECT_TRUE(map.mode.m_guildMemberCells.empty());
}

TEST_F(NameAnswerPacketsTest, InvitationAndFriendAnswersWriteTheirLines)
{
    const auto invite = [this](uint16_t id, int answer) {
        PacketWriter p(id);
        p.Text("Tamsin", 24);
        if (id == 0x00FD)
            p.U8(static_cast<uint32_t>(answer));
        else
            p.U32(static_cast<uint32_t>(answer));
        Run(p.Done());
    };
    const struct
    {
        uint16_t id;
        int answer;
        AnswerLines lines;
    } invites[] = {
        {0x00FD, 0, {"m80"}},          {0x00FD, 1, {"Tamsinm2060"}}, {0x02C5, 2, {"Tamsinm2061"}},
        {0x02C5, 8, {"m1388Tamsin"}}, {0x00FD, 18, {"m3634"}},      {0x00FD, 6, {}},
        {0x02C5, 0x10000, {}},
    };
    for (const auto& c : invites)
    {
        invite(c.id, c.answer);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.answer;
    }

    const auto answer = [this](int result) {
        Run(PacketWriter(0x0209).U16(static_cast<uint16_t>(result)).U32(3001).U32(150001).Text("Vesk", 24).Done());
    };
    answer(5);
    answer(2);
    answer(1);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (AnswerLines{"m819", "m822Vesk"}));
    EXPECT_EQ(g_sessionMgr.GetFriendCount(), 0);
    // The session reaches the windows through its host, as the client's does.
    struct WindowHost : CSessionHost
    {
        bool HasWindow(int id) override { return g_windowMgr.GetWindow(id) != nullptr; }
        void SendWindowMsg(int id, int msg, int a, int b, int c, int d) override
        {
            if (UIWindow* w = g_windowMgr.GetWindow(id))
                w->SendMsg(nullptr, msg, a, b, c, d);
        }
    } host;
    CSessionHost* const before = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    const ScopeExit restore{[before] { g_sessionMgr.SetHost(before); }};
    ItemWindowRecorder windows{34};
    g_windowMgr.MakeWindow(34);
    answer(0);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (AnswerLines{"m821Vesk"}));
    EXPECT_EQ(windows.Of(34), std::vector<std::string>{"23(0,0)"}) << "the messenger window lists the new friend";
    ASSERT_EQ(g_sessionMgr.GetFriendCount(), 1);
    EXPECT_EQ(g_sessionMgr.GetFriendAt(0).charId, 150001);
}
