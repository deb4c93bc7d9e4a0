// Party, name-card, clan, guild, request-prompt, reputation and swap packets: bytes in
// through the dispatch, the session's and the stores' state, chat lines, window and
// game-mode messages out.
#include "game/handlers/PartyGuildPackets.h"
#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "data/repute/CReputeMgr.h"
#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/SkillSessionValues.h"
#include "game/mode/WindowSessionValues.h"
#include "session/CSessionHost.h"
#include "session/CSkillInfo.h"
#include "ui/ItemNameSegments.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/ActorEntryFixture.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/StubbedGameMessages.h"
#include "tests/game/WindowChatSessionHost.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/CPacketDispatchAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedSessionScript.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using party_packets::g_partyState;

// A window that keeps the messages the handlers send it; the argument named by textArg
// (1..3) is read as a text.
class PartyGuildWnd : public UIWindow
{
public:
    struct Message
    {
        int window = 0;
        int msg = 0;
        intptr_t a = 0, b = 0, c = 0;
        std::string text;
    };
    inline static std::vector<Message> s_messages;

    PartyGuildWnd(int id, int textArg) : m_id(id), m_textArg(textArg) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t) override
    {
        // The window manager hands a new window its layout (34, or 53): not a handler's.
        if (msg == 34 || msg == 53)
            return 0;
        Message m{m_id, msg, a, b, c, {}};
        const intptr_t args[] = {0, a, b, c};
        if (m_textArg > 0 && args[m_textArg] != 0)
            m.text = reinterpret_cast<const char*>(args[m_textArg]);
        s_messages.push_back(m);
        return 0;
    }

private:
    int m_id;
    int m_textArg;
};

// The session's host as the game mode gives it: the messenger window is open, and the
// refreshes of the messenger and of the party windows are counted.
class PartyInfoHost : public CSessionHost
{
public:
    bool IsGameMode() override { return true; }
    bool HasWindow(int windowId) override { return windowId == WID_MESSENGER_GROUP; }
    void SendWindowMsg(int windowId, int msg, int, int, int, int) override
    {
        if (windowId == WID_MESSENGER_GROUP && msg == 23)
            ++messengerRefreshes;
    }
    void RefreshPartyWindowList() override { ++partyRefreshes; }

    int messengerRefreshes = 0;
    int partyRefreshes = 0;
};

// Installs the host for as long as it lives.
struct ScopedPartyInfoHost
{
    ScopedPartyInfoHost() { g_sessionMgr.SetHost(&host); }
    ~ScopedPartyInfoHost() { g_sessionMgr.SetHost(before); }
    ScopedPartyInfoHost(const ScopedPartyInfoHost&) = delete;
    ScopedPartyInfoHost& operator=(const ScopedPartyInfoHost&) = delete;

    CSessionHost* before = &g_sessionMgr.Host();
    PartyInfoHost host;
};

class PartyGuildPackets : public ActorEntryFixture
{
protected:
    void SetUp() override
    {
        // Message strings of their own, so that the lines can be told apart.
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts +=
                (id == 370 || id == 371 || id == 364 || id == 365 || id == 367 || id == 1276 || id == 1552
                     ? "m%s"
                     : "m") +
                std::to_string(id) + "#";
        ASSERT_TRUE(map.data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;
        RecordingChatWnd::s_lines.clear();
        PartyGuildWnd::s_messages.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        CGameMsgHandlers::Instance().ClearStubCalls();
        g_sessionMgr.SetCharName("Orlen");
        g_sessionMgr.m_charId = 150001;
        g_guildInfo.hooks = {};
    }
    void TearDown() override
    {
        for (int id : m_windows)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        g_sessionMgr.SetCharName("");
        LoadMsgStringTable();
    }
    // The windows are made as recording windows; textArg as PartyGuildWnd takes it.
    void Record(int id, int textArg = 0)
    {
        m_windows.push_back(id);
        g_windowMgr.DeleteWindow(id);
        UIWindowFactory::Register(id, [id, textArg](const UIWindowIdRow&) { return new PartyGuildWnd(id, textArg); });
    }
    static std::vector<PartyGuildWnd::Message> WindowMessages(int id)
    {
        std::vector<PartyGuildWnd::Message> out;
        for (const auto& m : PartyGuildWnd::s_messages)
            if (m.window == id)
                out.push_back(m);
        return out;
    }
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        for (const auto& line : RecordingChatWnd::s_lines)
            out.push_back(line.first);
        return out;
    }
    // The game-mode messages sent, as {msg, a, b}.
    static std::vector<std::array<intptr_t, 3>> GameMessages()
    {
        std::vector<std::array<intptr_t, 3>> out;
        for (const auto& call : CGameMsgHandlers::Instance().StubCalls())
            out.push_back({call.msg, call.a, call.b});
        return out;
    }
    // A party list: the party name and 54-byte members (id, character id, name, map,
    // role, state, job, level), then extra bytes.
    struct Member
    {
        uint32_t aid, cid;
        std::string name, mapName;
        int role, state;
    };
    static std::vector<uint8_t> PartyList(const std::string& party, const std::vector<Member>& members, size_t extra = 0)
    {
        PacketWriter p(0x0AE5);
        p.LengthField().Text(party, 24);
        for (const Member& m : members)
            p.U32(m.aid).U32(m.cid).Text(m.name, 24).Text(m.mapName, 16).U8(static_cast<uint32_t>(m.role))
                .U8(static_cast<uint32_t>(m.state)).U16(7).U16(55);
        p.Zero(extra);
        return p.Done();
    }
    static std::vector<uint8_t> PartyMember(uint32_t aid, const std::string& name, const std::string& mapName, int role,
                                            int state)
    {
        return PacketWriter(0x0AE4).U32(aid).U32(aid + 1).U32(static_cast<uint32_t>(role)).U16(7).U16(55).U32(0)
            .U8(static_cast<uint32_t>(state)).Text("Ferns", 24).Text(name, 24).Text(mapName, 16).U8(1).U8(0).Done();
    }
    static std::vector<std::string> PartyNames()
    {
        std::vector<std::string> out;
        for (int i = 0; i < g_sessionMgr.GetPartyMemberCount(); ++i)
            out.push_back(g_sessionMgr.GetPartyMemberAt(i).name);
        return out;
    }
    static CGuildInfo::Member GuildMember(int aid, int cid, const std::string& name)
    {
        CGuildInfo::Member m;
        m.accountId = aid;
        m.charId = cid;
        m.name = name;
        return m;
    }
    // A member record common part (30 bytes).
    static void MemberCommon(PacketWriter& p, uint32_t aid, uint32_t cid, uint32_t contribution, uint32_t online,
                             uint32_t position)
    {
        p.U32(aid).U32(cid).U16(1).U16(2).U16(1).U16(4001).U16(99).U32(contribution).U32(online).U32(position);
    }

    StubbedGameMessages stubbed{GameMsgTable::SOCIAL, GameMsgTable::NPC, GameMsgTable::SKILL, GameMsgTable::CHAT};
    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
    ScopedRestore<std::list<PARTY_MEMBER>> friends{g_sessionMgr.m_friends, {}};
    ScopedRestore<std::string> partyName{g_sessionMgr.m_partyName, {}};
    ScopedRestore<uint8_t> partyFlag{g_sessionMgr.m_partyFlag, 0};
    ScopedRestore<int> charId{g_sessionMgr.m_charId};
    ScopedRestore<uint8_t> notice{g_sessionMgr.m_noticeToggle, 0};
    ScopedRestore<uint8_t> clanMember{g_clanInfo.hasClan, 0};
    ScopedRestore<party_packets::SPartyState> state{g_partyState, {}};
    ScopedRestore<int> titleId{g_windowSession.currentTitleId, 0};
    ScopedRestore<CGuildInfo> guild{g_guildInfo, {}};
    ScopedRestore<CClanInfo> clan{g_clanInfo, {}};
    ScopedRestore<CPlayerNameDictionary> names{g_playerNameDictionary, {}};
    ScopedRestore<CGuildMgr> emblems{g_guildMgr, {}};
    ScopedRestore<ItemSessionValues> itemSession{g_itemSession, {}};
    std::vector<int> m_windows;
};

} // namespace

// ---- Party lists and members -----------------------------------------------------------

TEST_F(PartyGuildPackets, APartyListReplacesThePartyAndKeepsOnlyWholeRecords)
{
    g_sessionMgr.AddPartyMember(PARTY_MEMBER{1, 9, 9, "Stale", "x.rsw"});
    const struct
    {
        std::vector<uint8_t> packet;
        std::vector<std::string> names;
        std::string party;
    } cases[] = {
        {PartyList("Ferns", {}), {}, "Ferns"},
        // 53 bytes more than the head: no whole member.
        {PartyList("Ferns", {}, 53), {}, "Ferns"},
        // A party name that fills its field is taken whole; a partial record is dropped.
        {PartyList("Ferns and Thistles Band", {{2000001, 1, "Orlen", "cells.gat", 0, 0}, {7, 8, "Wenna", "far.gat", 1, 1}},
                   53),
         {"Orlen", "Wenna"},
         "Ferns and Thistles Band"},
        {PartyList(std::string(24, 'P'), {}), {}, std::string(24, 'P')},
    };
    for (const auto& c : cases)
    {
        Run(c.packet);
        EXPECT_EQ(PartyNames(), c.names);
        EXPECT_EQ(g_sessionMgr.m_partyName, c.party);
    }
}

