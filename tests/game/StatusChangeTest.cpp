#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/handlers/StatusTexts.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/SkillEffectRecorder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{

// The chat window: keeps each line with its colour and line kind, and counts the times it
// was brought up.
class StatusChatWnd : public UIWindow
{
public:
    struct Line
    {
        std::string text;
        uint32_t colour = 0;
        int kind = 0;
        bool operator==(const Line&) const = default;
    };
    inline static std::vector<Line> s_lines;
    inline static int s_shown = 0;

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t) override
    {
        if (msg == 37 && a)
            s_lines.push_back({reinterpret_cast<const char*>(a), static_cast<uint32_t>(b), static_cast<int>(c)});
        if (msg == 16)
            ++s_shown;
        return 0;
    }
};

std::ostream& operator<<(std::ostream& out, const StatusChatWnd::Line& line)
{
    return out << '"' << line.text << "\" " << std::hex << line.colour << std::dec << " kind " << line.kind;
}

// The map with a logging player, a party member and a stranger in view, the effects and
// sounds recorded, message strings "m<id>" (some with conversions of their own) and a
// hand-driven clock.
class StatusChange : public testing::Test
{
protected:
    static constexpr int kOwnId = 5000;
    static constexpr int kMemberId = 5001;
    static constexpr int kOfflineId = 5002;
    static constexpr int kStrangerId = 5003;

    void SetUp() override
    {
        std::map<int, std::string> special = {
            {1275, "[%s] "}, {2472, "%d:%d left of %d"}, {2471, "%d min of %d"}, {2031, "%d/%d"},
            {1924, "%d at %.1f"}, {3796, "50%% kept"}, {209, "50%% off"}, {650, "x"},
        };
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (special.count(id) ? special[id] : "m" + std::to_string(id)) + "#";
        ASSERT_TRUE(map.data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;

        StatusChatWnd::s_lines.clear();
        StatusChatWnd::s_shown = 0;
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new StatusChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);

        CWorld* world = map.mode.GetWorld();
        ASSERT_NE(world, nullptr);
        player = dynamic_cast<LoggingActor*>(world->GetPlayer());
        ASSERT_NE(player, nullptr);
        player->aid = kOwnId;
        log.names[kOwnId] = "P";
        member = Add(kMemberId, "M");
        offline = Add(kOfflineId, "O");
        stranger = Add(kStrangerId, "S");
        PARTY_MEMBER m;
        m.accountId = kMemberId;
        m.name = "Ann";
        g_sessionMgr.m_partyMembers.push_back(m);
        m.accountId = kOfflineId;
        m.name = "Bo";
        m.state = 1;
        g_sessionMgr.m_partyMembers.push_back(m);
        g_sessionMgr.m_playerStatusList.clear();
        CCooltimerMgr::CreateInstance();
        g_gameModeHooks.refreshStatusEffect = [this] { ++refreshes; };
        log.Take();
    }
    void TearDown() override
    {
        CCooltimerMgr::DestroyInstance();
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        g_skillActionHooks = SkillActionHooks{};
        LoadMsgStringTable();
    }

