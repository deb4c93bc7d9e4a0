#include "actor/CPlayer.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CClanInfo.h"
#include "foundation/shell/AppGlobals.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/handlers/AnnouncementPackets.h"
#include "game/handlers/ChatNoticePackets.h"
#include "game/handlers/ClockSoundPackets.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/handlers/ResultNoticePackets.h"
#include "game/handlers/WindowControlPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedSessionScript.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/WindowChatSessionHost.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

// A window that notes every message it gets: its id, the message and the first three
// values; a text in the first value for the messages that carry one.
class WindowNoticeRecordingWnd : public UIWindow
{
public:
    struct Note
    {
        int window;
        int msg;
        intptr_t a, b, c;
        std::string text;
    };
    inline static std::vector<Note> s_notes;

    explicit WindowNoticeRecordingWnd(int id) : m_windowId(id) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t) override
    {
        // Only the messages the packets send; the window manager's own (34 with the layout
        // record as a window is made) are left out.
        static const std::set<int> kPacketMessages = {6,  23, 25, 26, 27,  28,  31,  46,  59,
                                                      60, 64, 75, 106, 120, 143, 154, 164};
        if (!kPacketMessages.count(msg) && !(m_windowId == 308 && msg == 34))
            return 0;
        const bool carriesText = msg == 26 || msg == 27 || msg == 46 || msg == 154 || (m_windowId == 308 && msg == 34);
        s_notes.push_back({m_windowId, msg, a, b, c, carriesText && a ? reinterpret_cast<const char*>(a) : ""});
        return 0;
    }

private:
    int m_windowId;
};

// Sounds as the skill effect host is asked to play them.
class WindowNoticeSoundHost : public CSkillEffectHost
{
public:
    std::vector<std::pair<std::string, Vec3f>> played;
    void PlayWave(const char* name, const Vec3f& at, int, int, float, int) override { played.emplace_back(name, at); }
};

// A game mode on a small map, with message strings of their own, recording windows for
// the ids the packets address and a recorded sound host.
class WindowNoticePackets : public testing::Test
{
protected:
    static constexpr int kWindows[] = {8,   10,  11,  16,  25,  28,  36,  39,  60,  95,  99,  262, 281, 285,
                                       288, 305, 307, 308, 315, 318, 321, 328, 338, 340, 343, 351};
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        for (int id : kWindows)
            g_windowMgr.DeleteWindow(id);
        for (int id : kWindows)
            UIWindowFactory::Register(id, [id](const UIWindowIdRow&) { return new WindowNoticeRecordingWnd(id); });
        WindowNoticeRecordingWnd::s_notes.clear();
        g_windowSession = WindowSessionValues();
        g_sessionMgr.SetSkillEffectHost(&sounds);
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_sessionMgr.SetSkillEffectHost(nullptr);
        for (int id : kWindows)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
        g_windowSession = WindowSessionValues();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static Lines TakeLines() { return NumberedMsgStrings::TakeLines(); }
    WindowChatSessionHost sessionHost;
    // The four configuration settings where they are read: 0 and 1 in the window values,
    // 2 and 3 as the pet's and the homunculus's auto-feeding switches.
    static std::array<int, 4> ConfigSettings()
    {
        return {g_windowSession.configSettings[0], g_windowSession.configSettings[1], g_sessionMgr.m_petAutoFeed,
                g_sessionMgr.m_homunAutoFeed};
    }
    // The notes of one window, taken.
    static std::vector<WindowNoticeRecordingWnd::Note> Notes(int window)
    {
        std::vector<WindowNoticeRecordingWnd::Note> out;
        for (const auto& n : WindowNoticeRecordingWnd::s_notes)
            if (n.window == window)
                out.push_back(n);
        return out;
    }
    static std::vector<std::string> NoteTexts(int window)
    {
        std::vector<std::string> out;
        for (const auto& n : Notes(window))
            out.push_back(n.text);
        return out;
    }

    testsupport::ManualClock clock{100000};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data,
                             {{1628, " %s|%s|%s"},
                              {373, " %s:%s " + std::string(150, '=')},
                              {1868, " %s|%s"},
                              {3220, " %s"},
                              {3271, " %s|%s|%s"},
                              {3718, " %s|%s|%s"},
                              {3561, " %s|%s|%s"},
                              {3632, " %s|%s|%s|%s|%s"},
                              {3421, " %.1f@%s+%.2f"},
                              {3864, " %s"},
                              {4001, " says %s!"},
                              {4002, " %d and %s"},
                              {4003, " %s and %s"},
                              {4004, " 100%% %s"},
                              {4005, "%s"}}};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<uint8_t> petAutoFeed{g_sessionMgr.m_petAutoFeed, 0};
    ScopedRestore<uint8_t> homunAutoFeed{g_sessionMgr.m_homunAutoFeed, 0};
    WindowNoticeSoundHost sounds;
};

std::vector<uint8_t> Broadcast(size_t totalLength)
{
    const std::string text(totalLength - 29, 'n');
    return PacketWriter(0x098E).LengthField().Zero(24).Text(text, text.size() + 1).Done();
}

} // namespace

