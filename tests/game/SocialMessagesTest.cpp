// The player's social requests as the map server receives them, byte for byte, and the
// checks that keep a request from going: chat-room joins held back, party names and
// guild names refused, leaving a party with others still in it, guild lists past their
// packet.
#include "actor/CGameActor.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/messages/SocialMessages.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/TextFieldPacket.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using SocialSent = RequestCapture::Bytes;
using SocialLines = std::vector<std::string>;

class SocialMessagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_charId = 150001;
        g_sessionMgr.SetCharName("Quorra");
        g_sessionMgr.ClearParty();
        g_guildInfo.Clear();
        g_textFilter.Clear();
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_sessionMgr.ClearParty();
        g_guildInfo.Clear();
        g_textFilter.Clear();
        SocialMessages::g_pendingPartyName.clear();
    }
    int Msg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) { return map.mode.SendMsg(msg, a, b, c, 0); }
    static intptr_t Str(const char* text) { return reinterpret_cast<intptr_t>(text); }
    static std::string BoxText()
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        return box ? box->Text() : std::string();
    }
    static void ForgetBox() { g_windowMgr.m_msgBoxWnd = nullptr; }
    static void AddMember(int accountId, const char* name, const char* mapName, int state)
    {
        PARTY_MEMBER member;
        member.accountId = accountId;
        member.name = name;
        member.mapName = mapName;
        member.state = state;
        member.color = 0xFF112233u + static_cast<uint32_t>(accountId % 7);
        g_sessionMgr.AddPartyMember(member);
    }

    testsupport::ManualClock clock{500000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<int> mapRule{g_sessionMgr.m_mapRefusesPartyRequests, 0};
    ScopedRestore<bool> multiLanguage{g_multiLanguage, false};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

} // namespace

