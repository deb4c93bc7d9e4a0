#include "app/CModeMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CCaptchaUploadSchedule.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CPartialShutDownSchedule.h"
#include "game/mode/CShowRankingScheduler.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/RecordingChatWnd.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// The chat window keeps its lines while the guard lives, with a game mode running and
// message strings of their own ("m<id>").
class ScheduleChat
{
public:
    ScheduleChat()
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        const int serviceType = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = serviceType;
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
    ~ScheduleChat()
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        RecordingChatWnd::s_lines.clear();
        LoadMsgStringTable();
    }
    ScheduleChat(const ScheduleChat&) = delete;
    ScheduleChat& operator=(const ScheduleChat&) = delete;

    static size_t Lines() { return RecordingChatWnd::s_lines.size(); }

    ScopedDataFolder data;
    CGameMode mode;
};

// Runs a schedule second by second as the scheduler would; at each run, the seconds left
// before the target.
std::vector<int32_t> RunCountdown(CPartialShutDownSchedule& schedule, int32_t from, int32_t to)
{
    std::vector<int32_t> runs;
    for (int32_t now = from; now <= to && schedule.m_active; ++now)
        if (schedule.IsDue(now))
        {
            schedule.OnTime(now);
            runs.push_back(schedule.m_targetTime - now);
        }
    return runs;
}

} // namespace

TEST(ServerSchedules, CountdownBelowAnHourNoticesAtEachThreshold)
{
    ScheduleChat chat;
    constexpr int32_t start = 1000000;
    CPartialShutDownSchedule schedule(start, 60, CSchedule::REPEAT);
    schedule.SetTimes(start + 2400, start);
    const std::vector<int32_t> runs = RunCountdown(schedule, start, start + 2500);
    // A notice a second inside each of 30, 15, 10, 5, 3 and 1 minutes left, then the end.
    EXPECT_EQ(runs, (std::vector<int32_t>{1799, 899, 599, 299, 179, 59, -61}));
    EXPECT_EQ(ScheduleChat::Lines(), 6u);
    EXPECT_EQ(schedule.m_active, 0);
}

TEST(ServerSchedules, CountdownAboveAnHourNoticesHoursAndMinutes)
{
    ScheduleChat chat;
    constexpr int32_t start = 1000000;
    CPartialShutDownSchedule schedule(start, 3600, CSchedule::REPEAT);
    schedule.SetTimes(start + 9000, start);
    EXPECT_EQ(schedule.m_interval, 3600); // 2 hours or more: the interval it was made with
    const std::vector<int32_t> runs = RunCountdown(schedule, start, start + 7300);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], 5399); // hours and minutes
    EXPECT_EQ(runs[1], 1798); // under an hour: the dated notice, next threshold chosen
    EXPECT_EQ(ScheduleChat::Lines(), 2u);
    EXPECT_TRUE(schedule.m_active);

    // From one to two hours: the first notice comes 3000 s before the end.
    CPartialShutDownSchedule near(start, 60, CSchedule::REPEAT);
    near.SetTimes(start + 5000, start);
    EXPECT_EQ(near.m_interval, 2000);
    // A target not after the start leaves the countdown silent.
    CPartialShutDownSchedule late(start, 60, CSchedule::REPEAT);
    late.SetTimes(start, start);
    EXPECT_EQ(late.m_interval, 60);
}