TEST_F(WindowNoticePackets, ABroadcastFillingItsBufferIsShownAndALongerOneDropped)
{
    Run(Broadcast(248));
    const Lines shown = TakeLines();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::string(219, 'n'));
    Run(Broadcast(249));
    EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(WindowNoticePackets, NoTalkMessagesTwoHidesBroadcastsAndFadedPlayersDoNot)
{
    ScopedRestore<int> hidden{g_chatSilence[1], 0};
    ScopedRestore<uint8_t> faded{g_sessionMgr.m_noticeToggle, 1};
    // The other players drawn faded: the broadcast still shows.
    Run(Broadcast(100));
    EXPECT_EQ(TakeLines().size(), 1u);
    // "/notalkmsg2" switches 146 on: broadcasts are hidden until it is switched off.
    CCmdSwitchTable::Instance().Flip(146);
    Run(Broadcast(100));
    EXPECT_EQ(TakeLines(), Lines{});
    CCmdSwitchTable::Instance().Flip(146);
    Run(Broadcast(100));
    EXPECT_EQ(TakeLines().size(), 1u);
}

TEST_F(WindowNoticePackets, AServerChosenMessageIsFilledOnlyWhenItTakesExactlyOneText)
{
    const struct
    {
        int msg;
        Lines lines;
    } cases[] = {
        {4001, {"m4001 says Brannock!"}},
        {4002, {}},   // a number conversion would read an argument the packet lacks
        {4003, {}},   // two texts
        {4004, {"m4004 100% Brannock"}},
        {1, {}},      // no conversion at all
    };
    for (const auto& c : cases)
    {
        Run(PacketWriter(0x0A6F).LengthField().U16(static_cast<uint32_t>(c.msg)).U32(0x123456).Text("Brannock", 9).Done());
        EXPECT_EQ(TakeLines(), c.lines) << c.msg;
    }
    EXPECT_TRUE(TakesOneTextArgument("\xB0\xA1%s"));
    EXPECT_FALSE(TakesOneTextArgument("%s %n"));
}

TEST_F(WindowNoticePackets, AmountsOfThePlayerOnlyEndWithGainOrLoss)
{
    const auto amount = [](uint32_t actor, int64_t value, int kind, int flag) {
        return PacketWriter(0x0ACC).U32(actor).U32(static_cast<uint32_t>(value)).U32(static_cast<uint32_t>(value >> 32))
            .U16(static_cast<uint32_t>(kind)).U16(static_cast<uint32_t>(flag)).Done();
    };
    Run(amount(2000002, 50, 1, 0));
    Run(amount(2000001, 0, 1, 0));
    EXPECT_EQ(TakeLines(), Lines{});
    Run(amount(2000001, -5000000000LL, 1, 1));
    Run(amount(2000001, 7, 3, 0));
    EXPECT_EQ(TakeLines(), (Lines{"m3220 -5000000000m1616", "m1615"}));
}

TEST_F(WindowNoticePackets, ItemAnnouncementsShareOneBalloonAndNameTheGrade)
{
    std::vector<UIWindow*> balloons;
    UIWindow balloon;
    g_gameModeHooks.showAnnouncement = [&](UIWindow* given, const SAnnouncement& a) {
        balloons.push_back(given);
        EXPECT_EQ(a.colour, 0x0062B0FFu);
        return &balloon;
    };
    const auto graded = [](int grade) {
        return PacketWriter(0x0B5E).Text("Tamsin", 24).U32(1201).U16(static_cast<uint32_t>(grade)).U8(1).Done();
    };
    Run(graded(3));
    Run(graded(0));
    clock.Advance(500);
    Run(graded(8));
    const Lines lines = TakeLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("|B|"), std::string::npos);
    EXPECT_NE(lines[1].find("||"), std::string::npos);
    EXPECT_NE(lines[2].find("||"), std::string::npos);
    EXPECT_EQ(balloons, (std::vector<UIWindow*>{nullptr, &balloon, &balloon}));
    EXPECT_EQ(map.mode.m_noticeBalloonTime, 100500u);
}