TEST_F(SocialMessagesTest, PlainRequestsCarryTheirFields)
{
    const int64_t money = -2;
    const uint32_t pointed = 0x0A0B0C0D;
    struct Case
    {
        int msg;
        intptr_t a, b, c;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {46, Str("Vesk"), 7, 0, TextFieldPacket({0xE0, 0x00, 7, 0, 0, 0}, "Vesk", 24)},
        {47, Str("Vesk"), 0, 0, TextFieldPacket({0xE2, 0x00}, "Vesk", 24)},
        {96, 0x01020304, 0, 0, {0x02, 0x01, 4, 3, 2, 1}},
        {105, 0, 0, 0, {0x4D, 0x01}},
        {107, 9, 0, 0, {0x4F, 0x01, 9, 0, 0, 0}},
        {109, 9, 0, 0, {0x57, 0x01, 9, 0, 0, 0}},
        {114, 1, 2, 0, {0x6B, 0x01, 1, 0, 0, 0, 2, 0, 0, 0}},
        {119, 5, 0, 0, {0x70, 0x01, 5, 0, 0, 0, 0x81, 0x84, 0x1E, 0, 0xF1, 0x49, 0x02, 0}},
        {125, 6, 0, 0, {0x80, 0x01, 6, 0, 0, 0}},
        {127, 6, 1, 0, {0x83, 0x01, 6, 0, 0, 0, 1, 0, 0, 0}},
        {169, 0, 0, 0, {0xE7, 0x01}},
        {176, 3, 4, 0, {0x03, 0x02, 3, 0, 0, 0, 4, 0, 0, 0}},
        {179, 3, 0, 0, {0xF9, 0x01, 3, 0, 0, 0}},
        {182, 3, 0, 0, {0x22, 0x02, 3, 0, 0, 0}},
        {191, 0, 0, 0, {0x3F, 0x02}},
        {193, 0x12345, 0, 0, {0x46, 0x02, 0x45, 0x23}},
        // The amount is sign-extended to 64 bits.
        {194, static_cast<intptr_t>(money), 3, 0, {0xEA, 0x09, 3, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {196, 1, 0, 0, {0xF5, 0x09, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {197, 2, Str("Vesk"), 0, TextFieldPacket({0x73, 0x02, 2, 0, 0, 0}, "Vesk", 24)},
        {198, 8, 0, 0, {0x44, 0x02, 8, 0, 0, 0}},
        {259, 1, 2, 3, {0xD7, 0x07, 1, 0, 0, 0, 2, 3}},
        {260, 77, 0, 0, {0xDA, 0x07, 77, 0, 0, 0}},
        {264, 4, 9, reinterpret_cast<intptr_t>(&pointed), {0xF8, 0x0A, 4, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 1}},
        {268, 0, 0, 0, TextFieldPacket({0x08, 0x0A}, "", 24)},
        {315, 0, 0, 0, {}},
        {316, 3, 0, 0, {0x2C, 0x0B, 3}},
        {60, 12, 1, 0, {0xC7, 0x02, 12, 0, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        Msg(c.msg, c.a, c.b, c.c);
        EXPECT_EQ(requests.Sent(map.mode), c.bytes.empty() ? SocialSent{} : SocialSent{c.bytes}) << c.msg;
    }
    EXPECT_TRUE(g_windowMgr.GetWindow(34)) << "accepting an invitation opens the messenger";
}

TEST_F(SocialMessagesTest, ChatRoomsAreSetUpAndJoinedOnceASecond)
{
    const ChatRoomInfo settings{"Tea", "pw", 1, 5, 20, 9};
    Msg(43, reinterpret_cast<intptr_t>(&settings));
    Msg(44, reinterpret_cast<intptr_t>(&settings)); // no room window: nothing
    EXPECT_EQ(requests.Sent(map.mode),
              (SocialSent{{0xD5, 0x00, 18, 0, 20, 0, 1, 'p', 'w', 0, 0, 0, 0, 0, 0, 'T', 'e', 'a'}}));
    EXPECT_EQ(map.mode.m_chatRoomTitle, "Tea");
    EXPECT_EQ(map.mode.m_chatRoomValues, (std::array<int32_t, 4>{1, 5, 20, 9}));

    // Two joins inside a second: one packet; the password is cut at 8 bytes.
    Msg(45, 300, Str("longpassword"));
    clock.Advance(999);
    Msg(45, 300, 0);
    clock.Advance(1);
    Msg(45, 301, 0);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{{0xD9, 0x00, 0x2C, 1, 0, 0, 'l', 'o', 'n', 'g', 'p', 'a', 's', 's'},
                                              {0xD9, 0x00, 0x2D, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

    // Inside a room: no join; leaving and changing go.
    g_windowMgr.MakeWindow(28);
    clock.Advance(5000);
    Msg(45, 302, 0);
    Msg(48);
    Msg(44, reinterpret_cast<intptr_t>(&settings));
    const SocialSent sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xE3, 0x00}));
    EXPECT_EQ(sent[1][0], 0xDE);
    g_windowMgr.DeleteWindow(28);
}

TEST_F(SocialMessagesTest, PartyNamesAreCheckedBeforeTheSetUpWindowOpens)
{
    Msg(58, Str("Ash#Vale"));
    EXPECT_EQ(BoxText(), "m2839");
    ForgetBox();
    Msg(58, Str("ABCDEFGHIJKLMNOPQRSTUVWX")); // 24 characters
    EXPECT_EQ(BoxText(), "m531");
    ForgetBox();
    EXPECT_FALSE(g_windowMgr.GetWindow(53));

    Msg(58, Str("Ash Vale"));
    EXPECT_TRUE(g_windowMgr.GetWindow(53));
    Msg(168, 0, 1, 0);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{TextFieldPacket({0xE8, 0x01}, "Ash Vale", 24, {1, 0})}));

    // On a map without parties neither message does more than say so.
    g_sessionMgr.m_mapRefusesPartyRequests = 1;
    Msg(58, Str("Other"));
    Msg(285, Str("Other"));
    EXPECT_EQ(SocialMessages::g_pendingPartyName, "Ash Vale");
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (SocialLines{"m1387", "m1387"}));
}

TEST_F(SocialMessagesTest, LeavingThePartyHandsTheLeadToAMemberOnThisMapOrAsks)
{
    int stopped = 0;
    g_gameModeHooks.stopPartyRecruiting = [&stopped] { ++stopped; };
    const std::vector<uint8_t> leave = {0x00, 0x01};

    // Another member online here: the lead goes to it and the player leaves, no box.
    AddMember(2000001, "Quorra", "cells.rsw", 0);
    AddMember(3001, "Offline", "cells.rsw", 1);
    AddMember(3002, "Tamsin", "cells.rsw", 0);
    Msg(61);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{{0xDA, 0x07, 0xBA, 0x0B, 0, 0}, leave}));
    EXPECT_EQ(BoxText(), "");

    // The only other member online is elsewhere: a notice and nothing sent.
    g_sessionMgr.ClearParty();
    AddMember(2000001, "Quorra", "cells.rsw", 0);
    AddMember(3002, "Tamsin", "elsewhere.rsw", 0);
    Msg(61);
    EXPECT_EQ(requests.Sent(map.mode), SocialSent{});
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (SocialLines{"m3273"}));

    // Nobody else online: the player is asked; no "yes", no leave.
    g_sessionMgr.ClearParty();
    AddMember(2000001, "Quorra", "cells.rsw", 0);
    AddMember(3002, "Tamsin", "cells.rsw", 1);
    Msg(61);
    EXPECT_EQ(BoxText(), "m3257");
    ForgetBox();
    EXPECT_EQ(requests.Sent(map.mode), SocialSent{});

    // Alone, in a memorial dungeon: the notice first, the recruitment ends, the player leaves.
    g_sessionMgr.ClearParty();
    AddMember(2000001, "Quorra", "cells.rsw", 0);
    g_windowMgr.MakeWindow(208);
    ScopedRestore<int> memorial{g_sessionMgr.m_memorial.state, 2};
    Msg(61);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{leave}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (SocialLines{"m3027"}));
    EXPECT_EQ(stopped, 2) << "one for the handed-over lead, one for the lone member";
    EXPECT_FALSE(g_windowMgr.GetWindow(208));
}