TEST_F(PartyGuildPackets, ThePartyListFillsEntriesAndTheLeaderFlag)
{
    Run(PartyList("Ferns", {{2000001, 1, "Orlen", "cells.gat", 0, 0}, {7, 8, "Wenna", "far.gat", 1, 1}}));
    const PARTY_MEMBER wenna = g_sessionMgr.GetPartyMember(7);
    EXPECT_EQ(wenna.charId, 8);
    EXPECT_EQ(wenna.mapName, "far.rsw");
    EXPECT_EQ(wenna.state, 1);
    EXPECT_EQ(g_partyState.looks[7].role, 1);
    EXPECT_EQ(g_partyState.looks[7].job, 7);
    EXPECT_EQ(g_partyState.looks[7].level, 55);
    EXPECT_EQ(g_partyState.leader, 1);
    // The flag the actor menu tests before it offers a party invitation.
    EXPECT_EQ(g_sessionMgr.m_partyFlag, 1);

    // The player no longer leads in the list: the flag stays until a new leader is named.
    Run(PartyList("Ferns", {{2000001, 1, "Orlen", "cells.gat", 1, 0}, {7, 8, "Wenna", "far.gat", 0, 0}}));
    EXPECT_EQ(g_partyState.leader, 1);
    Run(PacketWriter(0x07FC).U32(2000001).U32(7).Done());
    EXPECT_EQ(g_partyState.leader, 0);

    // The older form has no character id.
    Run(PacketWriter(0x0A44).LengthField().Text("Reeds", 24).U32(31).Text("Tam", 24).Text("cells.gat", 16).U8(1).U8(0)
            .U16(3).U16(4).Done());
    EXPECT_EQ(PartyNames(), (std::vector<std::string>{"Tam"}));
    EXPECT_EQ(g_sessionMgr.GetPartyMember(31).charId, 0);
    EXPECT_EQ(g_sessionMgr.m_partyName, "Reeds");
}

TEST_F(PartyGuildPackets, AMemberIsTrackedOnlyOnThePlayersMapButEndsTrackedAsTheRoutineHasIt)
{
    RecordingActor* here = Known(41, kPlayerJob);
    RecordingActor* away = Known(42, kPlayerJob);
    RecordingActor* gone = Known(43, kPlayerJob);
    Run(PartyMember(41, "Here", "cells.gat", 1, 0));
    Run(PartyMember(42, "Away", "far.gat", 1, 0));
    Run(PartyMember(43, "Gone", "cells.gat", 1, 1));
    // Members on another map or offline lose their party position first.
    EXPECT_EQ(GameMessages(), (std::vector<std::array<intptr_t, 3>>{{64, 42, 0}, {64, 43, 0}}));
    for (RecordingActor* actor : {here, away, gone})
        EXPECT_TRUE(actor->IsTracked());
    EXPECT_EQ(PartyNames(), (std::vector<std::string>{"Here", "Away", "Gone"}));
    EXPECT_EQ(g_sessionMgr.m_partyName, "Ferns");
    // The member packet's item options are the pickup and distribution rules the party
    // settings window shows; the experience rule stays.
    EXPECT_EQ(g_partyState.options, (std::array<int, 3>{0, 1, 0}));

    // The player's own entry as leader sets the flag and removes no position.
    CGameMsgHandlers::Instance().ClearStubCalls();
    Run(PartyMember(2000001, "Orlen", "far.gat", 0, 0));
    EXPECT_TRUE(GameMessages().empty());
    EXPECT_EQ(g_partyState.leader, 1);
    EXPECT_EQ(g_sessionMgr.m_partyFlag, 1) << "the actor menu offers the party invitation";
}

TEST_F(PartyGuildPackets, MemberStateValuesGaugesAndItemNotices)
{
    Run(PartyList("Ferns", {{7, 8, "Wenna", "cells.gat", 1, 0}}));
    Run(PacketWriter(0x0AB2).U32(7).U8(1).Done());
    Run(PacketWriter(0x0AB2).U32(99).U8(1).Done()); // not in the party
    EXPECT_EQ(g_sessionMgr.GetPartyMember(7).state, 1);
    EXPECT_EQ(g_sessionMgr.GetPartyMemberCount(), 1);
    {
        // Brought back to life, the member is shown well again in the party windows.
        ScopedPartyInfoHost scoped;
        Run(PacketWriter(0x0148).U32(99).U16(0).Done()); // not in the party
        EXPECT_EQ(scoped.host.partyRefreshes, 0);
        Run(PacketWriter(0x0148).U32(7).U16(0).Done());
        EXPECT_EQ(g_sessionMgr.GetPartyMember(7).state, 0);
        EXPECT_EQ(g_sessionMgr.CountActivePartyMembers(), 1);
        EXPECT_EQ(scoped.host.messengerRefreshes, 1);
        EXPECT_EQ(scoped.host.partyRefreshes, 1);
        Run(PacketWriter(0x0AB2).U32(7).U8(1).Done());
    }
    Run(PacketWriter(0x0ABD).U32(7).U16(5).U16(6).Done());
    // The two values are the member's job and level.
    EXPECT_EQ(g_partyState.looks[7].job, 5);
    EXPECT_EQ(g_partyState.looks[7].level, 6);

    // HP and SP: the actor in view hears of them, but no companion of the player does.
    RecordingActor* wenna = Known(7, kPlayerJob);
    RecordingActor* homun = Known(70, 6001);
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, 70};
    Record(WID_MESSENGER_GROUP);
    g_windowMgr.MakeWindow(WID_MESSENGER_GROUP);
    Run(PacketWriter(0x0BAB).U32(7).U32(90).U32(100).U32(static_cast<uint32_t>(-1)).U32(50).Done());
    Run(PacketWriter(0x0BAB).U32(70).U32(1).U32(2).U32(3).U32(4).Done());
    ASSERT_EQ(wenna->messages.size(), 1u);
    EXPECT_EQ(wenna->messages[0].msg, 34);
    EXPECT_EQ(wenna->messages[0].c, -1) << "values are widened with their sign";
    EXPECT_TRUE(homun->messages.empty());
    const auto gauges = WindowMessages(WID_MESSENGER_GROUP);
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ((std::array<intptr_t, 3>{gauges[0].a, gauges[0].b, gauges[0].c}), (std::array<intptr_t, 3>{34, 7, 90}));
    EXPECT_EQ((std::array<intptr_t, 3>{gauges[1].a, gauges[1].b, gauges[1].c}), (std::array<intptr_t, 3>{158, 7, -1}));

    // An item an online member obtained is announced; one of an offline member (Wenna's
    // state is 1 now), of a stranger or of the player is not.
    const auto obtained = [](uint32_t aid) {
        return PacketWriter(0x0B67).U32(aid).U32(1201).U8(1).U8(0).U32(0).U32(0).U32(0).U32(0).U16(2).U8(4).U8(0)
            .U8(0).Done();
    };
    Run(obtained(7));
    Run(obtained(99));
    Run(obtained(2000001));
    EXPECT_TRUE(Lines().empty());
    Run(PacketWriter(0x0AB2).U32(7).U8(0).Done());
    Run(obtained(7));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].rfind("mWenna", 0), 0u) << Lines()[0];
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x00FFFF00u);
}

// ---- The older party list, departures, the leader and friends -------------------------

namespace
{
struct OldMember
{
    uint32_t aid;
    std::string name, mapName;
    int role, state;
};
// 0x00FB: the party name and 46-byte members, then extra bytes.
std::vector<uint8_t> OldPartyList(const std::string& party, const std::vector<OldMember>& members,
                                  size_t extra = 0)
{
    PacketWriter p(0x00FB);
    p.LengthField().Text(party, 24);
    for (const OldMember& m : members)
        p.U32(m.aid)
            .Text(m.name, 24)
            .Text(m.mapName, 16)
            .U8(static_cast<uint32_t>(m.role))
            .U8(static_cast<uint32_t>(m.state));
    return p.Zero(extra).Done();
}
} // namespace

TEST_F(PartyGuildPackets, TheOlderPartyListReplacesThePartyAndNeverTakesTheLeadAway)
{
    ScopedPartyInfoHost scoped;
    g_sessionMgr.AddPartyMember(PARTY_MEMBER{1, 9, 9, "Stale", "x.rsw"});
    // A partial record (45 bytes) after the whole ones is dropped.
    Run(OldPartyList("Ferns", {{2000001, "Orlen", "cells.gat", 0, 0}, {7, "Wenna", "far.gat", 1, 1}}, 45));
    EXPECT_EQ(PartyNames(), (std::vector<std::string>{"Orlen", "Wenna"}));
    const PARTY_MEMBER wenna = g_sessionMgr.GetPartyMember(7);
    EXPECT_EQ(wenna.flags, 1);
    EXPECT_EQ(wenna.mapName, "far.rsw");
    EXPECT_EQ(wenna.state, 1);
    EXPECT_EQ(g_partyState.looks[7].role, 1);
    EXPECT_EQ(g_partyState.leader, 1);
    EXPECT_EQ(g_sessionMgr.m_partyFlag, 1);
    EXPECT_EQ(scoped.host.partyRefreshes, 1);
    EXPECT_EQ(scoped.host.messengerRefreshes, 1);

    // The player no longer first: the flag stays until a departure or a new leader.
    Run(OldPartyList("Reeds", {{7, "Wenna", "far.gat", 0, 0}, {2000001, "Orlen", "cells.gat", 1, 0}}));
    EXPECT_EQ(g_partyState.leader, 1);
    EXPECT_EQ(g_sessionMgr.m_partyName, "Reeds");

    // Only the head: the party is emptied and named, the windows are not refreshed.
    Run(OldPartyList("Thistles", {}));
    EXPECT_TRUE(PartyNames().empty());
    EXPECT_EQ(g_sessionMgr.m_partyName, "Thistles");
    EXPECT_EQ(scoped.host.partyRefreshes, 2);
}