    LoggingActor* Add(int aid, const char* name)
    {
        auto* actor = new LoggingActor(log);
        actor->aid = aid;
        log.names[aid] = name;
        EXPECT_TRUE(map.mode.GetWorld()->AddActor(actor));
        return actor;
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    void Plain(int statusId, int aid, int flag)
    {
        Run(PacketWriter(0x0196).U16(static_cast<uint32_t>(statusId)).U32(static_cast<uint32_t>(aid))
                .U8(static_cast<uint32_t>(flag)).Done());
    }
    void Timed(int statusId, int aid, int flag, int total, int remaining, int v1 = 0, int v2 = 0, int v3 = 0)
    {
        Run(PacketWriter(0x0983)
                .U16(static_cast<uint32_t>(statusId))
                .U32(static_cast<uint32_t>(aid))
                .U8(static_cast<uint32_t>(flag))
                .U32(static_cast<uint32_t>(total))
                .U32(static_cast<uint32_t>(remaining))
                .U32(static_cast<uint32_t>(v1))
                .U32(static_cast<uint32_t>(v2))
                .U32(static_cast<uint32_t>(v3))
                .Done());
    }
    static std::vector<int> IconIds()
    {
        std::vector<int> ids;
        for (const auto& s : g_sessionMgr.m_playerStatusList)
            ids.push_back(s.statusId);
        return ids;
    }
    static long CountIcons(int statusId)
    {
        const std::vector<int> ids = IconIds();
        return std::count(ids.begin(), ids.end(), statusId);
    }
    static std::vector<StatusChatWnd::Line> TakeLines()
    {
        std::vector<StatusChatWnd::Line> out;
        out.swap(StatusChatWnd::s_lines);
        return out;
    }
    static CCooltimerMgr& Timers() { return *CCooltimerMgr::GetInstance(); }

    testsupport::ManualClock clock{100000};
    SkillEffectLog log;
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [this] { return new LoggingActor(log); }};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    SkillEffectRecording recording{map.mode, log};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnId};
    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers};
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> icons{g_sessionMgr.m_playerStatusList};
    ScopedRestore<int> minEffect{g_sessionMgr.m_isMinEffect, 0};
    ScopedRestore<int> disguise{g_disguiseFlag, 0};
    ScopedRestore<int> variant{g_spriteVariantFlag, 0};
    ScopedRestore<int> label{g_sessionMgr.m_equipWindowValue, 0};
    ScopedRestore<int> mailValue{g_mailStatusValue, 0};
    // A transformation status of the player changes the session's transform jobs.
    ScopedRestore<std::array<int, 3>> transforms{g_sessionMgr.m_transformJobs};
    LoggingActor* player = nullptr;
    LoggingActor* member = nullptr;
    LoggingActor* offline = nullptr;
    LoggingActor* stranger = nullptr;
    int refreshes = 0;
};

using Line = StatusChatWnd::Line;

} // namespace

TEST(StatusTexts, IdListsReadAsMergedRangesAndThePlainListsHoldTheirCounts)
{
    const auto ranges = status_texts::ParseIdRanges("9, 3-5, 1, 6-7, 20-18, x 30");
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 1}, {3, 7}, {9, 9}, {18, 20}, {30, 30}}));
    for (int id : {1, 3, 7, 9, 18, 19, 20, 30})
        EXPECT_TRUE(status_texts::InRanges(ranges, id)) << id;
    for (int id : {0, 2, 8, 10, 17, 21, 31})
        EXPECT_FALSE(status_texts::InRanges(ranges, id)) << id;
    // The plain change names how many statuses it knows without a text.
    EXPECT_EQ(status_texts::CountKnownWithoutText(status_texts::Family::PLAIN, true), 282u);
    EXPECT_EQ(status_texts::CountKnownWithoutText(status_texts::Family::PLAIN, false), 396u);
}

TEST_F(StatusChange, ThePlayersPlainChangesShowTheirTextsColoursAndTheStatusMessage)
{
    const struct
    {
        int status, flag;
        std::vector<Line> lines;
    } cases[] = {
        {12, 1, {{"50% off", 0xFFFF00, 7}}},  // a format: %% is one per cent sign
        {12, 0, {{"m210", 0xFF, 7}}},
        {13, 1, {{"m210", 0xFFFF00, 7}}},
        {13, 0, {{"50% off", 0xFF, 7}}},
        {40, 1, {{"m463", 0xFFFF00, 7}}},
        {40, 0, {{"m210", 0xFF, 7}}},
        {1013, 1, {{"m3247", 0xFF, 7}}},
        {1013, 0, {{"m3248", 0xFFFF00, 7}}},
        {1259, 0, {{"50%% kept", 0xFF0000, 7}}}, // copied as it stands
        {1152, 0, {{"m3761", 0xFF, 7}}},
        {32, 0, {}},  // known, no text
        {5, 1, {}},   // known without a text
        {32, 1, {}},  // a one-character text is not shown
    };
    for (const auto& c : cases)
    {
        log.Take();
        Plain(c.status, kOwnId, c.flag);
        EXPECT_EQ(TakeLines(), c.lines) << c.status << "/" << c.flag;
        EXPECT_EQ(StatusChatWnd::s_shown, c.lines.empty() ? 0 : 1) << c.status << "/" << c.flag;
        StatusChatWnd::s_shown = 0;
        const std::vector<std::string> lines = log.Take();
        const std::string msg = "msg P 110 " + std::to_string(c.status) + " " + std::to_string(c.flag) + " 0";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), msg), 1)
            << c.status << "/" << c.flag;
    }
}