TEST_F(WindowNoticePackets, ConfigurationSettingsAreStoredWithTheirLines)
{
    Run(PacketWriter(0x0ADC).U8(1).U8(0).U8(1).U8(0).Done());
    EXPECT_EQ(ConfigSettings(), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(TakeLines(), (Lines{"m1359", "m2978", "m2579", "m3283"}));
    Run(PacketWriter(0x0A95).U8(0).U8(1).Done());
    EXPECT_EQ(ConfigSettings(), (std::array<int, 4>{0, 1, 1, 0}));
    EXPECT_EQ(TakeLines(), (Lines{"m1358", "m2979"}));
}

TEST_F(WindowNoticePackets, OneConfigurationSettingByKindTakesItsOwnLine)
{
    const struct
    {
        std::vector<uint8_t> packet;
        std::array<int, 4> settings;
        Lines lines;
        bool equipmentShown; // the equipment window shows setting 0 again
    } cases[] = {
        {PacketWriter(0x02D9).U32(0).U32(0).Done(), {0, 0, 0, 0}, {"m1358"}, true},
        // Setting 0 keeps the value; any value but 0 takes the second line.
        {PacketWriter(0x02D9).U32(0).U32(7).Done(), {7, 0, 0, 0}, {"m1359"}, true},
        {PacketWriter(0x02D9).U32(1).U32(1).Done(), {0, 1, 0, 0}, {"m2979"}, false},
        {PacketWriter(0x02D9).U32(1).U32(2).Done(), {0, 2, 0, 0}, {"m2978"}, false},
        {PacketWriter(0x02D9).U32(2).U32(5).Done(), {0, 0, 1, 0}, {"m2579"}, false},
        {PacketWriter(0x02D9).U32(3).U32(static_cast<uint32_t>(-1)).Done(), {0, 0, 0, 0}, {"m3283"}, false},
        {PacketWriter(0x02D9).U32(4).U32(1).Done(), {0, 0, 0, 0}, {}, false},
        {PacketWriter(0x02DA).U8(1).Done(), {1, 0, 0, 0}, {"m1359"}, true},
    };
    g_windowMgr.MakeWindow(10);
    for (const auto& c : cases)
    {
        g_windowSession = WindowSessionValues();
        g_sessionMgr.m_petAutoFeed = 0;
        g_sessionMgr.m_homunAutoFeed = 0;
        WindowNoticeRecordingWnd::s_notes.clear();
        Run(c.packet);
        EXPECT_EQ(ConfigSettings(), c.settings);
        EXPECT_EQ(TakeLines(), c.lines);
        EXPECT_EQ(Notes(10).size(), c.equipmentShown ? 1u : 0u);
    }
}

TEST_F(WindowNoticePackets, AnObtainedItemIsAnnouncedByItsSourceAndBrokenLengthsAreRefused)
{
    std::vector<UIWindow*> given;
    UIWindow balloon;
    g_gameModeHooks.showAnnouncement = [&](UIWindow* in, const SAnnouncement& a)
    {
        given.push_back(in);
        EXPECT_EQ(a.colour, 0x0062B0FFu);
        EXPECT_EQ(a.above, nullptr);
        return &balloon;
    };
    // Kind, the item, the player's name with its length byte, then what the kind adds.
    const auto obtained =
        [](int kind, const std::string& player, size_t nameLength, const std::vector<uint8_t>& tail)
    {
        return PacketWriter(0x07FD)
            .LengthField()
            .U8(static_cast<uint32_t>(kind))
            .U32(501)
            .U8(static_cast<uint32_t>(nameLength))
            .Text(player, player.size())
            .Bytes(tail)
            .Done();
    };
    const std::string item = IdentifiedItemName(501), box = IdentifiedItemName(601);
    // A box: one byte not read, then the box's item id 601; a named source: its length
    // and its text.
    const std::vector<uint8_t> boxOnly = {0, 0x59, 0x02, 0, 0};
    const std::vector<uint8_t> sourceOnly = {5, 'C', 'r', 'a', 't', 'e'};
    const struct
    {
        std::vector<uint8_t> packet;
        Lines lines;
    } cases[] = {
        {obtained(2, "Tamsin", 6, {}), {"m1868 Tamsin|" + item}},
        {obtained(0, "Tamsin", 6, boxOnly), {"m1628 Tamsin|" + box + "|" + item}},
        {obtained(1, "Tamsin", 6, sourceOnly), {"m1628 Tamsin|Crate|" + item}},
        // Lengths past the packet's end, also those a signed byte would take as negative.
        {obtained(2, "Tamsin", 7, {}), {}},
        {obtained(2, "Tamsin", 0xFF, {}), {}},
        {obtained(1, "Tamsin", 6, {9, 'C', 'r'}), {}},
        {obtained(0, "Tamsin", 6, {0, 1, 2}), {}},
    };
    for (const auto& c : cases)
    {
        Run(c.packet);
        EXPECT_EQ(TakeLines(), c.lines);
    }
    EXPECT_EQ(given, (std::vector<UIWindow*>{nullptr, &balloon, &balloon}));
    EXPECT_EQ(map.mode.m_broadcastBalloon, &balloon);
    EXPECT_EQ(map.mode.m_broadcastBalloonTime, 100000u);
}

TEST_F(WindowNoticePackets, ShortResultsPrintTheirMessageOrNothing)
{
    Run(PacketWriter(0x0A57).U32(2).Done());
    Run(PacketWriter(0x0A57).U32(3).Done());
    Run(PacketWriter(0x0A60).U8(5).Done());
    Run(PacketWriter(0x0A60).U8(6).Done());
    Run(PacketWriter(0x08CE).Done());
    Run(PacketWriter(0x0B96).Text("Corwen", 24).Done());
    EXPECT_EQ(TakeLines(), (Lines{"m2879", "m4000", "m1950", "m3864 Corwen"}));
}

TEST_F(WindowNoticePackets, ResultTablesGiveTheirLinesInTheirColours)
{
    ScopedRestore<party_packets::SPartyState> party{party_packets::g_partyState, party_packets::SPartyState()};
    const struct
    {
        std::vector<uint8_t> packet;
        std::vector<std::pair<std::string, uint32_t>> lines;
    } cases[] = {
        {PacketWriter(0x0173).U8(2).Done(), {{"m396", 0xFFFF00}}},
        {PacketWriter(0x0173).U8(5).Done(), {{"m1717", 0x00FFFF}}},
        {PacketWriter(0x0173).U8(6).Done(), {}},
        {PacketWriter(0x0181).U8(3).Done(), {{"m1718", 0x0000FF}}},
        {PacketWriter(0x0169).U8(4).Done(), {{"m2090", 0x0000FF}}},
        {PacketWriter(0x0B2E).U16(2).Done(), {{"m3633", 0x0000FF}}},
        {PacketWriter(0x013B).U16(1).Done(), {{"m243", 0xFFFF64}}},
        {PacketWriter(0x0223).U32(2).U32(1201).Done(), {{"m913", 0xC8C8FF}}},
        {PacketWriter(0x0101).U32(1).Done(), {{"m291 - m292 : m288", 0x00FFFF}}},
        // The share line of option 2 is cut to the 127 bytes that fit its 128-byte line.
        {PacketWriter(0x0101).U32(2).Done(), {{("m373 m292:m288 " + std::string(150, '=')).substr(0, 127), 0x00FFFF}}},
        {PacketWriter(0x0101).U32(3).Done(), {}},
    };
    for (const auto& c : cases)
    {
        RecordingChatWnd::s_lines.clear();
        Run(c.packet);
        EXPECT_EQ(RecordingChatWnd::s_lines, c.lines) << std::hex << PacketReader(c.packet).U16(0);
    }
    const struct
    {
        int job;
        Lines lines;
    } jobs[] = {{25, {}}, {4222, {}}, {4013, {"m1040"}}, {24, {"m1175"}}, {1, {"m245"}}};
    for (const auto& j : jobs)
    {
        ScopedRestore<int> job{g_sessionMgr.m_jobId, j.job};
        Run(PacketWriter(0x013B).U16(3).Done());
        EXPECT_EQ(TakeLines(), j.lines) << j.job;
    }
    // The experience-share option is the first party rule, which the party settings window shows.
    EXPECT_EQ(party_packets::g_partyState.options[0], 3);
}

TEST_F(WindowNoticePackets, RatesCountOnlyTheLastBonusRecordOfKindTwo)
{
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Ashfall"};
    Run(PacketWriter(0x08CB).LengthField().U32(1500).U32(2000).U32(500).Done());
    Run(PacketWriter(0x097B).LengthField().U32(1000).U32(1000).U32(1000)
            .U8(2).U32(100).U32(200).U32(300)
            .U8(1).U32(9000).U32(9000).U32(9000)
            .U8(2).U32(250).U32(0).U32(50)
            .Done());
    const std::string rule(66, '=');
    EXPECT_EQ(TakeLines(), (Lines{rule, "m1933m3421 1.5@Ashfall+0.00", "m1934m3421 0.5@Ashfall+0.00",
                                  "m1935m3421 2.0@Ashfall+0.00", rule, rule, "m1933m3421 1.0@Ashfall+0.25",
                                  "m1934m3421 1.0@Ashfall+0.05", "m1935m3421 1.0@Ashfall+0.00", rule}));
}

TEST_F(WindowNoticePackets, TheCastleBoxShowsOnlyWithTheGuildWindowAndIllustrationsMustBePlainNames)
{
    Run(PacketWriter(0x0B2D).U8(3).U32(40).U32(70).Done());
    EXPECT_EQ(g_windowMgr.m_msgBoxWnd, nullptr);
    g_windowMgr.MakeWindow(60);
    Run(PacketWriter(0x0B2D).U8(3).U32(40).U32(70).Done());
    const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), "m3632 |70|100|40|100");

    Run(PacketWriter(0x01B3).Text("ravenhall_guard", 64).U8(255).Done());
    EXPECT_EQ(map.mode.m_illustrationId, -1);
    EXPECT_EQ(map.mode.m_illustrationName, "ravenhall_guard.bmp");
    for (const char* unsafe : {"..\\..\\savedata\\x", "c:x", "sub/x"})
    {
        Run(PacketWriter(0x0145).Text(unsafe, 16).U8(2).Done());
        EXPECT_EQ(map.mode.m_illustrationName, "ravenhall_guard.bmp") << unsafe;
    }
    Run(PacketWriter(0x0145).Text("warden", 16).U8(2).Done());
    EXPECT_EQ(map.mode.m_illustrationId, 2);
    EXPECT_EQ(map.mode.m_illustrationName, "warden.bmp");
}