TEST_F(PartyGuildPackets, DeparturesByResult)
{
    const struct
    {
        int result;
        uint32_t aid;
        std::string name;
        std::vector<std::string> lines;
        std::vector<std::array<intptr_t, 3>> gameMessages;
        std::vector<std::string> party;
        bool refreshed;
    } cases[] = {
        // Why a departure failed, even for the player's own name: nothing else changes.
        {2, 2000001, "Orlen", {"m1872"}, {}, {"Orlen", "Wenna"}, false},
        {3, 7, "Wenna", {"m1873"}, {}, {"Orlen", "Wenna"}, false},
        {0, 7, "Wenna", {}, {{64, 7, 0}}, {"Orlen"}, true},
        // Another result names no one to remove but still refreshes and stops tracking.
        {5, 7, "Wenna", {}, {}, {"Orlen", "Wenna"}, true},
        // The player left: the whole party goes with its name and the lead.
        {1, 2000001, "Orlen", {"m84"}, {{64, 2000001, 0}, {65, 0, 0}}, {}, true},
    };
    Record(WID_PARTY_SETTING);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result);
        ScopedPartyInfoHost scoped;
        g_sessionMgr.ClearParty();
        Run(OldPartyList("Ferns", {{2000001, "Orlen", "cells.gat", 0, 0}, {7, "Wenna", "cells.gat", 1, 0}}));
        g_windowMgr.MakeWindow(WID_PARTY_SETTING);
        RecordingActor* actor = Known(static_cast<int>(c.aid), kPlayerJob);
        actor->SetTracked(true);
        RecordingChatWnd::s_lines.clear();
        CGameMsgHandlers::Instance().ClearStubCalls();

        Run(PacketWriter(0x0105).U32(c.aid).Text(c.name, 24).U8(static_cast<uint32_t>(c.result)).Done());
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(GameMessages(), c.gameMessages);
        EXPECT_EQ(PartyNames(), c.party);
        EXPECT_EQ(scoped.host.partyRefreshes, c.refreshed ? 2 : 1);
        EXPECT_EQ(actor->IsTracked(), !c.refreshed);
        const bool left = c.result == 1;
        EXPECT_EQ(g_partyState.leader, left ? 0 : 1);
        EXPECT_EQ(g_sessionMgr.m_partyName, left ? "" : "Ferns");
        EXPECT_EQ(g_windowMgr.GetWindow(WID_PARTY_SETTING) == nullptr, left);
        World().DeleteActor(static_cast<int>(c.aid));
    }
}

TEST_F(PartyGuildPackets, ANewLeaderMustBeAMember)
{
    ScopedPartyInfoHost scoped;
    // The dungeon window is made only while a dungeon is named.
    ScopedRestore<std::string> dungeon{g_sessionMgr.m_memorial.text, "Hollow"};
    Record(WID_MEMORIAL_DUN);
    g_windowMgr.MakeWindow(WID_MEMORIAL_DUN);
    Run(OldPartyList("Ferns", {{2000001, "Orlen", "cells.gat", 0, 0}, {7, "Wenna", "cells.gat", 1, 0}}));
    RecordingChatWnd::s_lines.clear();

    Run(PacketWriter(0x07FC).U32(2000001).U32(7).Done());
    EXPECT_EQ(g_partyState.looks[2000001].role, 1);
    EXPECT_EQ(g_partyState.looks[7].role, 0);
    EXPECT_EQ(g_partyState.leader, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"mWenna1552"}));
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x00FFFFu);
    ASSERT_EQ(WindowMessages(WID_MEMORIAL_DUN).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_MEMORIAL_DUN)[0].msg, 60);
    EXPECT_EQ(scoped.host.partyRefreshes, 2);

    // Someone outside the party changes nothing.
    Run(PacketWriter(0x07FC).U32(7).U32(99).Done());
    EXPECT_EQ(g_partyState.looks[7].role, 0);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(scoped.host.partyRefreshes, 2);

    Run(PacketWriter(0x07FC).U32(7).U32(2000001).Done());
    EXPECT_EQ(g_partyState.leader, 1);
    EXPECT_EQ(g_partyState.looks[7].role, 1);
}

TEST_F(PartyGuildPackets, TheFriendListNamesUnknownCharactersAndStatesRefreshOnlyOnAChange)
{
    ScopedPartyInfoHost scoped;
    g_playerNameDictionary.AddName(32, "Known");
    const auto friends = [](size_t extra)
    {
        return PacketWriter(0x0201)
            .LengthField()
            .U32(31)
            .U32(32)
            .Text("Tam", 24)
            .U32(33)
            .U32(34)
            .Text(std::string(24, 'E'), 24)
            .Zero(extra)
            .Done();
    };
    Run(friends(31));
    ASSERT_EQ(g_sessionMgr.GetFriendCount(), 2);
    const PARTY_MEMBER tam = g_sessionMgr.GetFriendAt(0);
    EXPECT_EQ((std::array<int, 4>{tam.accountId, tam.charId, tam.flags, tam.state}),
              (std::array<int, 4>{31, 32, 1, 1}));
    EXPECT_EQ(g_sessionMgr.GetFriendAt(1).name, std::string(24, 'E'))
        << "a name filling its field is taken whole";
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(32), "Known");
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(34), std::string(24, 'E'));
    EXPECT_EQ(scoped.host.messengerRefreshes, 1);

    Run(PacketWriter(0x0206).U32(31).U32(32).U8(0).Text("Tamsworth", 24).Done());
    EXPECT_EQ(g_sessionMgr.GetFriendAt(0).name, "Tamsworth");
    EXPECT_EQ(g_sessionMgr.GetFriendAt(0).state, 0);
    EXPECT_EQ(scoped.host.messengerRefreshes, 2);
    Run(PacketWriter(0x0206).U32(99).U32(98).U8(0).Text("Nobody", 24).Done());
    EXPECT_EQ(scoped.host.messengerRefreshes, 2);

    // Only the head: the list is emptied without a refresh.
    Run(PacketWriter(0x0201).LengthField().Done());
    EXPECT_EQ(g_sessionMgr.GetFriendCount(), 0);
    EXPECT_EQ(scoped.host.messengerRefreshes, 2);
}

TEST_F(PartyGuildPackets, MarkedActorsAreKeptOnce)
{
    const auto mark = [&](uint32_t aid, uint32_t on) { Run(PacketWriter(0x0220).U32(aid).U32(on).Done()); };
    mark(41, 1);
    mark(41, 7);
    mark(42, 1);
    EXPECT_EQ(map.mode.m_markedActors, (std::vector<int>{41, 42}));
    mark(41, 0);
    mark(99, 0);
    EXPECT_EQ(map.mode.m_markedActors, (std::vector<int>{42}));
}

// ---- Name cards and the clan -----------------------------------------------------------

TEST_F(PartyGuildPackets, NameInfoFillsTheCardWithTheTitleOfItsId)
{
    const ScopedSessionScript titles{"function GetTitleString(id) return 'Title ' .. id end"};
    ASSERT_TRUE(titles.Ran());
    Run(PacketWriter(0x0A30).U32(5000).Text(std::string(24, 'N'), 24).Text("Ferns", 24).Text("Oaks", 24)
            .Text("Steward", 24).U32(12).Done());
    const CActorNameCard& card = map.mode.GetNameCard(5000);
    EXPECT_EQ(card.name, std::string(24, 'N'));
    EXPECT_EQ(card.partyName, "Ferns");
    EXPECT_EQ(card.guildName, "Oaks");
    EXPECT_EQ(card.guildPosition, "Steward");
    EXPECT_EQ(card.title, "Title 12");
    // The title the equipment window draws is tested with the window.
}

TEST_F(PartyGuildPackets, TheClanTakesOnlyTheRelatedNamesThePacketHoldsCutTo23)
{
    const auto clan = [](int first, int second, const std::vector<std::string>& listed) {
        PacketWriter p(0x098A);
        p.LengthField().U32(77).Text("Moss", 24).Text("Brannoc", 24).Text("glade.gat", 16).U8(static_cast<uint32_t>(first))
            .U8(static_cast<uint32_t>(second));
        for (const std::string& n : listed)
            p.Text(n, 24);
        return p.Done();
    };
    // Filled cards for the player and another actor, so that their texts can be read.
    for (uint32_t id : {2000001u, 5000u})
        Run(PacketWriter(0x0A30).U32(id).Text("Someone", 24).Zero(72).U32(0).Done());
    Run(clan(0, 0, {}));
    EXPECT_EQ(g_clanInfo.hasClan, 1);
    EXPECT_EQ(g_clanInfo.clanId, 77);
    EXPECT_TRUE(g_clanInfo.relations.empty());
    EXPECT_EQ(map.mode.GetNameCard(2000001).guildPosition, "Moss");

    // Counts of 2 and 200 with three names held: three relations, no read past the end.
    Run(clan(2, 200, {"Lichen", std::string(24, 'L'), "Fern"}));
    ASSERT_EQ(g_clanInfo.relations.size(), 3u);
    EXPECT_EQ(g_clanInfo.relations[0].kind, 0);
    EXPECT_EQ(g_clanInfo.relations[1].name, std::string(23, 'L'));
    EXPECT_EQ(g_clanInfo.relations[2].kind, 1);
    EXPECT_EQ(g_clanInfo.masterName, "Brannoc");

    // Names that fill their fields to the last byte are cut one byte short of it.
    Run(PacketWriter(0x098A).LengthField().U32(78).Text(std::string(24, 'C'), 24).Text(std::string(24, 'M'), 24)
            .Text(std::string(16, 'g'), 16).U8(0).U8(0).Done());
    EXPECT_EQ(g_clanInfo.clanName, std::string(23, 'C'));
    EXPECT_EQ(g_clanInfo.masterName, std::string(23, 'M'));
    EXPECT_EQ(g_clanInfo.mapName, std::string(15, 'g'));

    Run(PacketWriter(0x0988).U16(12).U16(40).Done());
    EXPECT_EQ(g_clanInfo.onlineMembers, 12);
    EXPECT_EQ(g_clanInfo.secondMembers, 40);

    Run(PacketWriter(0x0989).Done());
    EXPECT_EQ(g_clanInfo.hasClan, 0);
    EXPECT_TRUE(g_clanInfo.relations.empty());
    EXPECT_EQ(map.mode.GetNameCard(2000001).guildPosition, "");

    // Another actor's clan name takes the rest of the packet; 8 bytes leave it empty.
    Run(PacketWriter(0x0AFD).LengthField().U32(5000).Bytes({'S', 'e', 'd', 'g', 'e'}).Done());
    EXPECT_EQ(map.mode.GetNameCard(5000).guildPosition, "Sedge");
    Run(PacketWriter(0x0AFD).LengthField().U32(5000).Done());
    EXPECT_EQ(map.mode.GetNameCard(5000).guildPosition, "");
}

