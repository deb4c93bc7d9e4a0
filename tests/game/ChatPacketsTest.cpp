#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CWhisperBlockMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/ChatPacketCases.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/ScopedDataFolder.h"
#include "tests/game/ChatSilence.h"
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

// A chat line as the chat window got it: which list (message 37 or 115), the text,
// colour, chat kind and partner name.
struct ChatPacketsLine
{
    int list;
    std::string text;
    uint32_t colour;
    int kind;
    std::string partner;
};

class ChatPacketsChatWnd : public UIWindow
{
public:
    inline static std::vector<ChatPacketsLine> s_lines;

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if ((msg == 37 || msg == 115) && a)
            s_lines.push_back({msg, reinterpret_cast<const char*>(a), static_cast<uint32_t>(b), static_cast<int>(c),
                               d ? reinterpret_cast<const char*>(d) : ""});
        return 0;
    }
};

// The map server's chat traffic reaching a game mode off any map; the player is "Tamsin"
// and message strings read "m<id>".
class ChatPackets : public ::testing::Test
{
protected:
    inline static const std::map<int, std::string> kOwnTexts = {
        {387, "%s rated"}, {1224, "%s %d %d"}, {1930, "%s/%s/%s"}, {3000, "x%sy%%sz"}, {3001, "%s%s%s%s"}, {3002, "%d and %s"}};
    void SetUp() override
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
        {
            const auto own = kOwnTexts.find(id);
            texts += (own != kOwnTexts.end() ? own->second : "m" + std::to_string(id)) + "#";
        }
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
        {
            ScopedRestore<int> loading{g_serviceType, 1};
            LoadMsgStringTable();
        }
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new ChatPacketsChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        ChatPacketsChatWnd::s_lines.clear();
        CChatCommandExecutor::s_packetSink = [this](const Bytes& packet) { sent.push_back(packet); };
        g_sessionMgr.SetCharName("Tamsin");
        g_sessionMgr.ClearFriends();
        CWhisperBlockMgr::Instance().Clear();
        g_gameModeHooks.showAnnouncement = [this](UIWindow* balloon, const SAnnouncement& a) {
            announced.push_back(a);
            if (!balloon)
                balloon = &balloons[made++ % 2];
            shownIn.push_back(balloon);
            return balloon;
        };
    }
    void TearDown() override
    {
        for (const char* name : {"Stranger", "Brannock", "Tamsin"})
            g_windowMgr.ForgetWhisperWindow(name);
        while (g_windowMgr.DeleteWindow(WID_WHISPER))
        {
        }
        g_gameModeHooks.showAnnouncement = nullptr;
        CChatCommandExecutor::s_packetSink = nullptr;
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        g_sessionMgr.ClearFriends();
        CWhisperBlockMgr::Instance().Clear();
        LoadMsgStringTable();
    }

    void Receive(const Bytes& packet) { CPacketDispatch::Instance().Dispatch(mode, PacketReader(packet)); }
    static Bytes Whisper(const std::string& name, const std::string& text, bool notice)
    {
        return PacketWriter(0x0097).LengthField().Text(name, 24).U32(notice ? 1 : 0).Text(text, text.size()).Done();
    }
    static Bytes Whisper2(int id, const std::string& name, const std::string& text, bool notice)
    {
        return PacketWriter(0x09DE).LengthField().U32(static_cast<uint32_t>(id)).Text(name, 24).U8(notice).Text(text,
                                                                                                       text.size()).Done();
    }
    static Bytes Broadcast(const std::string& text)
    {
        return PacketWriter(0x009A).LengthField().Text(text, text.size() + 1).Done();
    }
    std::vector<std::string> Texts(int list = 37) const
    {
        std::vector<std::string> out;
        for (const auto& line : ChatPacketsChatWnd::s_lines)
            if (line.list == list)
                out.push_back(line.text);
        return out;
    }
    static std::string Code(int id)
    {
        std::string code;
        CSessionMgr::MakeDisplayCode(&code, id);
        return code;
    }

    ScopedDataFolder data;
    CGameMode mode;
    std::vector<Bytes> sent;
    std::vector<SAnnouncement> announced;
    std::vector<UIWindow*> shownIn;
    UIWindow balloons[2];
    int made = 0;
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<int> away{g_sessionMgr.m_autoMessage, 0};
    ScopedRestore<std::string> awayText{g_sessionMgr.m_autoMessageText, ""};
    ScopedRestore<int8_t> silent{g_sessionMgr.m_silentAckCount, 0};
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
};

} // namespace