TEST_F(WindowNoticePackets, ServerNavigationTakesItsFlagsFromTheDecimalDigits)
{
    const std::pair<int, int> digits[] = {{111, 7}, {101, 5}, {100, 1}, {11, 6}, {10, 2}, {1, 4}, {0, 0}};
    for (const auto& [d, flags] : digits)
    {
        Run(PacketWriter(0x08E2).U8(2).U8(static_cast<uint32_t>(d)).U8(9).Text("Ravenhall", 16).U16(10).U16(20)
                .U16(0xFFFF).Done());
        const CNavigationMgr& navigation = CNavigationMgr::Instance();
        EXPECT_EQ(navigation.Current().flags, flags) << d;
        EXPECT_EQ(navigation.Current().targetName, "Ravenhall");
        EXPECT_EQ(navigation.Current().coordinates[2], -1);
        EXPECT_FALSE(navigation.IsActive()) << "a map the navigation data does not hold starts no guide";
    }
}

TEST_F(WindowNoticePackets, TheTitleChangesOnlyOnSuccess)
{
    const ScopedSessionScript titles{"function GetTitleString(id) return 'Title ' .. id end"};
    ASSERT_TRUE(titles.Ran());
    g_windowMgr.MakeWindow(10);
    // The player's name card, as the name over the player shows it.
    map.mode.GetNameCards().SetNameInfo(g_sessionMgr.m_accountId, "Velna", "", "", "", "", "", 0);
    const auto shownTitle = [this] { return map.mode.GetNameCard(g_sessionMgr.m_accountId).title; };
    Run(PacketWriter(0x0A2F).U8(1).U32(1001).Done());
    EXPECT_EQ(g_windowSession.currentTitleId, 0);
    EXPECT_EQ(shownTitle(), "");
    EXPECT_TRUE(Notes(10).empty());
    Run(PacketWriter(0x0A2F).U8(0).U32(1001).Done());
    EXPECT_EQ(g_windowSession.currentTitleId, 1001);
    // The title shows with the player's name.
    EXPECT_EQ(shownTitle(), "Title 1001");
    ASSERT_EQ(Notes(10).size(), 1u);
    EXPECT_EQ(Notes(10)[0].msg, 60);
}