TEST_F(StatusChange, AnUnknownPlainStatusOnlyRefreshesTheDisplayUnlessItsActionIsRegistered)
{
    Plain(2000, kOwnId, 1);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(IconIds(), std::vector<int>{2000}) << "the icon list is kept before the tables are asked";
    Plain(2000, kOwnId, 0);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(refreshes, 2);

    // A registered status action makes the switched-off direction known.
    g_skillActionHooks.hasEfstAction = [](int id) { return id == 2000; };
    Plain(2000, kOwnId, 0);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg P 110 2000 0 0"});
    Plain(2000, kOwnId, 1);
    EXPECT_TRUE(log.Take().empty()) << "only switched off";
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(StatusChange, PartyMembersGetAPrefixedLineOfTheirOwnKindAndStrangersOnlyTheActorMessage)
{
    Plain(12, kMemberId, 1);
    EXPECT_EQ(TakeLines(), (std::vector<Line>{{"[Ann] 50% off", 0xFFFF00, 9}}));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg M 110 12 1 0"});
    EXPECT_TRUE(IconIds().empty());

    for (int aid : {kOfflineId, kStrangerId})
    {
        Plain(12, aid, 1);
        EXPECT_TRUE(TakeLines().empty());
        EXPECT_EQ(log.Take().size(), 1u);
    }
    // An offline member's side effect does not run either.
    offline->LaunchEffect(1610, 0, 0, 0, 0);
    log.Take();
    Plain(1165, kOfflineId, 0);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg O 110 1165 0 0"});
    EXPECT_EQ(refreshes, 0) << "the display refreshes for the player only";
}

TEST_F(StatusChange, ThePlayersIconListKeepsOneEntryPerStatusButStacksFortyAndFortyTwo)
{
    Plain(12, kOwnId, 1);
    Plain(12, kOwnId, 1);
    Plain(40, kOwnId, 1);
    Plain(40, kOwnId, 1);
    Plain(42, kOwnId, 1);
    Plain(42, kOwnId, 1);
    EXPECT_EQ(IconIds(), (std::vector<int>{12, 40, 40, 42, 42}));
    EXPECT_EQ(g_sessionMgr.m_playerStatusList[0].endTime, 999999u);
    Plain(40, kOwnId, 0);
    EXPECT_EQ(IconIds(), (std::vector<int>{12, 42, 42}));

    // Switching 64 off also takes the icons 897 to 906 away.
    for (int id : {896, 897, 906, 907})
        g_sessionMgr.m_playerStatusList.push_back({id, 999999});
    Plain(64, kOwnId, 0);
    EXPECT_EQ(IconIds(), (std::vector<int>{12, 42, 42, 896, 907}));
}

TEST_F(StatusChange, PlainSideEffectsRunForThePlayerAndTheirActorOnlyRowsForMembers)
{
    Plain(29, kOwnId, 1);
    EXPECT_EQ(player->frameFreeze, 1);
    EXPECT_EQ(log.Take().front(), "action P 64 4 1");
    Plain(29, kOwnId, 0);
    EXPECT_EQ(player->frameFreeze, 0);
    log.Take();

    Plain(182, kOwnId, 1);
    EXPECT_EQ(log.Take().front(), "\"lava_golem_move.wav\"");
    Plain(253, kOwnId, 1);
    EXPECT_EQ(map.mode.m_bossShown, 1);
    Plain(260, kOwnId, 1);
    EXPECT_EQ(g_disguiseFlag, 1);
    Plain(260, kOwnId, 0);
    EXPECT_EQ(g_disguiseFlag, 0);
    Plain(253, kOwnId, 0);
    EXPECT_EQ(map.mode.m_bossShown, 0);
    log.Take();

    Plain(339, kOwnId, 0);
    std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "remove eP:1300");
    EXPECT_EQ(lines[1], "remove eP:1467");
    EXPECT_EQ(lines[19], "remove eP:1476");

    // A member's effect-manager rows run; the player-only rows do not.
    recording.host.running.insert({kMemberId, 1817});
    Plain(1237, kMemberId, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 1237 0 0", "kill eM:1817", "eM:1821"}));
    Plain(1237, kMemberId, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 1237 0 0"})) << "nothing to kill, nothing new";
    Plain(29, kMemberId, 1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 29 1 0"}));

    player->LaunchEffect(752, 0, 0, 0, 0);
    player->LaunchEffect(752, 0, 0, 0, 0);
    log.Take();
    Plain(358, kOwnId, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 109 752 0 0", "msg P 109 752 0 0", "msg P 110 358 0 0"}));

    // Status 433 takes effect 453 off when it ends, never when it starts.
    Plain(433, kOwnId, 1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 110 433 1 0"}));
    Plain(433, kOwnId, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 109 453 0 0", "msg P 110 433 0 0"}));

    Plain(1149, kMemberId, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 1149 0 0", "msg M 106"}));
    // The status a replay's start re-creates ends: the session's value goes back to 0.
    g_sessionMgr.SetEquipWindowValue(3);
    Plain(673, kOwnId, 0);
    EXPECT_EQ(g_sessionMgr.m_equipWindowValue, 0);
}

TEST_F(StatusChange, TimedStatusesKeepTheirEndTimeValueAndOneGauge)
{
    Timed(12, kOwnId, 1, 10000, 3000, 7);
    ASSERT_EQ(g_sessionMgr.m_playerStatusList.size(), 1u);
    const CSessionMgr::PlayerStatus& s = g_sessionMgr.m_playerStatusList[0];
    EXPECT_EQ(s.endTime, 103000u);
    EXPECT_EQ((std::vector<int>{s.value, s.totalTime, s.remainingTime}), (std::vector<int>{0, 10000, 3000}));
    const CCoolTimeGauge* gauge = Timers().FindGauge(12);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ((std::vector<int64_t>{gauge->GetTotalMs(), gauge->GetStartMs(), gauge->GetElapsedMs()}),
              (std::vector<int64_t>{10000, 100000, 7000}));
    EXPECT_EQ(TakeLines(), (std::vector<Line>{{"50% off", 0xFFFF00, 7}}));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg P 110 12 1 7"});

    // Again later: still one entry and one gauge, started afresh.
    clock.Advance(500);
    Timed(12, kOwnId, 1, 10000, 2500);
    EXPECT_EQ(IconIds(), std::vector<int>{12});
    EXPECT_EQ(Timers().GetGaugeCount(), 1u);
    EXPECT_EQ(Timers().FindGauge(12)->GetElapsedMs(), 7500);

    // Without end: 999999 and no gauge.
    Timed(14, kOwnId, 1, 9999, 9999);
    EXPECT_EQ(g_sessionMgr.m_playerStatusList.back().endTime, 999999u);
    EXPECT_EQ(Timers().FindGauge(14), nullptr);

    // Switched off, the icon goes and the gauge runs out on its own.
    Timed(12, kOwnId, 0, 0, 0);
    EXPECT_EQ(IconIds(), std::vector<int>{14});
    EXPECT_NE(Timers().FindGauge(12), nullptr);
}

TEST_F(StatusChange, TimedStatusSixtyFourIsTheStatusItsValueNamesAndEightNinetyFiveStacksByValue)
{
    Timed(64, kOwnId, 1, 9999, 9999, 3);
    EXPECT_EQ(IconIds(), std::vector<int>{900});
    EXPECT_TRUE(log.Take().empty()) << "900 is no status the player actor is told of";
    Timed(64, kStrangerId, 1, 9999, 9999, 2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"msg S 110 899 1 2"});

    Timed(895, kOwnId, 1, 9999, 9999, 1);
    Timed(895, kOwnId, 1, 9999, 9999, 2);
    Timed(895, kOwnId, 1, 9999, 9999, 1);
    std::vector<int> values;
    for (const auto& s : g_sessionMgr.m_playerStatusList)
        if (s.statusId == 895)
            values.push_back(s.value);
    EXPECT_EQ(values, (std::vector<int>{2, 1}));
    Timed(895, kOwnId, 0, 0, 0, 2);
    EXPECT_EQ(IconIds(), (std::vector<int>{900, 895}));
}

TEST_F(StatusChange, TimedTextsComputedFromTheRemainingTime)
{
    const struct
    {
        int status, remaining, v1, v2;
        std::vector<Line> lines;
    } cases[] = {
        {252, 5400000, 9, 0, {{"1:30 left of 9", 0xFFFF00, 7}}},
        {252, 59999, 9, 0, {}},
        {252, 1800000, 4, 0, {{"30 min of 4", 0xFFFF00, 7}}},
        {250, 120000, 6, 0, {{"2/6", 0xFFFF00, 7}}},
        {636, 1000, 250, 8, {{"8 at 3.0", 0xFFFF00, 7}}}, // shown even under a minute
        {636, 60000, 1150, 8, {{"8 at 12.0", 0xFFFF00, 7}}}, // the rate prints as a number
        {1192, 1000, 0, 0, {{"m3762", 0xFF0000, 7}}},
    };
    for (const auto& c : cases)
    {
        Timed(c.status, kOwnId, 1, c.remaining, c.remaining, c.v1, c.v2);
        EXPECT_EQ(TakeLines(), c.lines) << c.status << " " << c.remaining;
    }
    // The timed family knows these only switched on.
    Timed(1160, kOwnId, 0, 0, 0);
    EXPECT_TRUE(TakeLines().empty());
    log.Take();
    Timed(1160, kOwnId, 0, 0, 0);
    EXPECT_TRUE(log.Take().empty()) << "unknown: no status message";
}

TEST_F(StatusChange, TimedSideEffectsForThePlayerAndForMembers)
{
    // 432 of a member in view shows its effects twice: as an actor in view and by its row.
    Timed(432, kMemberId, 1, 1000, 1000, 0, 0, 0x114);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 432 1 0", "eM:1669", "eM:1669"}));
    // 621 of a member reaches its actor only.
    Timed(621, kMemberId, 1, 1000, 1000, 5);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg M 110 621 1 5"}));
    EXPECT_EQ(refreshes, 0);
    // 621 of the player: the message with value 2 as 0, the display, and no tail.
    Timed(621, kOwnId, 1, 1000, 1000, 5, 6);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 110 621 1 5"}));
    EXPECT_EQ(refreshes, 1);
    // 710 of the player: the same, then the tail's message again.
    Timed(710, kOwnId, 1, 1000, 1000, 5, 6);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 110 710 1 5", "msg P 110 710 1 5"}));

    Timed(46, kOwnId, 1, 8000, 6000);
    ASSERT_NE(Timers().FindCooldown(577), nullptr);
    EXPECT_EQ(Timers().FindCooldown(577)->endTime, 106000);
    // 175 ends twenty skill cooldowns together; one already running keeps the length its
    // gauge on the shortcut bar is drawn over, a new one takes the status's.
    Timers().SetCooldown(10003, 150000, 5000);
    Timed(175, kOwnId, 1, 8000, 2000);
    EXPECT_EQ(Timers().Cooldowns().size(), 21u);
    EXPECT_EQ(Timers().FindCooldown(10019)->endTime, 102000);
    EXPECT_EQ(Timers().FindCooldown(10019)->totalMs, 8000);
    EXPECT_EQ(Timers().FindCooldown(10003)->endTime, 102000);
    EXPECT_EQ(Timers().FindCooldown(10003)->totalMs, 5000);
    Timed(824, kOwnId, 1, 8000, 2000, 0, 44);
    EXPECT_EQ(g_mailStatusValue, 44);
    EXPECT_EQ(CountIcons(824), 0) << "824 keeps no icon";
    // 673 keeps its value where a replay's start reads it to re-create the status.
    Timed(673, kOwnId, 1, 1000, 1000, 3);
    const std::vector<uint8_t> kept = g_sessionMgr.MakeStatusChangePacket();
    ASSERT_EQ(kept.size(), 29u);
    EXPECT_EQ(PacketReader(kept).I32(17), 3);
    log.Take();

    // 1192 from the status list starts the player's own effect, from 0x0983 a managed one.
    Run(PacketWriter(0x0984).U32(kOwnId).U16(1192).U32(1000).U32(1000).U32(0).U32(0).U32(0).Done());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"remove eP:1867", "P:1004", "msg P 110 1192 1 0"}));
    Timed(1192, kOwnId, 1, 1000, 1000);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"remove eP:1867", "eP:1867", "msg P 110 1192 1 0"}));

    // The timed 433 takes effect 453 off in both directions (the plain one when it ends).
    Timed(433, kOwnId, 1, 1000, 1000);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 109 453 0 0", "msg P 110 433 1 0"}));
    Timed(433, kOwnId, 0, 0, 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"msg P 109 453 0 0", "msg P 110 433 0 0"}));

    g_sessionMgr.m_isMinEffect = 1;
    Timed(339, kOwnId, 1, 1000, 1000, 4);
    const std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[20], "eP:1470");

    Timed(1149, kOwnId, 1, 1000, 1000, 2);
    EXPECT_EQ(g_spriteVariantFlag, 2);
    Timed(373, kOwnId, 1, 1000, 1000, 0, 0);
    EXPECT_EQ(CountIcons(373), 0) << "value 0 drops the icon again";
}