TEST_F(ChatPackets, WhispersAreLabelledByWhoSentThem)
{
    PARTY_MEMBER pal;
    pal.charId = 9;
    pal.name = "Corvelle";
    g_sessionMgr.AddFriend(pal);
    struct Case
    {
        int id;
        const char* name;
        bool notice;
        std::string line;
    };
    const Case cases[] = {
        {0, "Corvelle", false, "[ Friend Corvelle ] : hi"},
        {5, "Corvelle", true, "[ Friend Corvelle (" + Code(5) + ") ] : hi"},
        {5, "Stranger", true, "[ Stranger (" + Code(5) + ") ] : hi"},
        {7, "Stranger", false, "( From Stranger [" + Code(7) + "] ) : hi"},
        {0, "Stranger", false, "( From Stranger ) : hi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhisperChatLine(c.id, c.name, "hi", c.notice), c.line);
}

TEST_F(ChatPackets, AWhisperGoesToItsWindowAndANoticeWhisperAlsoToTheBanner)
{
    Receive(Whisper2(5, "Stranger", "over here", true));
    UIWindow* window = g_windowMgr.GetWhisperWindow("Stranger");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].text, "[ Stranger ] : over here");
    EXPECT_EQ(shownIn[0], mode.m_noticeBalloon);

    // The player's own name shows nothing.
    Receive(Whisper("Tamsin", "echo", false));
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
}

TEST_F(ChatPackets, ABannerShowsTheItemsOfItsItemLinksByName)
{
    ScopedRestore<std::function<std::string(const std::string&)>> names{
        g_uiManagerHooks.expandItemLinks, [](const std::string& text) {
            const size_t open = text.find("<ITEML>"), close = text.find("</ITEML>");
            return text.substr(0, open) + "[Ironwood Staff]" + text.substr(close + 8);
        }};
    Receive(Whisper("Stranger", "sell <ITEML>0a1b2c</ITEML> cheap", true));
    Receive(Whisper("Stranger", "no link here", true));
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].text, "[ Stranger ] : sell [Ironwood Staff] cheap");
    EXPECT_EQ(announced[1].text, "[ Stranger ] : no link here");
}

TEST_F(ChatPackets, AnAwayPlayerAnswersOnceAndItsOwnAnswerIsNotShown)
{
    g_sessionMgr.m_autoMessage = 1;
    g_sessionMgr.m_autoMessageText = " back soon";
    Receive(Whisper("Brannock", "are you there", false));
    ASSERT_EQ(sent.size(), 1u);
    const std::string answer = "m941 back soon";
    EXPECT_EQ(sent[0], PacketWriter(0x0096).LengthField().Text("Brannock", 24).Text(answer, answer.size() + 1).Done());
    EXPECT_EQ(g_sessionMgr.m_silentAckCount, 1) << "its acknowledgement is counted down, not shown";

    // Another client's away answer is not answered.
    sent.clear();
    Receive(Whisper("Brannock", "m941 away too", false));
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatPackets, WhisperAcknowledgementsNameTheTarget)
{
    g_windowMgr.m_lastChatText = "see you";
    mode.SendMsg(11, reinterpret_cast<intptr_t>("Brannock"));
    struct Case
    {
        int result;
        std::string line;
    };
    const Case cases[] = {
        {1, "(Brannock)m148"},
        {2, "(Brannock)m149"},
        {3, "(Brannock)m150"},
        {9, "(Brannock)m148"},
    };
    for (const Case& c : cases)
    {
        ChatPacketsChatWnd::s_lines.clear();
        Receive(PacketWriter(0x09DF).U8(static_cast<uint32_t>(c.result)).U32(3).Done());
        ASSERT_EQ(Texts(), std::vector<std::string>{c.line}) << c.result;
    }
    // Result 1 is counted down while answers of the client's own are acknowledged.
    g_sessionMgr.m_silentAckCount = 2;
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x09DF).U8(1).U32(3).Done());
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
    EXPECT_EQ(g_sessionMgr.m_silentAckCount, 1);

    // A delivered whisper goes to the target's whisper window as the player's own line.
    Receive(PacketWriter(0x09DF).U8(0).U32(3).Done());
    EXPECT_NE(g_windowMgr.GetWhisperWindow("Brannock"), nullptr);
}