TEST_F(WindowNoticePackets, TheEquipmentNoticeTellsTheWindowOnceOrWithItsLineTwice)
{
    g_windowMgr.MakeWindow(10);
    const struct
    {
        int result;
        Lines lines;
        size_t told;
    } cases[] = {{0, {}, 1}, {1, {"m3956"}, 2}, {2, {"m3956"}, 2}, {3, {}, 1}, {255, {}, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result);
        WindowNoticeRecordingWnd::s_notes.clear();
        RecordingChatWnd::s_lines.clear();
        Run(PacketWriter(0x0BAE).U8(static_cast<uint32_t>(c.result)).Done());
        if (!c.lines.empty())
        {
            ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
            EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x0000FFu);
        }
        EXPECT_EQ(TakeLines(), c.lines);
        const auto notes = Notes(10);
        ASSERT_EQ(notes.size(), c.told);
        for (const auto& n : notes)
            EXPECT_EQ((std::vector<intptr_t>{n.msg, n.a}), (std::vector<intptr_t>{106, 570}));
    }
    // Without the window only the line remains.
    g_windowMgr.DeleteWindow(10);
    WindowNoticeRecordingWnd::s_notes.clear();
    Run(PacketWriter(0x0BAE).U8(1).Done());
    EXPECT_EQ(TakeLines(), (Lines{"m3956"}));
    EXPECT_TRUE(WindowNoticeRecordingWnd::s_notes.empty());
}

TEST_F(WindowNoticePackets, TheSecondCostumeWindowOpensOnTheServersWord)
{
    g_windowMgr.DeleteWindow(259);
    UIWindowFactory::Register(259, [](const UIWindowIdRow&) { return new WindowNoticeRecordingWnd(259); });
    EXPECT_EQ(g_windowMgr.GetWindow(259), nullptr);
    Run(PacketWriter(0x0A02).U16(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(259), nullptr);
    g_windowMgr.DeleteWindow(259);
    TestAccess<UIWindowFactory>::Remove(259);
}

TEST_F(WindowNoticePackets, ThePartnerNameIsCutAtItsField)
{
    Run(PacketWriter(0x01E6).Text(std::string(30, 'p'), 24).Done());
    EXPECT_EQ(g_windowSession.partnerName, std::string(24, 'p'));
}

TEST_F(WindowNoticePackets, RestartResetsNavigationAndKindOneGoesBackToTheLogin)
{
    CNavigationMgr::Instance().StartNavigation({});
    g_clanInfo.hasClan = 1;
    g_clanInfo.clanName = "Reedmark";
    ScopedRestore<int> start{g_loginStartState, 0};
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    g_modeMgr.Switch(CModeMgr::MODE_GAME, "cells.rsw");
    Run(PacketWriter(0x00B3).U8(0).Done());
    EXPECT_FALSE(CNavigationMgr::Instance().IsActive());
    EXPECT_EQ(g_clanInfo.hasClan, 0);
    EXPECT_EQ(g_clanInfo.clanName, "");
    EXPECT_EQ(g_loginStartState, 0);
    EXPECT_EQ(g_modeMgr.GetNextModeType(), CModeMgr::MODE_GAME);
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "cells.rsw");
    Run(PacketWriter(0x00B3).U8(1).Done());
    EXPECT_EQ(g_loginStartState, 5);
    EXPECT_EQ(g_modeMgr.GetNextModeType(), CModeMgr::MODE_LOGIN);
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "login.rsw");
    TestAccess<CModeMgr>::Reset(g_modeMgr);
}

TEST_F(WindowNoticePackets, TheClockKeepsMillisecondsInSixtyFourBits)
{
    const struct
    {
        int kind;
        int32_t value;
        int64_t stored;
        int storedKind;
    } cases[] = {
        {0, 3000000, 3000000000LL, 0},
        {1, 5, 105000, 1},
        {2, 5, 95000, 2},
        {3, 2, 89, 3},
        {7, 123, 89, 3}, // an unknown kind only shows the clock again
    };
    for (const auto& c : cases)
    {
        g_windowSession.clockShown = 0;
        Run(PacketWriter(0x01B1).U8(static_cast<uint32_t>(c.kind)).U32(static_cast<uint32_t>(c.value)).Done());
        EXPECT_EQ(g_windowSession.clockValue, c.stored) << c.kind;
        EXPECT_EQ(g_windowSession.clockKind, c.storedKind);
        EXPECT_EQ(g_windowSession.clockShown, 1);
    }
}

TEST_F(WindowNoticePackets, ChatRoomsAreKeptAndShowAgainOverOwnersInView)
{
    const auto room = [](uint32_t owner, uint32_t id, const std::string& title) {
        return PacketWriter(0x00D7).LengthField().U32(owner).U32(id).U16(20).U16(3).U8(1).Text(title, title.size())
            .Done();
    };
    // The owner is not in view yet: the room is only kept.
    Run(room(110002, 7, std::string(70, 't')));
    ASSERT_EQ(g_windowSession.chatRooms.count(7), 1u);
    EXPECT_EQ(g_windowSession.chatRooms[7].owner, 110002);

    auto* host = new RecordingActor(110002, 1002);
    map.mode.GetWorld()->AddActor(host);
    ShowKeptChatRooms(map.mode);
    const RecordingActor::Message* shown = host->Last(CGameActor::MSG_CHAT_ROOM);
    ASSERT_TRUE(shown && shown->chatRoom);
    EXPECT_EQ(shown->chatRoom->title, std::string(60, 't'));
    EXPECT_EQ(shown->chatRoom->roomId, 7);
    EXPECT_EQ(shown->chatRoom->maxUsers, 20);
    EXPECT_EQ(shown->chatRoom->currentUsers, 3);
    EXPECT_EQ(shown->chatRoom->type, 1);

    // A room sent again replaces its record; the next map entry shows the newer one.
    Run(room(110002, 7, "quiet corner"));
    host->messages.clear();
    ShowKeptChatRooms(map.mode);
    ASSERT_EQ(host->Numbers(), std::vector<int>{CGameActor::MSG_CHAT_ROOM});
    EXPECT_EQ(host->messages[0].chatRoom->title, "quiet corner");
}

