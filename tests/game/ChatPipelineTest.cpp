#include "data/social/CClanInfo.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/messages/CChatPipeline.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

constexpr int kOwnAid = 0x01020304;

Bytes ChatPacketBytes(uint16_t id, const std::string& text, bool withNul)
{
    const size_t total = 4 + text.size() + (withNul ? 1 : 0);
    Bytes out = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(total),
                 static_cast<uint8_t>(total >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    if (withNul)
        out.push_back(0);
    return out;
}

const Bytes kSelfMute = {0x49, 0x01, 0x04, 0x03, 0x02, 0x01, 2, 10, 0};

// A game mode off any map whose chat lines and packets are kept. The player is "Tamsin";
// message strings read "m<id>" unless a test gives its own.
class ChatPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteMessages({});
        CTagMgr::CreateInstance();
        CChatCommandExecutor::s_packetSink = [this](const Bytes& packet) { sent.push_back(packet); };
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        g_sessionMgr.SetCharName("Tamsin");
        g_sessionMgr.m_accountId = kOwnAid;
        g_sessionMgr.m_playerStatusList.clear();
        g_textFilter.Clear();
    }
    void TearDown() override
    {
        CChatCommandExecutor::s_packetSink = nullptr;
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        g_sessionMgr.m_playerStatusList.clear();
        g_textFilter.Clear();
        LoadMsgStringTable();
    }

    void WriteMessages(const std::map<int, std::string>& own)
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
        {
            const auto found = own.find(id);
            texts += (found != own.end() ? found->second : "m" + std::to_string(id)) + "#";
        }
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
        ScopedRestore<int> loading{g_serviceType, 1};
        LoadMsgStringTable();
    }

    // The player types a line and the chat window sends the message.
    void Say(int msg, const std::string& line, intptr_t a = 0)
    {
        g_windowMgr.m_lastChatText = line;
        mode.SendMsg(msg, a);
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& line : RecordingChatWnd::s_lines)
            out.push_back(line.first);
        return out;
    }
    size_t Mutes() const
    {
        size_t n = 0;
        for (const Bytes& packet : sent)
            n += packet == kSelfMute;
        return n;
    }

    ScopedDataFolder data;
    testsupport::ManualClock clock{1000000};
    CGameMode mode;
    std::vector<Bytes> sent;
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<int> server{g_serverType, 0};
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 0};
    ScopedRestore<int> level{g_sessionMgr.m_baseLevel, 1};
    ScopedRestore<uint8_t> clan{g_clanInfo.hasClan, 0};
    ScopedRestore<int> guild{g_guildInfo.guildId, 0};
    ScopedRestore<int> away{g_sessionMgr.m_autoMessage, 0};
    ScopedRestore<int8_t> silent{g_sessionMgr.m_silentAckCount, 0};
};

} // namespace

TEST_F(ChatPipelineTest, EachChannelSendsItsPacketAndEmptiesTheInput)
{
    struct Row
    {
        int msg;
        uint16_t id;
        bool withNul;
    };
    const Row rows[] = {{6, 0x00F3, false}, {66, 0x0108, false}, {254, 0x02DB, true}};
    int n = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.msg);
        sent.clear();
        const std::string line = "hello there " + std::to_string(n++);
        Say(row.msg, line);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], ChatPacketBytes(row.id, "Tamsin : " + line, row.withNul));
        EXPECT_TRUE(g_windowMgr.m_lastChatText.empty());
    }

    // Guild chat needs a guild, clan chat the clan: without them nothing goes and the line
    // stays typed.
    sent.clear();
    Say(129, "for the guild");
    Say(289, "for the clan");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(g_windowMgr.m_lastChatText, "for the clan");

    g_clanInfo.hasClan = 1;
    Say(289, "for the clan");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ChatPacketBytes(0x098D, "Tamsin : for the clan", true));
    // The guild record's guild opens the guild chat, and its loss closes it again.
    sent.clear();
    g_guildInfo.guildId = 77;
    Say(129, "for the guild");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ChatPacketBytes(0x017E, "Tamsin : for the guild", false));
    sent.clear();
    g_guildInfo.guildId = 0;
    Say(129, "expelled now");
    EXPECT_TRUE(sent.empty());
    // The clan information forgotten (a restart) takes the clan chat with it.
    sent.clear();
    g_clanInfo.Reset();
    Say(289, "still the clan");
    EXPECT_TRUE(sent.empty());
    g_clanInfo.hasClan = 1;

    // A clan text of 221 bytes or more is dropped, the input emptied all the same.
    sent.clear();
    Say(289, std::string(212, 'c'));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(g_windowMgr.m_lastChatText.empty());
    Say(289, std::string(211, 'd'));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 4u + 9 + 211 + 1);

    // Nothing at all for an empty line or under the chat ban.
    sent.clear();
    Say(6, "");
    g_sessionMgr.m_playerStatusList.push_back({107, 0});
    Say(6, "banned words");
    Say(254, "banned words");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatPipelineTest, TheTextIsCutTo360BytesAndForbiddenWordsAreMasked)
{
    Say(6, std::string(500, 'x'));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 364u);
    EXPECT_EQ(sent[0][2] | sent[0][3] << 8, 364);

    sent.clear();
    g_textFilter.AddWord("grim");
    Say(6, "a GRIM day");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ChatPacketBytes(0x00F3, "Tamsin : a **** day", false));
}