// ---- Requests and party options --------------------------------------------------------

// The chat command that switches requests off.
constexpr int kNoTradeCommand = 134;

TEST_F(PartyGuildPackets, RequestsOpenTheirWindowsOrAreRefusedWhileRequestsAreOff)
{
    Record(WID_EXCHANGE_ACCEPT, 1);
    Record(WID_JOIN_PARTY_ACCEPT, 2);
    Record(WID_JOIN_FRIEND_ACCEPT, 3);
    Record(WID_COUPLE_ACCEPT, 2);
    Run(PacketWriter(0x00E5).Text("Wenna", 24).Done());
    Run(PacketWriter(0x01F4).Text("Tam", 24).U32(31).U16(80).Done());
    auto trades = WindowMessages(WID_EXCHANGE_ACCEPT);
    ASSERT_EQ(trades.size(), 2u);
    EXPECT_EQ((std::array<intptr_t, 3>{trades[0].msg, trades[0].b, trades[0].c}), (std::array<intptr_t, 3>{50, 0, 0}));
    EXPECT_EQ(trades[1].text, "Tam");
    EXPECT_EQ((std::array<intptr_t, 2>{trades[1].b, trades[1].c}), (std::array<intptr_t, 2>{31, 80}));

    Run(PacketWriter(0x02C6).U32(9).Text("Reeds", 24).Done());
    EXPECT_EQ(WindowMessages(WID_JOIN_PARTY_ACCEPT).at(0).text, "Reeds");
    EXPECT_EQ(g_partyState.invitingPartyName, "Reeds");
    Run(PacketWriter(0x0207).U32(31).U32(32).Text("Tam", 24).Done());
    EXPECT_EQ(WindowMessages(WID_JOIN_FRIEND_ACCEPT).at(0).text, "Tam");
    Run(PacketWriter(0x01E2).U32(31).U32(32).Text("Tam", 24).Done());
    EXPECT_EQ(g_partyState.lastFamilyRequest, (std::array<int, 2>{31, 32}));
    EXPECT_EQ(WindowMessages(WID_COUPLE_ACCEPT).at(0).a, 32);
    EXPECT_TRUE(GameMessages().empty());

    // Requests off ("/notrade"): trade and friend requests are answered at once, with no
    // window.
    const int noTrade = CCmdSwitchTable::Instance().Get(kNoTradeCommand);
    ScopeExit restoreNoTrade([noTrade] { CCmdSwitchTable::Instance().Set(kNoTradeCommand, noTrade); });
    CCmdSwitchTable::Instance().Set(kNoTradeCommand, 0);
    map.mode.ExecuteChatCommand(kNoTradeCommand, nullptr);
    CGameMsgHandlers::Instance().ClearStubCalls();
    PartyGuildWnd::s_messages.clear();
    Run(PacketWriter(0x01F4).Text("Tam", 24).U32(31).U16(80).Done());
    Run(PacketWriter(0x0207).U32(31).U32(32).Text("Tam", 24).Done());
    EXPECT_TRUE(PartyGuildWnd::s_messages.empty());
    EXPECT_EQ(GameMessages(), (std::vector<std::array<intptr_t, 3>>{{50, 4, 0}, {175, 31, 32}}));
}

TEST_F(PartyGuildPackets, TheTradeWindowNamesTheLastRequesterThePlayerCouldAnswer)
{
    Record(WID_EXCHANGE_ACCEPT, 1);
    Record(WID_EXCHANGE, 1);
    const auto partnerShown = [] {
        const auto messages = WindowMessages(WID_EXCHANGE);
        return messages.empty() ? std::string("(no window)") : messages.back().text;
    };
    Run(PacketWriter(0x01F4).Text("Tam", 24).U32(31).U16(80).Done());
    // A request refused unseen names nobody.
    const int noTrade = CCmdSwitchTable::Instance().Get(kNoTradeCommand);
    ScopeExit restoreNoTrade([noTrade] { CCmdSwitchTable::Instance().Set(kNoTradeCommand, noTrade); });
    CCmdSwitchTable::Instance().Set(kNoTradeCommand, 1);
    Run(PacketWriter(0x00E5).Text("Wenna", 24).Done());
    CCmdSwitchTable::Instance().Set(kNoTradeCommand, 0);
    Run(PacketWriter(0x00E7).U8(3).Done());
    EXPECT_EQ(partnerShown(), "Tam");
    Run(PacketWriter(0x00E5).Text("Wenna", 24).Done());
    Run(PacketWriter(0x01F5).U8(3).U32(32).U16(70).Done());
    EXPECT_EQ(partnerShown(), "Wenna");
}

TEST_F(PartyGuildPackets, PartyOptionsPrintALineForEachKnownValue)
{
    const struct
    {
        int share, pickup, distribution;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 1, 1, {"m291 - m292 : m287", "m291 - m293 : m290", "m291 - m738 : m288"}},
        {2, 5, 0, {"m291 - m292 : m287(m1535)", "m291 - m738 : m287"}},
        {9, 9, 9, {}},
    };
    for (const auto& c : cases)
    {
        RecordingChatWnd::s_lines.clear();
        Run(PacketWriter(0x07D8).U32(static_cast<uint32_t>(c.share)).U8(static_cast<uint32_t>(c.pickup))
                .U8(static_cast<uint32_t>(c.distribution)).Done());
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(g_partyState.options, (std::array<int, 3>{c.share, c.pickup, c.distribution}));
    }
}

TEST_F(PartyGuildPackets, ARemovedFriendRefreshesTheMessengerOnlyWhenOneWasRemoved)
{
    Record(WID_MESSENGER_GROUP);
    g_windowMgr.MakeWindow(WID_MESSENGER_GROUP);
    g_sessionMgr.AddFriend(PARTY_MEMBER{1, 31, 32, "Tam", "cells.rsw"});
    Run(PacketWriter(0x020A).U32(31).U32(99).Done());
    EXPECT_TRUE(WindowMessages(WID_MESSENGER_GROUP).empty());
    Run(PacketWriter(0x020A).U32(31).U32(32).Done());
    EXPECT_EQ(g_sessionMgr.GetFriendCount(), 0);
    ASSERT_EQ(WindowMessages(WID_MESSENGER_GROUP).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_MESSENGER_GROUP)[0].msg, 23);
}

TEST_F(PartyGuildPackets, NameAnswersReachTheDictionaryTheLookUpTheGuildTheWhisperAndTheFriends)
{
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    Record(WID_WHISPER, 1);
    ASSERT_EQ(g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>("Tam")), 1);
    ScopeExit forget([] {
        g_windowMgr.ForgetWhisperWindow("Tam");
        while (g_windowMgr.DeleteWindow(WID_WHISPER))
        {
        }
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    });
    ScopedRestore<std::set<uint32_t>> pending{g_sessionMgr.m_pendingWhisperNames, {32}};
    g_sessionMgr.AddFriend(PARTY_MEMBER{0, 31, 32, "Tam", "cells.rsw"});
    // A member whose name is not known yet takes the answer; a known name stays.
    g_guildInfo.members = {GuildMember(31, 32, ""), GuildMember(33, 34, "Ebb")};
    map.mode.m_nameRequests[32] = 7;

    // The 24-byte field need not end in a terminator: the name is cut at 24 bytes.
    const std::string full(24, 'T');
    Run(PacketWriter(0x0194).U32(32).Text(full, 24).Done());
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(32), full);
    ASSERT_EQ(GameMessages().size(), 1u);
    EXPECT_EQ(GameMessages()[0][0], 140); // the waiting look-up shows its result
    EXPECT_EQ(GameMessages()[0][2], 7);
    EXPECT_TRUE(map.mode.m_nameRequests.empty());
    EXPECT_EQ(g_guildInfo.members[0].name, full);
    EXPECT_EQ(g_guildInfo.members[1].name, "Ebb");
    ASSERT_EQ(WindowMessages(WID_WHISPER).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_WHISPER)[0].msg, 154);
    EXPECT_EQ(WindowMessages(WID_WHISPER)[0].text, full);
    EXPECT_TRUE(g_sessionMgr.m_pendingWhisperNames.empty());
    EXPECT_EQ(g_sessionMgr.GetFriendAt(0).name, full);

    // 0x0AF7: result 3 names, result 4 gives the placeholder, others nothing.
    Run(PacketWriter(0x0AF7).U16(3).U32(40).Text("Ilse", 24).Done());
    Run(PacketWriter(0x0AF7).U16(4).U32(41).Text("Ignored", 24).Done());
    Run(PacketWriter(0x0AF7).U16(2).U32(42).Text("Ignored", 24).Done());
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(40), "Ilse");
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(41), MsgStr(581));
    EXPECT_FALSE(g_playerNameDictionary.HasName(42));

    // An empty name tells no whisper window but drops the friend.
    g_sessionMgr.m_pendingWhisperNames = {32};
    CGameMsgHandlers::Instance().ClearStubCalls();
    Run(PacketWriter(0x0194).U32(32).Text("", 24).Done());
    EXPECT_EQ(WindowMessages(WID_WHISPER).size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_pendingWhisperNames.count(32), 1u);
    EXPECT_EQ(g_sessionMgr.GetFriendCount(), 0);
}