TEST_F(WindowNoticePackets, ServerSoundsPlayOnceOrRepeatBoundedAndStopByName)
{
    const auto sound = [](const std::string& name, int action, int32_t interval, uint32_t actor) {
        return PacketWriter(0x01D3).Text(name, 24).U8(static_cast<uint32_t>(action)).U32(static_cast<uint32_t>(interval))
            .U32(actor).Done();
    };
    auto* bell = new RecordingActor(110001, 1002);
    bell->position = Vec3f{10.0f, 0.0f, 20.0f};
    map.mode.GetWorld()->AddActor(bell);
    if (auto* player = dynamic_cast<CPlayer*>(map.mode.GetWorld()->GetPlayer()))
        player->position = Vec3f{15.0f, 0.0f, 30.0f};

    Run(sound("bell.wav", 0, 0, 110001));
    Run(sound("bell.wav", 0, 0, 999)); // not in view: at the listener
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(sounds.played[0].second.x, 5.0f);
    EXPECT_EQ(sounds.played[0].second.z, 10.0f);
    EXPECT_EQ(sounds.played[1].second.x, 0.0f);

    // Paths are not sounds of the sound folder.
    Run(sound("..\\..\\x.wav", 0, 0, 0));
    Run(sound("sub/x.wav", 1, 1000, 0));
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_TRUE(g_windowSession.repeatingSounds.empty());

    // A zero interval is clamped; the absent actor's repetitions are silent.
    Run(sound("drip.wav", 1, 0, 999));
    Run(sound("wind.wav", 1, 1000, 0));
    Run(sound("drip.wav", 1, 5000, 0));
    ASSERT_EQ(g_windowSession.repeatingSounds.size(), 3u);
    EXPECT_EQ(g_windowSession.repeatingSounds[0].interval, kMinRepeatIntervalMs);
    sounds.played.clear();
    clock.Advance(1000);
    PlayDueRepeatingSounds(map.mode);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].first, "wind.wav");
    Run(sound("drip.wav", 2, 0, 0));
    ASSERT_EQ(g_windowSession.repeatingSounds.size(), 2u);
    EXPECT_EQ(g_windowSession.repeatingSounds[1].interval, 5000); // only the first drip went

    for (size_t i = 0; i < kMaxRepeatingSounds + 4; ++i)
        Run(sound("rain.wav", 1, 1000, 0));
    EXPECT_EQ(g_windowSession.repeatingSounds.size(), kMaxRepeatingSounds);
}

TEST_F(WindowNoticePackets, WindowsByKindAndTheGraphicSetting)
{
    Run(PacketWriter(0x0AE2).U8(9).U32(1).Done());
    EXPECT_TRUE(WindowNoticeRecordingWnd::s_notes.empty());
    Run(PacketWriter(0x0AE2).U8(6).U32(44).Done());
    ASSERT_EQ(Notes(321).size(), 1u);
    EXPECT_EQ(Notes(321)[0].b, 44);

    Run(PacketWriter(0x0B94).U32(1).U32(0).U32(1).Done());
    EXPECT_EQ(TakeLines(), Lines{});
    g_windowMgr.MakeWindow(305);
    Run(PacketWriter(0x0B94).U32(1).U32(1).U32(1).Done());
    EXPECT_EQ(TakeLines(), (Lines{"m3861", "m3863"}));
    EXPECT_EQ(map.mode.m_graphicOptionFlag, 1);
    ASSERT_EQ(Notes(305).size(), 2u);
    EXPECT_EQ(Notes(305)[0].a, 208);

    Run(PacketWriter(0x0AFB).LengthField().U32(0).U32(0xFFFFFFFF).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(99));
    Run(PacketWriter(0x0AFB).LengthField().U32(0).U32(12).U32(31).Done());
    ASSERT_EQ(Notes(99).size(), 2u);
    EXPECT_EQ(Notes(99)[1].a, 31);
}

// The server opens the styling shop by either open-window packet; a second request finds
// the shop already open and makes no other.
TEST_F(WindowNoticePackets, TheServerOpensTheStylingShopOnce)
{
    Run(PacketWriter(0x0A38).U8(1).Done());
    UIWindow* shop = g_windowMgr.GetWindow(281);
    ASSERT_NE(shop, nullptr);
    Run(PacketWriter(0x0AE2).U8(1).U32(0).Done());
    Run(PacketWriter(0x0A38).U8(1).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(281), shop);
    EXPECT_EQ(std::count(g_windowMgr.m_windowList.begin(), g_windowMgr.m_windowList.end(), shop), 1);
    g_windowMgr.DeleteWindow(281);
    g_windowMgr.OnProcess();
    Run(PacketWriter(0x0AE2).U8(1).U32(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(281), nullptr);
}

TEST_F(WindowNoticePackets, TheInventoryExtensionTakesZeroToAHundredAndTheOfferCountsFromIt)
{
    ScopedRestore<int> expansion{g_itemSession.inventoryExpansion, 0};
    g_windowMgr.MakeWindow(8);
    const struct
    {
        uint32_t sent;
        bool taken;
        const char* offered; // the places the next extension offer asks about
    } cases[] = {
        {20, true, "|120|130"},  {101, false, "|120|130"}, {0xFFFF, false, "|120|130"},
        {0x8000, false, "|120|130"}, {100, true, "|200|210"}, {0, true, "|100|110"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sent);
        WindowNoticeRecordingWnd::s_notes.clear();
        Run(PacketWriter(0x0B18).U16(c.sent).Done());
        EXPECT_EQ(Notes(8).size(), c.taken ? 1u : 0u) << "the inventory window hears of a taken value";
        Run(PacketWriter(0x0B15).U8(0).U32(1201).Done());
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->Text().find(c.offered), std::string::npos) << box->Text();
    }
    Run(PacketWriter(0x0B17).U8(3).Done());
    Run(PacketWriter(0x0B17).U8(0).Done());
    EXPECT_EQ(TakeLines(), (Lines{"m3564", "m3566"}));
}