TEST(ServerSchedules, CaptchaGoesOutOneChunkAPass)
{
    const uint8_t key[4] = {1, 2, 3, 4};
    struct Case
    {
        size_t size;
        std::vector<size_t> chunks;
    };
    for (const Case& c : {Case{1024, {1024}}, Case{2049, {1024, 1024, 1}}, Case{5, {5}}})
    {
        Bytes picture(c.size);
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<uint8_t>(i * 7);
        CCaptchaUploadSchedule schedule(0, key, static_cast<int32_t>(picture.size()), picture.data());
        std::vector<Bytes> sent;
        schedule.m_send = [&sent](const Bytes& packet) { sent.push_back(packet); };
        Bytes joined;
        for (size_t pass = 0; pass < c.chunks.size(); ++pass)
        {
            schedule.OnTime(10);
            ASSERT_EQ(sent.size(), pass + 1);
            const Bytes& packet = sent.back();
            ASSERT_EQ(packet.size(), c.chunks[pass] + 8);
            EXPECT_EQ(packet[0] | packet[1] << 8, 0x0A54);
            EXPECT_EQ(static_cast<size_t>(packet[2] | packet[3] << 8), packet.size());
            EXPECT_EQ(Bytes(packet.begin() + 4, packet.begin() + 8), (Bytes{1, 2, 3, 4}));
            joined.insert(joined.end(), packet.begin() + 8, packet.end());
            EXPECT_EQ(schedule.m_active != 0, pass + 1 < c.chunks.size());
        }
        EXPECT_EQ(joined, picture);
        EXPECT_EQ(schedule.m_lastTime, 0); // it stays due: a chunk every pass
    }
}

TEST(ServerSchedules, RankingPrintsOnceNamesAreKnownOrTheWaitEnds)
{
    ScheduleChat chat;
    Bytes record(CShowRankingScheduler::kRecordSize, 0);
    record[0] = 0x9B;
    record[1] = 0x02;
    record[2] = 1; // alchemists
    record[4] = 11; // rank 1: character 11 with 250 points
    record[44] = 250;
    record[84] = 42; // own points
    // The names come from the player-name dictionary, which does not know character 11 yet.
    g_playerNameDictionary.Clear();

    CShowRankingScheduler waiting(100, 1, CSchedule::REPEAT);
    waiting.m_waitLimit = 3;
    waiting.SetRanking(record.data());
    waiting.OnTime(100);
    // The wait asks the map server for the name, once.
    std::vector<Bytes> requests;
    const auto frame = [&requests](uint32_t now)
    { g_playerNameDictionary.Process(now, [&requests](const Bytes& packet) { requests.push_back(packet); }); };
    frame(5000);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (Bytes{0x69, 0x03, 11, 0, 0, 0})) << "0x0369 for character 11";
    waiting.OnTime(101);
    frame(5016);
    EXPECT_EQ(requests.size(), 1u) << "the request is in flight";
    EXPECT_EQ(ScheduleChat::Lines(), 2u); // "waiting for names" twice
    EXPECT_TRUE(waiting.m_active);
    waiting.m_lastTime = 100;
    waiting.OnTime(103);
    EXPECT_EQ(waiting.m_active, 0);
    ASSERT_EQ(ScheduleChat::Lines(), 2u + 14u);
    const auto& lines = RecordingChatWnd::s_lines;
    EXPECT_EQ(lines[2].first, "=========== ALCHEMIST RANK =============");
    EXPECT_EQ(lines[2].second, 0x9BCD9Bu);
    EXPECT_EQ(lines[3].first, "[  1 ]   :   250 POINT");
    EXPECT_EQ(lines[3].second, 0xCDFFCDu);
    EXPECT_EQ(lines[13].first, "===========================================");
    EXPECT_EQ(lines[14].first, "MY POINT    :    42 POINT ");

    RecordingChatWnd::s_lines.clear();
    g_playerNameDictionary.AddName(11, "Aldwyn");
    CShowRankingScheduler ready(200, 1, CSchedule::REPEAT);
    ready.m_waitLimit = 3;
    ready.SetRanking(record.data());
    ready.OnTime(200);
    EXPECT_EQ(ready.m_active, 0);
    ASSERT_EQ(ScheduleChat::Lines(), 14u);
    EXPECT_EQ(lines[1].first, "[  1 ] Aldwyn  :   250 POINT");

    // An empty record or no wait ends at once, printing nothing.
    CShowRankingScheduler empty(300, 1, CSchedule::REPEAT);
    empty.m_waitLimit = 3;
    empty.OnTime(300);
    EXPECT_EQ(empty.m_active, 0);
    EXPECT_EQ(ScheduleChat::Lines(), 14u);
    g_playerNameDictionary.Clear();
}