// ---- Guild information, state and members ----------------------------------------------

TEST_F(PartyGuildPackets, GuildPagesAreAskedForOnceAndMemberChangesWaitForTheGuildState)
{
    auto member = [&](uint32_t cid) {
        PacketWriter p(0x0AA6);
        MemberCommon(p, cid - 1, cid, 10, 1, 0);
        return p.U32(0).Done();
    };
    Run(member(301));
    EXPECT_TRUE(g_guildInfo.members.empty()) << "no member change before the guild state";

    const auto stateOf = PacketWriter(0x016C).U32(55).U32(3).U32(0x11).U8(1).Zero(28).Done();
    Run(stateOf);
    Run(stateOf);
    EXPECT_EQ(GameMessages(), (std::vector<std::array<intptr_t, 3>>{{107, 3, 0}, {107, 1, 0}}));
    EXPECT_EQ(g_guildInfo.guildId, 55);
    EXPECT_EQ((std::array<int, 3>{g_guildInfo.flagBit0, g_guildInfo.flagBit4, g_guildInfo.playerIsMaster}),
              (std::array<int, 3>{1, 1, 1}));

    g_playerNameDictionary.AddName(301, "Wenna");
    Run(member(301));
    Run(member(302)); // a name the dictionary lacks
    ASSERT_EQ(g_guildInfo.members.size(), 2u);
    EXPECT_EQ(g_guildInfo.members[0].name, "Wenna");
    EXPECT_EQ(g_guildInfo.members[1].name, "m581<NAMELESS>");
    // A member that changes replaces its entry.
    Run(member(301));
    EXPECT_EQ(g_guildInfo.members.size(), 2u);

    // The newest form carries the name and gives it to the dictionary when that has
    // none; a name the dictionary holds stays.
    auto named = [&](uint32_t cid, const char* name) {
        PacketWriter p(0x0B7E);
        MemberCommon(p, cid - 1, cid, 10, 1, 0);
        return p.U32(1700000000).Text(name, 24).Done();
    };
    Run(named(303, "Brisk"));
    Run(named(301, "Other"));
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(303), "Brisk");
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(301), "Wenna");
    ASSERT_EQ(g_guildInfo.members.size(), 3u);
    EXPECT_EQ(g_guildInfo.members[2].name, "Brisk");
}

TEST_F(PartyGuildPackets, SharesAreTakenIn64BitsAndListsReplaceTheMembers)
{
    g_guildInfo.positionNames[3] = "Steward";
    PacketWriter p(0x0154);
    p.LengthField();
    const uint32_t contributions[] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0x7FFFFFFFu};
    for (uint32_t i = 0; i < 4; ++i)
    {
        MemberCommon(p, 10 + i, 20 + i, contributions[i], i % 2, i == 0 ? 3 : 0);
        p.Text("note", 50).Text("Member" + std::to_string(i), 24);
    }
    p.Zero(103);
    Run(p.Done());
    ASSERT_EQ(g_guildInfo.members.size(), 4u);
    EXPECT_EQ(g_guildInfo.memberCount, 4);
    std::vector<int> shares;
    for (const auto& m : g_guildInfo.members)
        shares.push_back(static_cast<int>(std::lround(m.share)));
    // 0xFFFFFFFF of 0x27FFFFFFD is 40%; a 32-bit product would wrap. The last one's
    // 19.99999% shows as 20%.
    EXPECT_EQ(shares, (std::vector<int>{40, 40, 0, 20}));
    EXPECT_EQ(g_guildInfo.members[0].positionName, "Steward");
    EXPECT_EQ(g_guildInfo.members[3].name, "Member3");
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(21), "") << "the oldest form does not fill the dictionary";

    // The newest list form adds missing names to the dictionary; the smallest knows only
    // the player's own name.
    PacketWriter newest(0x0B7D);
    newest.LengthField();
    MemberCommon(newest, 10, 21, 0, 1, 0);
    newest.U32(1700000000).Text("Tam", 24);
    Run(newest.Done());
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(21), "Tam");
    PacketWriter smallest(0x0AA5);
    smallest.LengthField();
    MemberCommon(smallest, 2000001, 150001, 0, 1, 0);
    smallest.U32(0);
    MemberCommon(smallest, 10, 21, 0, 1, 0);
    smallest.U32(0);
    Run(smallest.Done());
    ASSERT_EQ(g_guildInfo.members.size(), 2u);
    EXPECT_EQ(g_guildInfo.members[0].name, "Orlen");
    EXPECT_EQ(g_guildInfo.members[1].name, "");

    // An empty list empties the guild.
    Run(PacketWriter(0x0AA5).LengthField().Done());
    EXPECT_TRUE(g_guildInfo.members.empty());
    EXPECT_EQ(g_guildInfo.memberCount, 0);
}

TEST_F(PartyGuildPackets, GuildInformationAndTheMasterFlag)
{
    const auto info = [](uint16_t id, const std::string& master) {
        PacketWriter p(id);
        p.U32(55);
        for (uint32_t v = 1; v <= 9; ++v)
            p.U32(v);
        p.U32(4).Text("Oaks", 24);
        if (id == 0x0150)
            return p.Text(master, 24).Text("third", 16).Done();
        p.Text("third", 16).U32(0).U32(301);
        if (id == 0x0B7B)
            p.Text(master, 24);
        return p.Done();
    };
    Run(info(0x0150, "Orlen"));
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
    EXPECT_EQ(g_guildInfo.memberCount, 2);
    EXPECT_EQ(g_guildMgr.GetEmblemVersion(55), 4);
    Run(info(0x0150, "Wenna"));
    EXPECT_EQ(g_guildInfo.playerIsMaster, 0);

    // The newer forms take the master from the dictionary and only ever set the flag.
    Run(info(0x0B7B, "Orlen"));
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(301), "Orlen");
    EXPECT_EQ(g_guildInfo.masterName, "Orlen");
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
    EXPECT_EQ(g_guildInfo.onlineCount, 2);
    g_playerNameDictionary.AddName(301, "Wenna");
    Run(info(0x0A84, ""));
    EXPECT_EQ(g_guildInfo.masterName, "Wenna");
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
    EXPECT_EQ(g_guildInfo.values, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PartyGuildPackets, TheOlderGuildRecordKeepsTheTerritoryAndOnlyEverSetsTheMasterFlag)
{
    const auto record = [](const std::string& master)
    {
        PacketWriter p(0x01B6);
        p.U32(55);
        for (uint32_t v = 1; v <= 9; ++v)
            p.U32(v);
        return p.U32(4).Text("Oaks", 24).Text(master, 24).Text(std::string(20, 'T'), 20).Done();
    };
    Run(record("Orlen"));
    EXPECT_EQ(g_guildInfo.guildId, 55);
    EXPECT_EQ(g_guildInfo.guildName, "Oaks");
    EXPECT_EQ(g_guildInfo.thirdText, std::string(20, 'T')) << "the territory runs to the packet's end";
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
    EXPECT_EQ(g_guildInfo.memberCount, 2);
    EXPECT_EQ(g_guildInfo.onlineCount, 2);
    EXPECT_EQ(g_guildInfo.values, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(g_guildMgr.GetEmblemVersion(55), 4);
    Run(record("Wenna"));
    EXPECT_EQ(g_guildInfo.masterName, "Wenna");
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
}

TEST_F(PartyGuildPackets, GuildSkillsReplaceTheListAndKeepOnlyGuildSkillIds)
{
    ScopedRestore<std::list<CSkillInfo>> skills{g_sessionMgr.m_guildSkills, {}};
    ScopedRestore<int> changed{g_skillSession.skillChangeFlag, 1};
    CSkillInfo stale;
    stale.skillId = 10005;
    g_sessionMgr.m_guildSkills = {stale};
    Record(WID_GUILD_SKILL);
    g_windowMgr.MakeWindow(WID_GUILD_SKILL);
    const ScopedSessionScript costs{"function GetSkillIdName(id) return 'GD_' .. id end\n"
                                    "function GetLevelUseApAmount(id, level) return level * 5 end"};
    ASSERT_TRUE(costs.Ran());
    PacketWriter p(0x0162);
    p.LengthField().U16(0);
    const auto skill = [&p](uint32_t id, uint32_t type, uint32_t level)
    { p.U16(id).U32(type).U16(level).U16(30).U16(9).Text("unread", 24).U8(1); };
    skill(10000, 4, 2);
    skill(10019, 1, 1);
    skill(10020, 1, 1);
    skill(9999, 1, 1);
    skill(10000, 6, 3); // the same id again updates the entry; its type stays
    Run(p.Zero(36).Done());
    ASSERT_EQ(g_sessionMgr.m_guildSkills.size(), 2u);
    const CSkillInfo first = g_sessionMgr.GetGuildSkillAt(0);
    EXPECT_EQ((std::array<int, 5>{first.skillId, first.type, first.level, first.spCost, first.upgradable}),
              (std::array<int, 5>{10000, 4, 3, 30, 1}));
    EXPECT_EQ(first.range, 0) << "the range field is not read";
    EXPECT_EQ(first.apCost, 15) << "the AP cost of the level, from the skill scripts";
    EXPECT_EQ(g_sessionMgr.GetGuildSkillAt(1).skillId, 10019);
    EXPECT_EQ(g_skillSession.skillChangeFlag, 0);
    ASSERT_EQ(WindowMessages(WID_GUILD_SKILL).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_GUILD_SKILL)[0].msg, 23);
}