TEST_F(ChatPipelineTest, TheThirdIdenticalLineIsRefusedWithItsNoticeUnlessTheServerSkipsTheCheck)
{
    for (int i = 0; i < 3; ++i)
    {
        clock.Advance(40000);
        Say(66, "same words");
    }
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(Lines(), std::vector<std::string>{"m49"});
    EXPECT_TRUE(g_windowMgr.m_lastChatText.empty());

    // Another line in between starts the count again; server type 3 never counts.
    Say(66, "other words");
    Say(66, "same words");
    EXPECT_EQ(sent.size(), 4u);
    g_serverType = 3;
    for (int i = 0; i < 3; ++i)
        Say(66, "same words");
    EXPECT_EQ(sent.size(), 7u);
}

TEST_F(ChatPipelineTest, ALineWithAnItemThePlayerDoesNotHoldIsKeptBackExceptOnTheLinklessChannel)
{
    CTagMgr::SetHeldItemTest([](int) { return false; });
    const std::string linked = "look <ITEML>000000" + CTagMgr::EncodeBase62(501) + "</ITEML>";
    Say(6, linked);
    EXPECT_TRUE(sent.empty());
    Say(254, linked);
    EXPECT_EQ(sent.size(), 1u);
    CTagMgr::SetHeldItemTest(nullptr);
}

TEST_F(ChatPipelineTest, FloodingPublicChatMutesThePlayer)
{
    // Short lines never match each other; a full history whose oldest line is under 10 s
    // old mutes by the time check alone, from the tenth line on.
    for (int i = 0; i < 11; ++i)
    {
        clock.Advance(500);
        Say(6, "s" + std::to_string(i));
        EXPECT_EQ(Mutes(), i < 9 ? 0u : static_cast<size_t>(i - 8)) << i;
    }

    // Lines that differ by a repeated or dropped last byte match each other: the third
    // such line within 30 s escalates, and the third escalation within 90 s mutes.
    CGameMode fresh;
    sent.clear();
    const std::string a = "abcdefg", b = "abcdefgg";
    for (int i = 0; i < 4; ++i)
    {
        clock.Advance(1000);
        g_windowMgr.m_lastChatText = i % 2 ? b : a;
        fresh.SendMsg(6);
    }
    EXPECT_EQ(Mutes(), 0u);
    clock.Advance(1000);
    g_windowMgr.m_lastChatText = a;
    fresh.SendMsg(6);
    EXPECT_EQ(Mutes(), 1u);
    EXPECT_EQ(sent.size(), 6u) << "the muted line is still said";

    // Server type 3 never mutes.
    CGameMode unchecked;
    sent.clear();
    g_serverType = 3;
    for (int i = 0; i < 11; ++i)
    {
        g_windowMgr.m_lastChatText = "t" + std::to_string(i);
        unchecked.SendMsg(6);
    }
    EXPECT_EQ(Mutes(), 0u);
}

TEST_F(ChatPipelineTest, LongLinesTooFastGetTheWarningOnceTheHistoryIsFull)
{
    // The history fills slot by slot and then keeps a gap that leaves after twenty lines;
    // while the gap is in it no warning comes. Lines 1.5 s apart are too fast (under 30 s
    // for ten) without reaching the 10 s mute.
    std::vector<int> warned;
    for (int i = 1; i <= 21; ++i)
    {
        clock.Advance(1500);
        const size_t before = Lines().size();
        Say(6, "a long enough line, number " + std::to_string(100 + i));
        if (Lines().size() > before)
            warned.push_back(i);
    }
    EXPECT_EQ(warned, (std::vector<int>{10, 21}));
    EXPECT_EQ(Lines().back(), "TOO FAST CHATTING!");
    EXPECT_EQ(RecordingChatWnd::s_lines.back().second, 0x6E96FFu);
    EXPECT_EQ(Mutes(), 2u);

    // Short lines at the same pace are not warned about.
    CGameMode fresh;
    RecordingChatWnd::s_lines.clear();
    for (int i = 1; i <= 21; ++i)
    {
        clock.Advance(1500);
        g_windowMgr.m_lastChatText = "w" + std::to_string(i);
        fresh.SendMsg(6);
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ChatPipelineTest, TheChantOfASuperNoviceIsAskedForUntilTheLevelCap)
{
    g_sessionMgr.m_jobId = 23;
    ScopedRestore<int> cap{g_sessionMgr.m_superNoviceLevelCap, 50};
    auto chant = [&] {
        for (int i = 0; i < 20; ++i)
        {
            clock.Advance(31000);
            Say(6, "filler " + std::to_string(i));
        }
        for (const char* line : {"m790", "between", "m793", "last"})
        {
            clock.Advance(31000);
            Say(6, line);
        }
    };
    g_sessionMgr.m_baseLevel = 49;
    chant();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Bytes{0xED, 0x01}), 1);
    EXPECT_TRUE(Lines().empty());

    sent.clear();
    g_sessionMgr.m_baseLevel = 50;
    chant();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Bytes{0xED, 0x01}), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"m2015"});

    // Another job says the same lines for nothing.
    sent.clear();
    g_sessionMgr.m_jobId = 1;
    chant();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Bytes{0xED, 0x01}), 0);
}