// In a playback the whisper the player sent comes back as a recorded event: the
// acknowledgement that follows in the recording names its partner.
TEST_F(ChatPackets, APlaybacksWhisperAcknowledgementNamesTheRecordedPartner)
{
    ScopedRestore<int> playing{g_replayPlaying, 1};
    Bytes event(254, 0);
    event[0] = 0xAE, event[1] = 0x08, event[2] = 906 & 0xFF, event[3] = 906 >> 8, event[4] = 254;
    const std::string partner = "Brannock", line = "psst";
    std::copy(partner.begin(), partner.end(), event.begin() + 6);
    std::copy(line.begin(), line.end(), event.begin() + 31);
    mode.ReplayUIEvent(PacketReader(event));
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x09DF).U8(2).U32(3).Done());
    EXPECT_EQ(Texts(), std::vector<std::string>{"(Brannock)m149"});
}

TEST_F(ChatPackets, BroadcastPrefixesChooseTextColourAndBalloon)
{
    struct Case
    {
        std::string text;
        std::string shown;
        uint32_t colour;
        int kind;
        bool broadcastBalloon;
        bool bothLists;
    };
    const std::string megaphone = "micc" + std::string("Herald") + std::string(18, '\0') + "00ff00" + "megaphone news";
    const Case cases[] = {
        {"TOOLff0000tool text", "tool text", 0x0000FF, 22, false, true},
        {"bluebig news", "big news", 0xFFFF00, 22, false, true},
        {"\xBA\xED\xB7\xE7" "blue word", "blue word", 0xFFFF00, 22, false, true},
        {megaphone, "megaphone news", 0x00FF00, 0, true, true},
        {"ssssserver line", "server line", 0xFFFF, 13, true, false},
        {"Herald#3: the gates open", "Herald: the gates open", 0xFFFF, 22, true, true},
        {"#whole text", "#whole text", 0xFFFF, 22, false, true},
        // A form too short for its fields shows as a plain text.
        {"toolff", "toolff", 0xFFFF, 22, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        ChatPacketsChatWnd::s_lines.clear();
        announced.clear();
        shownIn.clear();
        Receive(Broadcast(c.text));
        ASSERT_EQ(Texts(37), std::vector<std::string>{c.shown});
        EXPECT_EQ(Texts(115).size(), c.bothLists ? 1u : 0u);
        EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].colour, c.colour);
        EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].kind, c.kind);
        ASSERT_FALSE(shownIn.empty());
        EXPECT_EQ(shownIn[0], c.broadcastBalloon ? mode.m_broadcastBalloon : mode.m_noticeBalloon);
        EXPECT_EQ(announced[0].text, c.shown);
        EXPECT_EQ(announced[0].colour, c.colour);
    }
    EXPECT_EQ(ChatPacketsChatWnd::s_lines.size(), 2u);

    // A megaphone from a blocked sender shows nothing.
    CWhisperBlockMgr::Instance().Add("Herald");
    ChatPacketsChatWnd::s_lines.clear();
    Receive(Broadcast(megaphone));
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
}