TEST_F(PartyGuildPackets, OnlineStateRecountsAndTellsTheGameMode)
{
    g_guildInfo.members = {GuildMember(10, 20, "Tam"), GuildMember(11, 21, "Wenna")};
    g_playerNameDictionary.AddName(20, "Tam");
    Run(PacketWriter(0x016D).U32(10).U32(20).U32(1).Done());
    EXPECT_EQ(g_guildInfo.onlineCount, 1);
    Run(PacketWriter(0x01F2).U32(0).U32(21).U32(1).U16(1).U16(17).U16(3).Done());
    EXPECT_EQ(g_guildInfo.onlineCount, 2);
    EXPECT_EQ(g_guildInfo.members[1].headStyle, 17);
    Run(PacketWriter(0x016D).U32(10).U32(20).U32(0).Done());
    EXPECT_EQ(g_guildInfo.onlineCount, 1);
    // A character the loaded list lacks: the notice still names it when the name is known,
    // and its marker still goes when it logs off.
    g_playerNameDictionary.AddName(98, "Orla");
    Run(PacketWriter(0x016D).U32(99).U32(98).U32(0).Done());
    Run(PacketWriter(0x01F2).U32(97).U32(96).U32(1).U16(1).U16(17).U16(3).Done()); // name unknown
    EXPECT_EQ(g_guildInfo.onlineCount, 1);
    // 140 (with the online value) only where the dictionary knows the name; 171 (with the
    // account id) when a member goes offline.
    std::vector<std::array<intptr_t, 2>> told;
    for (const auto& m : GameMessages())
        told.push_back({m[0], m[0] == 171 ? m[1] : m[2]});
    EXPECT_EQ(told, (std::vector<std::array<intptr_t, 2>>{{140, 1}, {140, 0}, {171, 10}, {140, 0}, {171, 99}}));
}

// ---- Departures ------------------------------------------------------------------------

TEST_F(PartyGuildPackets, TheExpelledPlayerLosesTheGuildIdButLeavingClearsTheRecord)
{
    g_guildInfo.guildId = 55;
    g_guildInfo.guildStateFlag = 1;
    g_guildInfo.members = {GuildMember(10, 20, "Tam")};
    Run(PacketWriter(0x0839).Text("Orlen", 24).Text("why", 40).Done());
    EXPECT_EQ(g_guildInfo.guildId, 0);
    EXPECT_EQ(g_guildInfo.members.size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m490"}));
    EXPECT_EQ(GameMessages().back()[0], 172);

    g_guildInfo.guildId = 55;
    Run(PacketWriter(0x015A).Text("Orlen", 24).Text("bye", 40).Done());
    EXPECT_EQ(g_guildInfo.guildId, 0);
    EXPECT_TRUE(g_guildInfo.members.empty());
    EXPECT_EQ(g_guildInfo.permissionMask, -1);
    EXPECT_EQ(g_guildInfo.guildStateFlag, 0);
}

TEST_F(PartyGuildPackets, OtherMembersLeaveWithTwoLinesAndExpulsionsAreListed)
{
    // Before the guild state: nobody is removed, the lines and the entry still come.
    g_guildInfo.members = {GuildMember(10, 20, "Tam"), GuildMember(11, 21, "Wenna")};
    Run(PacketWriter(0x0839).Text("Tam", 24).Text("rude", 40).Done());
    EXPECT_EQ(g_guildInfo.members.size(), 2u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"mTam370", "mrude371"}));
    ASSERT_EQ(g_guildInfo.expelled.size(), 1u);
    EXPECT_EQ(g_guildInfo.expelled[0].name, "Tam");

    g_guildInfo.guildStateFlag = 1;
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x0A82).Text("late", 40).U32(21).Done());
    Run(PacketWriter(0x0A83).U32(77).Text("off", 40).Done());
    EXPECT_EQ(g_guildInfo.members.size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"mm581<NAMELESS>370", "mlate371", "mm581<NAMELESS>364", "moff365"}));
    EXPECT_EQ(g_guildInfo.expelled.size(), 2u) << "leaving by id lists no expulsion";

    // The player expelled by id: shortcuts of guild skills go, the number list empties.
    g_guildInfo.agitIds = {1, 2};
    Run(PacketWriter(0x0A82).Text("x", 40).U32(150001).Done());
    EXPECT_TRUE(g_guildInfo.agitIds.empty());
    EXPECT_EQ(g_guildInfo.guildId, 0);
}