TEST_F(ChatPipelineTest, AWhisperCarriesTheTargetInItsNameFieldAndNeverGoesToOneself)
{
    std::string target, recorded;
    ScopedRestore<std::function<void(const std::string&, const std::string&)>> hook{
        g_gameModeHooks.recordWhisperEvent, [&](const std::string& t, const std::string& l) {
            target = t;
            recorded = l;
        }};
    const char name[] = "Brannock";
    Say(11, "psst", reinterpret_cast<intptr_t>(name));
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = {0x96, 0x00, 33, 0};
    expected.insert(expected.end(), name, name + 8);
    expected.resize(28, 0);
    for (char c : std::string("psst"))
        expected.push_back(static_cast<uint8_t>(c));
    expected.push_back(0);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(target, "Brannock");
    EXPECT_EQ(recorded, "psst");

    sent.clear();
    Say(11, "to me", reinterpret_cast<intptr_t>("Tamsin"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(g_windowMgr.m_lastChatText.empty());

    // The typed part is cut to 334 bytes; with the charset tag a full line reaches 336
    // bytes and is dropped.
    Say(11, std::string(400, 'w'), reinterpret_cast<intptr_t>(name));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 28u + 334 + 1);
    CLanguage language;
    ScopedRestore<CLanguage*> installed{g_language, &language};
    ScopedRestore<bool> multi{g_multiLanguage, true};
    sent.clear();
    Say(11, std::string(400, 'v'), reinterpret_cast<intptr_t>(name));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(g_windowMgr.m_lastChatText.empty());
}

TEST_F(ChatPipelineTest, RepeatedWhispersAreRefusedExceptWhileAway)
{
    const char name[] = "Brannock";
    for (int i = 0; i < 3; ++i)
        Say(11, "again", reinterpret_cast<intptr_t>(name));
    EXPECT_EQ(sent.size(), 2u);
    g_sessionMgr.m_autoMessage = 1;
    Say(11, "again", reinterpret_cast<intptr_t>(name));
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(ChatPipelineTest, EmotionsWaitForTheLockAndTheInterval)
{
    const Bytes smile = {0xBF, 0x00, 5};
    mode.SendMsg(31, 93);
    EXPECT_TRUE(sent.empty());
    mode.SendMsg(31, 5);
    EXPECT_EQ(sent, std::vector<Bytes>{smile});
    clock.Advance(3000);
    mode.SendMsg(31, 5);
    EXPECT_EQ(sent.size(), 1u) << "locked until the actor has shown it";
    mode.SendMsg(33);
    mode.SendMsg(31, 5);
    EXPECT_EQ(sent.size(), 2u);
    mode.SendMsg(33);
    clock.Advance(2500);
    mode.SendMsg(31, 5);
    EXPECT_EQ(sent.size(), 2u) << "2,500 ms are not enough";
    clock.Advance(1);
    mode.SendMsg(31, 5);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(ChatPipelineTest, APerformanceLineIsARandomLineOfItsFile)
{
    std::string file;
    for (int i = 1; i <= 117; ++i)
        file += "\tjoke\n" + std::to_string(i) + "\r";
    ASSERT_TRUE(data.Write("data\\BA_frostjoke.txt", file));
    g_serviceType = 1; // no scrambling
    platform::Random::Seed(77);
    const int wanted = platform::Random::Next() % 117 + 1;
    platform::Random::Seed(77);
    mode.SendMsg(165, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ChatPacketBytes(0x00F3, "Tamsin : joke" + std::to_string(wanted), true));

    sent.clear();
    mode.SendMsg(165, 0); // no scream file
    mode.SendMsg(165, 2);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatPipelineTest, NameLookUpResultsShowOnlyWithStatusNotices)
{
    WriteMessages({{485, "%s is here"}, {486, "no %s"}});
    ScopedRestore<uint8_t> notices{g_sessionMgr.m_noticeToggle, 0};
    const char name[] = "Wren";
    mode.SendMsg(CGameMode::MSG_SHOW_NAME_QUERY_RESULT, reinterpret_cast<intptr_t>(name), 1);
    EXPECT_TRUE(Lines().empty());
    g_sessionMgr.m_noticeToggle = 1;
    for (int b : {1, 0, 2})
        mode.SendMsg(CGameMode::MSG_SHOW_NAME_QUERY_RESULT, reinterpret_cast<intptr_t>(name), b);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Wren is here", "no Wren"}));
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0xFFFF00u);
}