TEST_F(SocialMessagesTest, MemberPlacesKeepThePartyColourForTheMinimap)
{
    AddMember(3002, "Tamsin", "cells.rsw", 0);
    Msg(63, 3002, 4, 5);
    Msg(170, 3003, 6, 7);
    EXPECT_EQ(map.mode.m_partyMemberCells[3002], (std::pair<int, int>{4, 5}));
    EXPECT_EQ(map.mode.m_partyMemberColours[3002], g_sessionMgr.GetPartyMember(3002).color);
    EXPECT_EQ(map.mode.m_guildMemberCells[3003], (std::pair<int, int>{6, 7}));
    Msg(64, 3002);
    Msg(171, 3003);
    EXPECT_TRUE(map.mode.m_partyMemberCells.empty() && map.mode.m_partyMemberColours.empty());
    EXPECT_TRUE(map.mode.m_guildMemberCells.empty());
}

TEST_F(SocialMessagesTest, GuildNamesWithSpacesOrAForbiddenWordAreRefused)
{
    g_textFilter.AddWord("grim");
    const struct
    {
        std::string name;
        SocialLines lines;
        std::string box;
    } cases[] = {
        {"\xA1\xA1Stone", {"m2427"}, ""},
        {"Stone\xA1\xA1", {"m2427"}, ""},
        {"Deep Stone", {"m2427"}, ""},
        {"Grimhold", {"m3335"}, ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", {}, "m531"},
    };
    for (const auto& c : cases)
    {
        Msg(112, Str(c.name.c_str()));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.name;
        EXPECT_EQ(BoxText(), c.box) << c.name;
        ForgetBox();
    }
    // A full-width space inside the name is allowed.
    Msg(112, Str("Deep\xA1\xA1Stone"));
    EXPECT_EQ(requests.Sent(map.mode),
              (SocialSent{TextFieldPacket({0x65, 0x01, 0xF1, 0x49, 0x02, 0}, "Deep\xA1\xA1Stone", 24)}));
}

TEST_F(SocialMessagesTest, GuildMasterRequestsAndTheirLimits)
{
    // Not the master: nothing of the master's.
    g_guildInfo.guildName = "Lanternward";
    g_guildInfo.pendingMemberPositions.resize(2);
    Msg(103);
    Msg(106, Str("Lanternward"));
    EXPECT_EQ(requests.Sent(map.mode), SocialSent{});
    EXPECT_EQ(g_guildInfo.pendingMemberPositions.size(), 2u);

    g_guildInfo.playerIsMaster = 1;
    Msg(106, Str("Lanternwart"));
    EXPECT_EQ(BoxText(), "m366");
    ForgetBox();
    Msg(106, Str("Lanternward"));
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{TextFieldPacket({0x5D, 0x01}, "Lanternward", 40)}));

    // 171 position changes go out as 170 and 1; 170 fill one request.
    g_guildInfo.pendingMemberPositions.assign(171, CGuildInfo::PendingMemberPosition{1, 2, 3});
    Msg(103);
    const SocialSent split = requests.Sent(map.mode);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].size(), 4u + 12u * 170u);
    EXPECT_EQ(split[1].size(), 4u + 12u);
    EXPECT_TRUE(g_guildInfo.pendingMemberPositions.empty());
    g_guildInfo.pendingMemberPositions.assign(170, CGuildInfo::PendingMemberPosition{1, 2, 3});
    Msg(103);
    const SocialSent positions = requests.Sent(map.mode);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].size(), 4u + 12u * 170u);
    EXPECT_EQ(std::vector<uint8_t>(positions[0].begin() + 4, positions[0].begin() + 16),
              (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_TRUE(g_guildInfo.pendingMemberPositions.empty());

    CGuildInfo::PendingPositionTitle title;
    title.positionId = 2;
    title.mayInvite = title.mayUseStorage = true;
    title.expShare = 10;
    title.title = "Warden";
    g_guildInfo.pendingPositionTitles = {title};
    Msg(104);
    EXPECT_EQ(requests.Sent(map.mode),
              (SocialSent{TextFieldPacket({0x61, 0x01, 44, 0, 2, 0, 0, 0, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0}, "Warden", 24)}));

    // The emblem: at most 2,044 bytes.
    const std::vector<uint8_t> emblem(2045, 0x5A);
    Msg(102, reinterpret_cast<intptr_t>(emblem.data()), 2045);
    Msg(102, reinterpret_cast<intptr_t>(emblem.data()), 3);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{{0x53, 0x01, 7, 0, 0x5A, 0x5A, 0x5A}}));
}