TEST_F(PartyGuildPackets, DisbandResultsTextsAndPermissions)
{
    g_guildInfo.guildId = 55;
    Run(PacketWriter(0x015E).U32(3).Done());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(g_guildInfo.guildId, 55);
    Run(PacketWriter(0x015E).U32(1).Done());
    Run(PacketWriter(0x015E).U32(0).Done());
    EXPECT_EQ(g_guildInfo.guildId, 0);
    Run(PacketWriter(0x015F).Text(std::string(40, 't'), 40).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m401", "m400", "m" + std::string(40, 't') + "367"}));
    Run(PacketWriter(0x014E).U32(0x13).Done());
    EXPECT_EQ(g_guildInfo.permissionMask, 0x13);
}

// ---- Positions, relations, expulsions, notice, founding ---------------------------------

TEST_F(PartyGuildPackets, PositionChangesWaitForThePositionWindow)
{
    g_guildInfo.positionSettings.push_back({0, 2, "old"});
    int refreshes = 0;
    g_guildInfo.hooks.refreshWindows = [&] { ++refreshes; };
    const auto change = PacketWriter(0x0174).LengthField().U32(2).U32(0x111).U32(7).U32(8).Text("Warden", 24)
                            .U32(5).U32(0).U32(0).U32(0).Text("Scout", 24).Done();
    Run(change);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(g_guildInfo.positionNames.empty());

    g_guildInfo.requestFlags[CGuildInfo::kPositionsRequest] = 1;
    Run(change);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(g_guildInfo.positionNames[5], "Scout") << "a position without settings still gets its name";
    ASSERT_EQ(g_guildInfo.positionSettings.size(), 1u);
    const auto& s = g_guildInfo.positionSettings[0];
    EXPECT_EQ((std::array<int, 6>{s.rankValue, s.flag0, s.flag4, s.flag8, s.secondValue, s.positionId}),
              (std::array<int, 6>{7, 1, 1, 1, 8, 2}));
    EXPECT_EQ(s.name, "Warden");

    // Settings take their names from the table, making empty entries for unknown ids.
    Run(PacketWriter(0x0160).LengthField().U32(5).U32(0x10).U32(1).U32(2).U32(9).U32(0).U32(0).U32(0).Done());
    ASSERT_EQ(g_guildInfo.positionSettings.size(), 2u);
    EXPECT_EQ(g_guildInfo.positionSettings[0].name, "Scout");
    EXPECT_EQ(g_guildInfo.positionNames.count(9), 1u);

    // Member positions: position 0 makes the master.
    g_guildInfo.members = {GuildMember(10, 150001, "Orlen")};
    Run(PacketWriter(0x0156).LengthField().U32(10).U32(150001).U32(5).U32(10).U32(150001).U32(0).Done());
    EXPECT_EQ(g_guildInfo.members[0].positionId, 0);
    EXPECT_EQ(g_guildInfo.masterCharId, 150001);
    EXPECT_EQ(g_guildInfo.playerIsMaster, 1);
}

TEST_F(PartyGuildPackets, RelationsAndExpulsionLists)
{
    Run(PacketWriter(0x0185).U32(1).U32(900).Text("Pines", 24).Done());
    EXPECT_TRUE(g_guildInfo.relations.empty()) << "nothing before the guild is loaded";
    Run(PacketWriter(0x014C).LengthField().U32(0).U32(900).Text("Pines", 24).U32(1).U32(901).Text("Elms", 24).Done());
    ASSERT_EQ(g_guildInfo.relations.size(), 2u);
    g_guildInfo.guildStateFlag = 1;
    Run(PacketWriter(0x0184).U32(900).U32(1).Done()); // wrong kind: stays
    Run(PacketWriter(0x0184).U32(901).U32(1).Done());
    ASSERT_EQ(g_guildInfo.relations.size(), 1u);
    EXPECT_EQ(g_guildInfo.relations[0].name, "Pines");

    // Without ids every record stays; with ids a record of id 0 is skipped.
    Run(PacketWriter(0x0163).LengthField().Text("Tam", 24).Text("a", 40).Text("", 24).Text("b", 40).Done());
    EXPECT_EQ(g_guildInfo.expelled.size(), 2u);
    Run(PacketWriter(0x0B7C).LengthField().U32(0).Text("a", 40).Text("Nobody", 24).U32(31).Text("b", 40)
            .Text("Tam", 24).Done());
    ASSERT_EQ(g_guildInfo.expelled.size(), 1u);
    EXPECT_EQ(g_guildInfo.expelled[0].name, "Tam");
    EXPECT_EQ(g_playerNameDictionary.GetPlayerName(31), "Tam");
}

TEST_F(PartyGuildPackets, TheNoticeIsShownOnlyWithTheNoticeSwitch)
{
    const auto notice = [](const std::string& title, const std::string& text) {
        return PacketWriter(0x016F).Text(title, 60).Text(text, 120).Done();
    };
    Run(notice(std::string(60, 'T'), "Meet at dawn"));
    EXPECT_EQ(g_guildInfo.noticeTitle, std::string(59, 'T')) << "the field's last byte is its terminator";
    EXPECT_EQ(g_guildInfo.noticeText, "Meet at dawn");
    EXPECT_TRUE(Lines().empty());
    g_sessionMgr.m_noticeToggle = 1;
    Run(notice("", "Meet at dawn"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[ Meet at dawn ]"}));
}

TEST_F(PartyGuildPackets, FoundingResultsAndJoinRequests)
{
    Record(70, 2);
    for (int result : {0, 4, 9})
        Run(PacketWriter(0x0167).U8(static_cast<uint32_t>(result)).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m374", "m2687"}));
    Run(PacketWriter(0x016A).U32(900).Text("Pines", 24).Done());
    ASSERT_EQ(WindowMessages(70).size(), 1u);
    EXPECT_EQ(WindowMessages(70)[0].msg, 73);
    EXPECT_EQ(WindowMessages(70)[0].text, "Pines");
}

// ---- Number list, emblems of actors, storage log ----------------------------------------

TEST_F(PartyGuildPackets, TheNumberListKeepsEachNumberOnce)
{
    Run(PacketWriter(0x0B27).LengthField().U8(3).U8(1).U8(3).Done());
    EXPECT_EQ(g_guildInfo.agitIds, (std::vector<int>{3, 1}));
    Run(PacketWriter(0x0B2B).U8(5).U32(7).U32(2000001).Done()); // the second id is the player's
    EXPECT_EQ(g_guildInfo.agitIds, (std::vector<int>{3, 1}));
    Run(PacketWriter(0x0B2B).U8(5).U32(7).U32(8).Done());
    Run(PacketWriter(0x0B2B).U8(3).U32(2000001).U32(8).Done());
    EXPECT_EQ(g_guildInfo.agitIds, (std::vector<int>{1, 5}));

    RecordingActor* actor = Known(5000, kPlayerJob);
    Run(PacketWriter(0x0B47).U32(900).U32(6).U32(5000).Done());
    EXPECT_EQ(actor->GetGuildId(), 900);
    EXPECT_EQ(g_guildMgr.GetEmblemVersion(900), 6);
}

TEST_F(PartyGuildPackets, ANewEmblemVersionOfThePlayersGuildRedrawsTheInformationTab)
{
    Record(WID_GUILD_INFO_MANAGE);
    g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE);
    g_guildInfo.guildId = 55;
    // Another guild's version leaves the tab alone.
    Run(PacketWriter(0x0B47).U32(900).U32(3).U32(5000).Done());
    EXPECT_TRUE(WindowMessages(WID_GUILD_INFO_MANAGE).empty());
    Run(PacketWriter(0x0B47).U32(55).U32(4).U32(2000001).Done());
    EXPECT_EQ(g_guildMgr.GetEmblemVersion(55), 4);
    ASSERT_EQ(WindowMessages(WID_GUILD_INFO_MANAGE).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_GUILD_INFO_MANAGE)[0].msg, 60);
    g_guildInfo.guildId = 0;
}

TEST_F(PartyGuildPackets, EveryEmblemPictureRedrawsTheInformationTab)
{
    ScopedTempFolder folder;
    ScopedRestore<std::string> emblems{g_sessionMgr.m_emblemFolder, folder.Path()};
    Record(WID_GUILD_INFO_MANAGE);
    g_windowMgr.MakeWindow(WID_GUILD_INFO_MANAGE);
    g_guildInfo.guildId = 55;
    const auto emblem = [](uint32_t guildId) {
        return PacketWriter(0x0152).LengthField().U32(guildId).U32(4).U8(1).U8(2).Done();
    };
    Run(emblem(900));
    ASSERT_EQ(WindowMessages(WID_GUILD_INFO_MANAGE).size(), 1u);
    EXPECT_EQ(WindowMessages(WID_GUILD_INFO_MANAGE)[0].msg, 60);
    Run(emblem(55));
    EXPECT_EQ(WindowMessages(WID_GUILD_INFO_MANAGE).size(), 2u);
    g_guildInfo.guildId = 0;
}

TEST_F(PartyGuildPackets, TheStorageLogFillsTheListsTheLogWindowShowsLatestFirst)
{
    struct Entry
    {
        int amount, action;
        std::string when;
        int flag;
    };
    const auto page = [](int kind, int claimed, const std::vector<Entry>& records) {
        PacketWriter p(0x0B3E);
        p.LengthField().U16(static_cast<uint32_t>(kind)).U16(static_cast<uint32_t>(claimed));
        for (const Entry& e : records)
            p.U32(7).U32(1201).U32(static_cast<uint32_t>(e.amount)).U8(static_cast<uint32_t>(e.action)).Zero(8).U8(1)
                .U16(4).Zero(16).Text("Tam", 24).Text(e.when, 24).U8(static_cast<uint32_t>(e.flag)).U8(3).U8(1);
        return p.Done();
    };
    const auto amounts = [](const std::vector<GuildStorageLogRow>& rows) {
        std::vector<uint32_t> out;
        for (const GuildStorageLogRow& r : rows)
            out.push_back(r.value2);
        return out;
    };
    Record(WID_GUILD_STORAGE_LOG);
    // 500 claimed, one record held; the first page opens nothing yet.
    Run(page(0, 500, {{30, 1, "2026-12-16 10:00:05", 0}}));
    EXPECT_EQ(amounts(g_itemSession.guildLog), std::vector<uint32_t>{30});
    EXPECT_EQ(g_windowMgr.GetWindow(WID_GUILD_STORAGE_LOG), nullptr);
    Run(page(1, 2, {{10, 2, "2026-12-16 10:00:09", 1}, {20, 1, "2026-12-16 10:00:01", 0}}));
    EXPECT_EQ(amounts(g_itemSession.guildLog), (std::vector<uint32_t>{10, 30, 20}));
    EXPECT_EQ(amounts(g_itemSession.guildLogKind1), (std::vector<uint32_t>{30, 20}));
    EXPECT_EQ(amounts(g_itemSession.guildLogOther), std::vector<uint32_t>{10});
    const GuildStorageLogRow& latest = g_itemSession.guildLog[0];
    EXPECT_EQ(latest.text1, "Tam");
    EXPECT_EQ(latest.text2, "2026-12-16 10:00:09");
    EXPECT_EQ(latest.lastByte, 1) << "the flag shows the row in red";
    EXPECT_EQ(latest.refineLevel, 3);
    EXPECT_FALSE(latest.displayName.empty());
    EXPECT_NE(g_windowMgr.GetWindow(WID_GUILD_STORAGE_LOG), nullptr);

    // The next log is split afresh, not on top of the last split.
    Run(page(1, 1, {{40, 1, "2026-12-16 10:00:00", 0}}));
    EXPECT_EQ(amounts(g_itemSession.guildLogKind1), (std::vector<uint32_t>{30, 20, 40}));

    Run(page(2, 0, {}));
    EXPECT_TRUE(g_itemSession.guildLog.empty() && g_itemSession.guildLogKind1.empty() &&
                g_itemSession.guildLogOther.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2543"}));
}

// ---- Roulette, reputation and the equipment swap ----------------------------------------

TEST_F(PartyGuildPackets, RouletteResultsAndCountersRedrawTheWindow)
{
    ScopedRestore<CRouletteData> board{*g_rouletteData};
    Record(269);
    g_windowMgr.MakeWindow(269);
    ScopedRestore<CRoulletteMgr> spin{g_roulletteMgr, CRoulletteMgr()};
    g_rouletteData->m_counters = {1, 2, 3};
    g_rouletteData->AddPrize((uint64_t{701} << 32) | CRouletteData::MakePrizeKey(4, 2), 5);
    g_roulletteMgr.SetStage(4);
    g_roulletteMgr.SetResult(2, true, false);
    // The prize taken: the next spin starts from the lowest stage, the counters stay and
    // the server's prize is the one reported.
    Run(PacketWriter(0x0A22).U8(0).U32(701).Done());
    EXPECT_EQ(g_rouletteData->m_counters, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(g_roulletteMgr.Stage(), 0);
    EXPECT_FALSE(g_roulletteMgr.IsFinished());
    EXPECT_EQ(CRoulletteMgr::PrizeOfItem(g_rouletteData->m_currentPrize).GetItemId(), 701);
    for (int result : {1, 3, 4})
        Run(PacketWriter(0x0A22).U8(static_cast<uint32_t>(result)).U32(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2636", "m2638"}));

    // A counter number past the three changes nothing but the window still redraws.
    Run(PacketWriter(0x0A33).U8(1).U32(40).Done());
    Run(PacketWriter(0x0A33).U8(3).U32(50).Done());
    EXPECT_EQ(g_rouletteData->m_counters, (std::array<int32_t, 3>{1, 40, 3}));
    EXPECT_EQ(WindowMessages(269).size(), 3u);
}

TEST_F(PartyGuildPackets, ReputationPointsAndChangesReachTheReputationData)
{
    CReputeMgr* repute = CReputeMgr::GetInstance();
    ScopedRestore<std::map<int64_t, CReputeMgr::lcInfo>> entries{repute->Entries(), {}};
    ScopedRestore<std::map<int64_t, CReputeMgr::lcGroup>> groups{repute->Groups(), {}};
    ScopedRestore<CReputeMgr::WindowHooks> hooks{CReputeMgr::s_window};
    repute->Entries()[0x100000002ll] = {};
    repute->Entries()[7] = {};
    repute->Groups()[0x300000004ll].Name = "Towns";
    std::vector<std::pair<int, std::string>> sent;
    CReputeMgr::s_window.window = [](bool) { return true; };
    CReputeMgr::s_window.send = [&](int msg, const char* text) { sent.emplace_back(msg, text ? text : ""); };

    // Records of a 64-bit id and a 64-bit point; the flag 0 keeps the list awaited.
    Run(PacketWriter(0x0B8D).LengthField().U8(0).U64(0x100000002ull).U64(0xFFFFFFFEFFFFFFFAull)
            .U64(9).U32(1).U32(1).Done());
    EXPECT_EQ(repute->Entries().at(0x100000002ll).point, -0x100000006ll);
    EXPECT_EQ(repute->Entries().at(7).point, 0);
    EXPECT_EQ(repute->waiting, 1);
    EXPECT_TRUE(sent.empty());
    Run(PacketWriter(0x0B8D).LengthField().U8(1).U64(7).U64(3).Done());
    EXPECT_EQ(repute->Entries().at(7).point, 3);
    EXPECT_EQ(repute->waiting, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 136);

    Run(PacketWriter(0x0B8E).U64(0x300000004ull).U64(0x100000002ull).Done());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (std::pair<int, std::string>{22, "Towns"}));
    EXPECT_TRUE(repute->Entries().at(0x100000002ll).highlight);
    Run(PacketWriter(0x0B8E).U64(0).U64(7).Done());
    EXPECT_EQ(sent.back(), (std::pair<int, std::string>{22, "m3829"}));
    EXPECT_TRUE(repute->Entries().at(7).highlight);
}

TEST_F(PartyGuildPackets, SwapListsTakeAtMostTenRecordsAndResultsPrintTheirTexts)
{
    ScopedRestore<CSessionMgr::ItemList> inventory{g_sessionMgr.m_inventory, {}};
    ScopedRestore<CSessionMgr::TenItems> swapEquipment{g_sessionMgr.m_swapEquipment};
    ScopedRestore<CSessionMgr::TenItems> swapCostume{g_sessionMgr.m_swapCostume};
    for (int index = 2; index < 16; ++index)
    {
        ITEM_RECORD item;
        item.index = index;
        item.count = 1;
        item.SetItemId(1200 + index);
        g_sessionMgr.AddInventoryItem(item, false);
    }
    PacketWriter list(0x0A9B);
    list.LengthField();
    for (uint32_t index = 2; index < 16; ++index)
        list.U16(index).U32(0x0002);
    Run(list.Done());
    // Every record names one slot, so the last record taken is the one that stays there.
    EXPECT_TRUE(g_sessionMgr.IsInSwapEquipment(11));
    EXPECT_FALSE(g_sessionMgr.IsInSwapEquipment(15)) << "records past the tenth are refused";

    Run(PacketWriter(0x0AC8).Done());
    EXPECT_FALSE(g_sessionMgr.IsInSwapEquipment(2));
    Run(PacketWriter(0x0A98).U16(3).U32(0x0002).U16(3).Done());
    EXPECT_FALSE(g_sessionMgr.IsInSwapEquipment(3));
    Run(PacketWriter(0x0A98).U16(3).U32(0x0002).U16(0).Done());
    EXPECT_TRUE(g_sessionMgr.IsInSwapEquipment(3));
    Run(PacketWriter(0x0A9A).U16(3).U32(0x0002).U16(1).Done());
    EXPECT_FALSE(g_sessionMgr.IsInSwapEquipment(3)) << "result 1 warns and still removes";
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0], "m3009");
    EXPECT_EQ(Lines()[2], "m3009");
}

TEST_F(PartyGuildPackets, EveryIdOfTheseFamiliesHasItsHandler)
{
    for (uint16_t id :
         {0x0AE5, 0x0AE4, 0x0A30, 0x098A, 0x0989, 0x0AFD, 0x0A44, 0x0BAB, 0x0B67, 0x0B27, 0x0B2B, 0x0B47,
          0x0B3E, 0x0988, 0x00E5, 0x01F4, 0x00FE, 0x02C6, 0x0207, 0x01E2, 0x01F6, 0x0253, 0x020A, 0x07D8,
          0x0839, 0x0A82, 0x015A, 0x0A83, 0x015E, 0x015F, 0x014E, 0x0174, 0x0150, 0x0A84, 0x0B7B, 0x016C,
          0x02F7, 0x0154, 0x0A86, 0x0B7D, 0x0AA5, 0x0182, 0x0A85, 0x0B7E, 0x0AA6, 0x016D, 0x01F2, 0x0156,
          0x0166, 0x0160, 0x014C, 0x0185, 0x0184, 0x0163, 0x0A87, 0x0B7C, 0x016F, 0x0152, 0x016A, 0x0171,
          0x0167, 0x0A43, 0x0ABD, 0x0AB2, 0x0A22, 0x0A33, 0x0B8D, 0x0B8E, 0x0A9B, 0x0A98, 0x0A9A, 0x0AC8,
          0x0A9D, 0x00FB, 0x0105, 0x07FC, 0x0201, 0x0206, 0x01B6, 0x0162, 0x0220, 0x02D9, 0x02DA, 0x07FD})
        EXPECT_TRUE(TestAccess<CPacketDispatch>::HasHandler(CPacketDispatch::Instance(), id))
            << std::hex << id;
}

TEST_F(PartyGuildPackets, AnItemNameWaitingForItsMakerIsDrawnAgainWhenANameArrives)
{
    // Without even the unknown-maker text, a window drawing a made item's name waits.
    std::string texts;
    for (int id = 0; id < kMsgStringCount; ++id)
        texts += (id == 581 ? std::string() : "m" + std::to_string(id)) + "#";
    ASSERT_TRUE(map.data.Write("data\\msgStringTable.txt", texts));
    g_serviceType = 1;
    LoadMsgStringTable();
    g_serviceType = 0;

    ITEM_RECORD made;
    made.SetItemId(1201);
    made.typeCode = 5;
    made.identified = true;
    made.cards = {254, 0, 77777 & 0xFFFF, 77777 >> 16};
    auto* list = new UIFrameWnd;
    list->Create(200, 60);
    g_windowMgr.AddWindow(list);
    auto* gone = new UIFrameWnd;
    gone->Create(200, 60);
    g_windowMgr.AddWindow(gone);
    ScopeExit cleanUp([&] { delete list; });
    for (UIFrameWnd* window : {list, list, gone})
    {
        ItemNameSegments segments;
        window->BuildItemNameLines(&made, &segments, false, false);
        EXPECT_EQ(segments.creatorColour, 0xE04040u);
    }
    EXPECT_TRUE(g_windowMgr.IsNameWaiting(list));
    EXPECT_TRUE(g_windowMgr.IsNameWaiting(gone));
    // A window that goes first is forgotten, never touched later.
    delete gone;
    EXPECT_FALSE(g_windowMgr.IsNameWaiting(gone));

    list->m_dirty = 0;
    Run(PacketWriter(0x0194).U32(77777).Text("Halvard", 24).Done());
    EXPECT_EQ(list->m_dirty, 1) << "drawn again with the name";
    EXPECT_FALSE(g_windowMgr.IsNameWaiting(list));
    list->m_dirty = 0;
    Run(PacketWriter(0x0194).U32(77778).Text("Orsk", 24).Done());
    EXPECT_EQ(list->m_dirty, 0) << "listed until one name arrives";
}

TEST_F(PartyGuildPackets, ChatLinesWaitingForAMakersNameAreToldOnceWhenItArrives)
{
    ScopedRestore<std::set<int>> wanted{g_sessionMgr.m_wantedNameIds, {}};
    const WindowChatSessionHost host;
    RecordingChatWnd::s_namesKnown.clear();
    g_sessionMgr.AddToIdSet(77777);
    g_sessionMgr.AddToIdSet(77777);
    EXPECT_EQ(g_sessionMgr.m_wantedNameIds.size(), 1u) << "an id is held once";

    Run(PacketWriter(0x0194).U32(77778).Text("Orsk", 24).Done());
    EXPECT_TRUE(RecordingChatWnd::s_namesKnown.empty()) << "a name no line waits for";
    Run(PacketWriter(0x0194).U32(77777).Text("", 24).Done());
    EXPECT_TRUE(RecordingChatWnd::s_namesKnown.empty()) << "an empty answer is no name";
    Run(PacketWriter(0x0194).U32(77777).Text("Halvard", 24).Done());
    EXPECT_EQ(RecordingChatWnd::s_namesKnown, (std::vector<std::string>{"Halvard"}));
    EXPECT_TRUE(g_sessionMgr.m_wantedNameIds.empty());
    Run(PacketWriter(0x0194).U32(77777).Text("Halvard", 24).Done());
    EXPECT_EQ(RecordingChatWnd::s_namesKnown.size(), 1u) << "told once";

    // Without a chat window the id stays wanted for the window to come.
    g_sessionMgr.AddToIdSet(77779);
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    ASSERT_EQ(g_windowMgr.GetWindow(WID_NEW_CHAT), nullptr);
    Run(PacketWriter(0x0194).U32(77779).Text("Ebb", 24).Done());
    EXPECT_EQ(g_sessionMgr.m_wantedNameIds.count(77779), 1u);
}