TEST_F(WindowNoticePackets, NpcTalkTextIsCutAtAWholeCharacterAndNextGoesToTheNewerDialog)
{
    std::string text(2049, 'a');
    text += "\xB0\xA1\xB0\xA1"; // two double-byte characters across the limit
    Run(PacketWriter(0x00B4).LengthField().U32(5001).Text(text, text.size()).Done());
    ASSERT_EQ(Notes(16).size(), 1u);
    EXPECT_EQ(Notes(16)[0].text, std::string(2049, 'a'));
    EXPECT_EQ(Notes(16)[0].b, 5001);
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(map.mode.m_npcDialogId, 5001u);

    g_windowMgr.DeleteWindow(16);
    g_windowMgr.MakeWindow(351);
    Run(PacketWriter(0x00B5).U32(5002).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(16));
    ASSERT_EQ(Notes(351).size(), 1u);
    EXPECT_EQ(Notes(351)[0].msg, 25);
    Run(PacketWriter(0x08D6).U32(0).Done());
    EXPECT_EQ(Notes(351).back().msg, 75);
}

TEST_F(WindowNoticePackets, NpcTalkTextWithTheCharsetPrefixStaysWithinTheTalksLimit)
{
    // Service type 10 puts the three-byte charset escape before the text; the two together
    // fill at most the 2,050 bytes the talk holds.
    ScopedRestore<int> service(g_serviceType, 10);
    Run(PacketWriter(0x00B4).LengthField().U32(5001).Text(std::string(2100, 'a'), 2100).Done());
    ASSERT_EQ(Notes(16).size(), 1u);
    const std::string shown = Notes(16)[0].text;
    EXPECT_EQ(shown.size(), 2050u);
    EXPECT_EQ(shown.substr(0, 4), "|a2a");
    EXPECT_EQ(shown.find_first_not_of('a', 3), std::string::npos);
}

TEST_F(WindowNoticePackets, WarpListsSkipEmptyNamesAndEndWithCancel)
{
    Run(PacketWriter(0x011C).U16(27).Text("Ravenhall.gat", 16).Zero(16).Text(std::string(16, 'w'), 16).Zero(16)
            .Done());
    EXPECT_EQ(NoteTexts(39), (std::vector<std::string>{"", "Ravenhall.gat", std::string(16, 'w'), "cancel"}));
    EXPECT_EQ(Notes(39)[0].a, 27);
    WindowNoticeRecordingWnd::s_notes.clear();
    Run(PacketWriter(0x0ABE).LengthField().U16(4).Done());
    EXPECT_EQ(NoteTexts(39), (std::vector<std::string>{"", "cancel"}));
    WindowNoticeRecordingWnd::s_notes.clear();
    Run(PacketWriter(0x0ABF).LengthField().Text(std::string(16, 'x'), 16).Zero(16).Text("Dunmar", 16).Done());
    // The warp list's names take their whole 16-byte field.
    EXPECT_EQ(NoteTexts(308), (std::vector<std::string>{std::string(16, 'x'), "Dunmar"}));
}

TEST_F(WindowNoticePackets, MailNoticeCashShopAndStatusIcon)
{
    g_windowMgr.MakeWindow(307);
    Run(PacketWriter(0x09E7).U8(1).Done());
    UIWindow* notice = g_windowMgr.GetWindow(262);
    ASSERT_NE(notice, nullptr);
    Run(PacketWriter(0x09E7).U8(1).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(262), notice);
    EXPECT_EQ(Notes(307).size(), 2u);
    Run(PacketWriter(0x09E7).U8(0).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(262));

    Run(PacketWriter(0x0B6E).U32(1).U32(2).U32(3).Done());
    ASSERT_TRUE(g_windowMgr.GetWindow(318));
    Run(PacketWriter(0x0B6E).U32(1).U32(2).U32(3).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(318));
    Run(PacketWriter(0x0B6E).U32(4).U32(5).U32(6).Done());
    const auto shop = Notes(318);
    ASSERT_EQ(shop.size(), 4u);
    EXPECT_EQ(shop[2].msg, 164);
    EXPECT_EQ(shop[3].b, 5);

    auto& icons = g_sessionMgr.m_playerStatusList;
    const size_t before = icons.size();
    Run(PacketWriter(0x0AF5).U8(1).Done());
    Run(PacketWriter(0x0AF5).U8(1).Done());
    Run(PacketWriter(0x0AF5).U8(0).Done());
    ASSERT_EQ(icons.size(), before + 1);
    EXPECT_EQ(icons.back().statusId, 184);
    Run(PacketWriter(0x0AF5).U8(0).Done());
    EXPECT_EQ(icons.size(), before);
}