TEST_F(SocialMessagesTest, GuildTextsLeaveRoomForTheCharsetTagAndTheTerminator)
{
    g_guildInfo.guildId = 44;
    const std::string reason(60, 'r');
    Msg(110, Str(reason.c_str()));
    std::vector<uint8_t> expected = TextFieldPacket({0x59, 0x01, 44, 0, 0, 0, 0x81, 0x84, 0x1E, 0, 0xF1, 0x49, 0x02, 0},
                                           std::string(39, 'r'), 40);
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{expected}));

    // Expelling needs the master or the expel right.
    const SGuildMemberIds member{44, 3001, 160001};
    Msg(111, reinterpret_cast<intptr_t>(&member), Str("late"));
    EXPECT_EQ(requests.Sent(map.mode), SocialSent{});
    g_guildInfo.flagBit4 = 1;
    Msg(111, reinterpret_cast<intptr_t>(&member), Str("late"));
    EXPECT_EQ(requests.Sent(map.mode),
              (SocialSent{TextFieldPacket({0x5B, 0x01, 44, 0, 0, 0, 0xB9, 0x0B, 0, 0, 0x01, 0x71, 0x02, 0}, "late", 40)}));

    // Inviting by name needs the invite right, and says whom it asked.
    Msg(286, Str("Vesk"));
    g_guildInfo.flagBit0 = 1;
    Msg(286, Str("Vesk"));
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{TextFieldPacket({0x16, 0x09}, "Vesk", 24)}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (SocialLines{"m382"}));
}

TEST_F(SocialMessagesTest, MailGoesWithBothTextsUnlessOneHoldsAForbiddenWord)
{
    g_textFilter.AddWord("grim");
    g_windowMgr.MakeWindow(264);
    const SMailRecord refused{160002, "Tamsin", "a grim note", "body", 5};
    Msg(192, reinterpret_cast<intptr_t>(&refused));
    EXPECT_EQ(BoxText(), "m3028");
    ForgetBox();
    EXPECT_TRUE(g_windowMgr.GetWindow(264));

    const SMailRecord mail{160002, "Tamsin", "Hi", "Yo", 5};
    Msg(192, reinterpret_cast<intptr_t>(&mail));
    std::vector<uint8_t> expected = TextFieldPacket({0x6E, 0x0A, 74, 0}, "Tamsin", 24);
    const std::vector<uint8_t> own = TextFieldPacket({}, "Quorra", 24);
    expected.insert(expected.end(), own.begin(), own.end());
    for (uint8_t b : std::initializer_list<uint8_t>{5, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 0x02, 0x71, 0x02, 0, 'H', 'i', 0, 'Y', 'o', 0})
        expected.push_back(b);
    // The compose window closes after the mail and says so itself (0x0A03).
    EXPECT_EQ(requests.Sent(map.mode), (SocialSent{expected, {0x03, 0x0A}}));
    EXPECT_FALSE(g_windowMgr.GetWindow(264));
}