TEST_F(ChatPackets, BroadcastBalloonsShowItemLinksAsNamesWhileTheChatKeepsTheCode)
{
    ScopedRestore<std::function<std::string(const std::string&)>> links{
        g_uiManagerHooks.expandItemLinks, [](const std::string& text) {
            std::string out = text;
            const size_t at = out.find("<ITEML>501</ITEML>");
            if (at != std::string::npos)
                out.replace(at, 18, "[Red Draught]");
            return out;
        }};
    Receive(Broadcast("bluesale: <ITEML>501</ITEML>"));
    Receive(PacketWriter(0x01C3).LengthField().U8(0x12).U8(0x34).U8(0x56).Zero(3).U16(14).Zero(4)
                .Text("gift <ITEML>501</ITEML>", 24).Done());
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].text, "sale: [Red Draught]");
    EXPECT_EQ(announced[1].text, "gift [Red Draught]");
    EXPECT_EQ(announced[1].colour, 0x123456u);
    EXPECT_EQ(announced[1].fontSize, 14);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"sale: <ITEML>501</ITEML>", "gift <ITEML>501</ITEML>"}));
}

TEST_F(ChatPackets, TheBroadcastBalloonSitsUnderTheNoticeBalloon)
{
    Receive(Broadcast("Herald#1: first"));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].above, nullptr) << "no notice balloon yet";
    Receive(Broadcast("plain notice"));
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(shownIn[1], mode.m_noticeBalloon);
    EXPECT_EQ(shownIn[2], mode.m_broadcastBalloon);
    EXPECT_EQ(announced[2].above, mode.m_noticeBalloon);
    EXPECT_TRUE(announced[2].text.empty()) << "only moved";
}

TEST_F(ChatPackets, TheOwnChatEchoKeepsToItsLengthRules)
{
    for (size_t n : {size_t{361}, size_t{362}, size_t{0}})
    {
        ChatPacketsChatWnd::s_lines.clear();
        Receive(PacketWriter(0x008E).LengthField().Text(std::string(n, 'e'), n).Done());
        EXPECT_EQ(ChatPacketsChatWnd::s_lines.size(), n == 361 ? 1u : 0u) << n;
    }
}

TEST_F(ChatPackets, NoticesAndBoardsWriteTheirLines)
{
    // Boss notice of kind 3: one with a count of 0 and 1 has its own text.
    Bytes boss = PacketWriter(0x0293).U8(3).U32(10).U32(20).U16(0).U16(1).Zero(4).Text("Grimjaw", 51).Done();
    Receive(boss);
    boss[13] = 2;
    Receive(boss);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"m1261", "Grimjaw 0 2"}));
    EXPECT_EQ(mode.m_bossX, -1);
    boss[2] = 1;
    Receive(boss);
    EXPECT_EQ(mode.m_bossX, 10);
    EXPECT_EQ(mode.m_bossY, 20);

    // An unknown ranking board: rows of '=' and the chat window's own colour.
    ChatPacketsChatWnd::s_lines.clear();
    PacketWriter ranking(0x097D);
    ranking.U16(7);
    for (int i = 0; i < 10; ++i)
        ranking.Text("R" + std::to_string(i), 24);
    for (int i = 0; i < 10; ++i)
        ranking.U32(static_cast<uint32_t>(100 - i));
    ranking.U32(42);
    Receive(ranking.Done());
    const std::vector<std::string> lines = Texts();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "===========================================");
    EXPECT_EQ(lines[1], "[  1 ] R0                  :   100 POINT");
    EXPECT_EQ(lines[12], "MY POINT    :    42 POINT ");
    for (const auto& line : ChatPacketsChatWnd::s_lines)
        EXPECT_EQ(line.colour, 0xFFFFFFu) << "colour 0 is the window's white";
}