TEST_F(WindowNoticePackets, APlacedCharacterIsMadeOnceAndMarked)
{
    const auto placed = [](const std::string& name) {
        return PacketWriter(0x0A89).U32(150009).U32(4).U16(3).U16(4).U8(1).U16(5).U32(1101).U32(2101).U16(0).U16(0)
            .U16(0).U16(1).U16(2).U16(0).Text(name, 24).Done();
    };
    Run(placed("Corwen"));
    CGameActor* actor = map.mode.GetWorld()->GetActorByAID(150009);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->placedCharacter, 1);
    EXPECT_EQ(actor->specialEntry, 1);
    std::string name;
    map.mode.GetNameCardName(name, 150009);
    EXPECT_EQ(name, "Corwen");
    Run(placed(""));
    EXPECT_EQ(map.mode.GetWorld()->GetActorByAID(150009), actor);
}

TEST_F(WindowNoticePackets, ChatNoticesWriteTheirTextsInTheClientCodePage)
{
    // 2026-01-01 00:00:00 in the test's time zone (UTC), an hour and a half away.
    const int32_t end = 1767225600, now = end - 5400;
    // "(PC방-실버) 프리미엄 정액 요금제" and the time part, as CP949 bytes.
    const std::string silver = "(PC\xB9\xE6-\xBD\xC7\xB9\xF6) ";
    const std::string premium = "\xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC1\xA4\xBE\xD7 \xBF\xE4\xB1\xDD\xC1\xA6";
    EXPECT_EQ(PaymentPlanText(0, 0x8021, end, 5400, now),
              silver + premium + " (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : 2026/01/01 , \xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : 1 "
                                 "\xBD\xC3\xB0\xA3 30 \xBA\xD0 0 \xC3\xCA)");
    EXPECT_EQ(PaymentPlanText(0, 0x8011, end, 5400, now), premium + " + Advanced Package");
    EXPECT_EQ(PaymentPlanText(0, 0x8003, end, 0, now), premium + " + Exp UP (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : 2026/01/01 )");
    EXPECT_EQ(PaymentPlanText(0, 0x8020, end, 0, now), silver);
    // "PC방의 요금제 정보는 요청할 수 없습니다."
    EXPECT_EQ(PaymentPlanText(0, 1000, end, 0, now),
              "PC\xB9\xE6\xC0\xC7 \xBF\xE4\xB1\xDD\xC1\xA6 \xC1\xA4\xBA\xB8\xB4\xC2 \xBF\xE4\xC3\xBB\xC7\xD2 \xBC\xF6 "
              "\xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.");
    EXPECT_EQ(PaymentPlanText(3, 2, end, 3723, now), "m1125");
    // Every service but the Korean one reads the plans in English, numbers in place.
    {
        ScopedRestore<int> english{g_serviceType, 1};
        const struct
        {
            int kind;
            int32_t left;
            const char* text;
        } cases[] = {
            {0x8021, 5400, "(Cafe silver) Premium flat plan (ends : 2026/01/01 , time left : 1 h 30 min 0 s)"},
            {0x80C3, 0, "(Cafe gold) (Cafe special) Premium flat plan + Exp UP (ends : 2026/01/01 )"},
            {100, 5400, "You are on the mixed plan. (ends : 2026/01/01 , time left : 1 h 30 min 0 s)"},
            {100, 0, "You are on the flat plan. (ends : 2026/01/01 00:00:00)"},
            {1000, 0, "The plan of a game cafe cannot be asked for."},
            {10000, 0, "You are on the Zivrak two-hour free plan."},
            {7, 0, "The plan could not be asked for."},
        };
        for (const auto& c : cases)
            EXPECT_EQ(PaymentPlanText(1, c.kind, end, c.left, now), c.text) << c.kind;
        EXPECT_EQ(PaymentPlanText(1, 100, end, 61, end + 1), "You are on the metered plan. (time left : 0 h 1 min 1 s)");
    }

    // The empty text of a plan without one is still a line.
    Run(PacketWriter(0x01C1).U32(0x8000).U32(static_cast<uint32_t>(end)).U32(0).Done());
    EXPECT_EQ(TakeLines(), Lines{""});
}

TEST_F(WindowNoticePackets, IgnoreAnswersNameTheRequestAndCodedNoticesTheirMessage)
{
    g_windowSession.lastIgnoreName = "Brannock";
    Run(PacketWriter(0x00D1).U8(0).U8(2).Done());
    Run(PacketWriter(0x00D1).U8(0).U8(0).Done());
    Run(PacketWriter(0x00D1).U8(1).U8(2).Done());
    Run(PacketWriter(0x0AE1).Text("Corwen", 24).U8(1).U8(1).Done());
    Run(PacketWriter(0x0AE1).Text("Corwen", 24).U8(2).U8(1).Done());
    Run(PacketWriter(0x0215).U32(30).Done());
    Run(PacketWriter(0x0215).U32(26).Done());
    Run(PacketWriter(0x0215).U32(40).Done());
    EXPECT_EQ(TakeLines(), (Lines{"Brannockm195", "Brannockm198", "Corwenm3393", "m896", "m915"}));
    // Service 3 shows only the crowd's size, chosen from the whole count.
    ScopedRestore<int> china{g_serviceType, 3};
    for (const uint32_t users : {1000u, 1001u, 3000u, 3001u, 6001u, 10000u, 10001u, 65536u, 66536u})
        Run(PacketWriter(0x00C2).U32(users).Done());
    EXPECT_EQ(TakeLines(), (Lines{"m825", "m826", "m826", "m827", "m828", "m828", "m829", "m829", "m829"}));
}