TEST_F(ChatPackets, ResultPacketsShowTheirLines)
{
    struct Case
    {
        Bytes packet;
        std::vector<std::string> lines;
        uint32_t colour;
    };
    const Case cases[] = {
        {PacketWriter(0x011E).U8(0).Done(), {"m217"}, 0xFFFF00},
        {PacketWriter(0x011E).U8(3).Done(), {"m2535"}, 0x0000FF},
        {PacketWriter(0x011E).U8(4).Done(), {}, 0},
        {PacketWriter(0x0189).U16(2).Done(), {"m1334"}, 0xFFFF00},
        {PacketWriter(0x014A).U32(4).Done(), {"m833"}, 0x00FFFF},
        {PacketWriter(0x014A).U32(1).Done(), {}, 0},
        {PacketWriter(0x0216).U32(2).Done(), {"m916"}, 0x9B9BFF},
        {PacketWriter(0x00CD).U8(1).Done(), {"m151"}, 0x0032FF},
        {PacketWriter(0x00D2).U8(1).U8(1).Done(), {"m3430"}, 0x00FFFF},
        {PacketWriter(0x00D2).U8(2).U8(0).Done(), {}, 0},
        {PacketWriter(0x00D4).LengthField().Done(), {"m3395"}, 0xFFFF00},
        {PacketWriter(0x00D4).LengthField().Text("Quill", 24).Text("Ash", 24).Done(), {"m3396", "Quill", "Ash"},
         0xFFFF00},
        {PacketWriter(0x0ADB).LengthField().U32(0x123456).Text("tinted", 6).Done(), {"tinted"}, 0x123456},
        {PacketWriter(0x0B55).LengthField().Text("server says", 11).Done(), {"server says"}, 0x00FFFF},
    };
    for (const Case& c : cases)
    {
        ChatPacketsChatWnd::s_lines.clear();
        Receive(c.packet);
        ASSERT_EQ(Texts(), c.lines) << std::hex << c.packet[1] * 256 + c.packet[0];
        if (!c.lines.empty())
        {
            EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].colour, c.colour) << c.lines[0];
        }
    }
    // The memo results go to both lists.
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x011E).U8(1).Done());
    EXPECT_EQ(Texts(115), std::vector<std::string>{"m214"});
}

TEST_F(ChatPackets, MannerJoinedMemberAndSkillNoticesShowTheirLinesOnTheirChannels)
{
    ChatSilence silence;
    ScopedRestore<SkillActionHooks> skills{g_skillActionHooks, SkillActionHooks()};
    g_skillActionHooks.skillName = [](int skillId) { return skillId == 28 ? std::string("Mend") : std::string(); };
    const std::string job = g_sessionMgr.GetJobName(0, -1) ? g_sessionMgr.GetJobName(0, -1) : "";
    struct Case
    {
        Bytes packet;
        std::string text; // empty: no line
        uint32_t colour;
        int kind;
    };
    const Case cases[] = {
        {PacketWriter(0x014B).U8(0).Text("Quill", 24).Done(), "Quill rated", 0xFFFF00, 0},
        {PacketWriter(0x014B).U8(1).Text("Quill", 24).Done(), "", 0, 0},
        {PacketWriter(0x07DD).Text("Ash", 24).U32(0).U32(30).Zero(20).Done(), "30/Ash/" + job, 0xFFFF00, 1},
        {PacketWriter(0x07E6).U16(28).U32(1500).Done(), "[Mend] m1500", 0xFFCDCD, 10},
    };
    for (const Case& c : cases)
    {
        ChatPacketsChatWnd::s_lines.clear();
        Receive(c.packet);
        SCOPED_TRACE(c.text);
        if (c.text.empty())
        {
            EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
            continue;
        }
        ASSERT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].colour, c.colour);
        EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].kind, c.kind);
    }
    // A joined member is not announced while the player hides other players' lines.
    ChatSilence::Set(0, 1);
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x07DD).Text("Ash", 24).U32(0).U32(30).Zero(20).Done());
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
}

TEST_F(ChatPackets, WarpMemoResultThreeReleasesThePendingItemUse)
{
    // Only result 3 answers the item use that asked for the memo; the others leave a
    // pending use waiting for its own answer.
    const struct
    {
        uint16_t result;
        int pendingAfter;
        const char* line;
    } cases[] = {{0, 1, "m500"}, {2, 1, "m1334"}, {3, 0, "m1335"}};
    for (const auto& c : cases)
    {
        ChatPacketsChatWnd::s_lines.clear();
        mode.m_items.itemUsePending = 1;
        Receive(PacketWriter(0x0189).U16(c.result).Done());
        EXPECT_EQ(mode.m_items.itemUsePending, c.pendingAfter) << c.result;
        EXPECT_EQ(Texts(), std::vector<std::string>{c.line});
        EXPECT_EQ(Texts(115), std::vector<std::string>{c.line});
    }
}

TEST_F(ChatPackets, GuildAndBattlefieldChatKeepToTheirLengthsAndTheHidingSwitches)
{
    auto guild = [](const std::string& text) { return PacketWriter(0x017F).LengthField().Text(text, text.size()).Done(); };
    auto field = [](size_t n) {
        return PacketWriter(0x02DC).LengthField().U32(4).Text("Someone", 24).Text(std::string(n, 'b'), n).Done();
    };
    ChatSilence silence;
    Receive(guild("to the guild"));
    Receive(field(256));
    Receive(field(257));
    Receive(guild(std::string(362, 'g')));
    ASSERT_EQ(ChatPacketsChatWnd::s_lines.size(), 2u);
    EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].text, "to the guild");
    EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].colour, 0xB4FFB4u);
    EXPECT_EQ(ChatPacketsChatWnd::s_lines[1].text, std::string(256, 'b'));

    ChatPacketsChatWnd::s_lines.clear();
    ChatSilence::Set(1, 1);
    Receive(guild("hidden"));
    Receive(field(5));
    EXPECT_TRUE(ChatPacketsChatWnd::s_lines.empty());
}

TEST_F(ChatPackets, FormattedMessagesFillOnlyTheirTextPlacesFromThePacket)
{
    auto format = [](int id, const std::string& args) {
        return PacketWriter(0x02C2).LengthField().U16(static_cast<uint32_t>(id)).Text(args, args.size()).Done();
    };
    Receive(format(3000, std::string("one\0two\0", 8)));
    Receive(format(3001, std::string("a\0b\0c\0d\0", 8)));
    Receive(format(3002, std::string("only", 4))); // the text ends with the packet
    Receive(format(5000, ""));                     // an id past the table
    EXPECT_EQ(Texts(), (std::vector<std::string>{"xoney%twoz", "%d and only", "NO MSG : 5000"}));

    // The red message ids stay red whatever colour the packet gives.
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x09CD).U16(1879).U32(0x00FF00).Done());
    Receive(PacketWriter(0x09CD).U16(40).U32(0x00FF00).Done());
    ASSERT_EQ(Texts(), (std::vector<std::string>{"m1879", "m40"}));
    EXPECT_EQ(ChatPacketsChatWnd::s_lines[0].colour, 0x0000FFu);
    EXPECT_EQ(Texts(115).size(), 2u);
    EXPECT_EQ(ChatPacketsChatWnd::s_lines.back().colour, 0x00FF00u);

    // The hunting list shows at most 5,000 bytes between its rules.
    ChatPacketsChatWnd::s_lines.clear();
    Receive(PacketWriter(0x027A).LengthField().Text(std::string(5996, 'h'), 5996).Done());
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[1].size(), 5000u);
}
