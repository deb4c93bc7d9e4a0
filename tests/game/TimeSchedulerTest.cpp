#include "app/net/CVelConnection.h"
#include "game/mode/CPingLiveSchedule.h"
#include "game/mode/CSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/text/Random.h"
#include "platform/time/CalendarClock.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualCalendar.h"
#include "tests/support/ManualClock.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Notes every time it runs, then does what the base does.
class CountingSchedule : public CSchedule
{
public:
    CountingSchedule(int32_t interval, int32_t mode, std::vector<int32_t>& runs)
        : CSchedule(0, interval, mode, CSchedule::NextId(), 0), m_runs(runs)
    {
    }
    void OnTime(int32_t now) override
    {
        m_runs.push_back(now);
        CSchedule::OnTime(now);
    }

private:
    std::vector<int32_t>& m_runs;
};

class TimeScheduler : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CTimeScheduler::CreateInstance()); }
    void TearDown() override { CTimeScheduler::DestroyInstance(); }

    CTimeScheduler& Scheduler() { return *CTimeScheduler::GetInstance(); }
    // One pass a second for the given number of seconds.
    void RunSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
        {
            calendar.Advance(1);
            Scheduler().Process();
        }
    }

    testsupport::ManualCalendar calendar{1000000};
};

} // namespace

TEST_F(TimeScheduler, ASchedulerIsMadeOnceAndOwnsWhatItIsGiven)
{
    EXPECT_FALSE(CTimeScheduler::CreateInstance());
    EXPECT_EQ(Scheduler().AddSchedule(nullptr), nullptr);
    std::vector<int32_t> runs;
    auto* schedule = Scheduler().AddSchedule(new CountingSchedule(3, CSchedule::REPEAT, runs));
    EXPECT_EQ(schedule->m_lastTime, 1000000); // the time it was added
    EXPECT_EQ(Scheduler().FindSchedule(schedule->m_id), schedule);
    EXPECT_EQ(Scheduler().FindSchedule(schedule->m_id + 1000), nullptr);
}

TEST_F(TimeScheduler, ARepeatingScheduleFiresOnceMoreThanItsIntervalHasPassed)
{
    std::vector<int32_t> runs;
    Scheduler().AddSchedule(new CountingSchedule(3, CSchedule::REPEAT, runs));
    RunSeconds(3);
    EXPECT_TRUE(runs.empty()); // last + 3 < now is strict
    RunSeconds(1);
    EXPECT_EQ(runs, std::vector<int32_t>{1000004});
    RunSeconds(4);
    EXPECT_EQ(runs, (std::vector<int32_t>{1000004, 1000008}));
}

TEST_F(TimeScheduler, SchedulesThatMayNotRunAndThoseThatEnd)
{
    std::vector<int32_t> zero, once, paused, stopped;
    Scheduler().AddSchedule(new CountingSchedule(0, CSchedule::REPEAT, zero));
    CSchedule* oneShot = Scheduler().AddSchedule(new CountingSchedule(1, CSchedule::ONCE, once));
    CSchedule* held = Scheduler().AddSchedule(new CountingSchedule(1, CSchedule::REPEAT, paused));
    held->m_paused = 1;
    CSchedule* cleared = Scheduler().AddSchedule(new CountingSchedule(1, CSchedule::REPEAT, stopped));
    const int32_t oneShotId = oneShot->m_id, clearedId = cleared->m_id;
    cleared->m_active = 0; // cleared by someone else: gone at the next pass, never run

    RunSeconds(2);
    EXPECT_EQ(Scheduler().FindSchedule(clearedId), nullptr);
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(once.size(), 1u);
    // The one-shot ended itself during that pass and goes at the following one.
    EXPECT_NE(Scheduler().FindSchedule(oneShotId), nullptr);
    RunSeconds(1);
    EXPECT_EQ(Scheduler().FindSchedule(oneShotId), nullptr);

    RunSeconds(20);
    EXPECT_EQ(once.size(), 1u);
    EXPECT_TRUE(zero.empty());
    EXPECT_TRUE(paused.empty());

    Scheduler().SetSuspended(true);
    held->m_paused = 0;
    RunSeconds(5);
    EXPECT_TRUE(paused.empty());
}

TEST_F(TimeScheduler, TheRandomModeDrawsAnIntervalOfThirtyToThreeHundredThirtySeconds)
{
    platform::Random::Seed(7);
    std::vector<int32_t> runs;
    CSchedule* schedule = Scheduler().AddSchedule(new CountingSchedule(1, CSchedule::REPEAT_RANDOM, runs));
    for (int i = 0; i < 50; ++i)
    {
        calendar.Advance(schedule->m_interval + 1);
        Scheduler().Process();
        ASSERT_EQ(runs.size(), static_cast<size_t>(i + 1));
        EXPECT_GE(schedule->m_interval, 30);
        EXPECT_LE(schedule->m_interval, 330);
    }
}

namespace
{

// The keep-alive against a scripted server: the client's connection, a hand-driven tick
// and calendar, and what the server received.
class KeepAlive : public TimeScheduler
{
protected:
    void SetUp() override
    {
        TimeScheduler::SetUp();
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server));
        g_lastRecvTime = clock.Now();
        g_lastSendTime = clock.Now();
        g_windowMgr.RemoveAllWindows();
        schedule = Scheduler().AddSchedule(new CPingLiveSchedule(CSchedule::NextId()));
    }
    void TearDown() override
    {
        mapclient::Close();
        g_windowMgr.RemoveAllWindows();
        TimeScheduler::TearDown();
    }
    // Seconds pass on both clocks, one scheduler pass per second, the socket pumped.
    void Wait(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
        {
            clock.Advance(1000);
            calendar.Advance(1);
            Scheduler().Process();
            InstanceCVelConnection()->Poll();
        }
    }
    size_t Pings() const
    {
        size_t n = 0;
        for (const auto& p : server.Received())
            n += p.id == CPingLiveSchedule::kPingPacket ? 1 : 0;
        return n;
    }

    testsupport::ManualClock clock{50000};
    LoopbackServer server;
    CSchedule* schedule = nullptr;
};

} // namespace

TEST_F(KeepAlive, PingsAfterTenSecondsOfSendSilenceAndAnySendPostponesIt)
{
    EXPECT_EQ(schedule->m_interval, 5);
    EXPECT_EQ(schedule->m_repeatMode, CSchedule::REPEAT);
    Wait(6); // runs at 6 s: 6,000 ms of silence
    Wait(6); // runs at 12 s
    ASSERT_TRUE(server.WaitForPacket(CPingLiveSchedule::kPingPacket, 2000));
    EXPECT_EQ(Pings(), 1u);
    EXPECT_EQ(server.Received().back().bytes.size(), 2u);

    // The ping itself and every other packet reset the wait.
    g_lastRecvTime = clock.Now();
    Wait(6);
    mapclient::PumpUntil([] { return true; });
    EXPECT_EQ(Pings(), 1u);
}

TEST_F(KeepAlive, ClosesTheConnectionAfterAMinuteOfServerSilence)
{
    Wait(54); // the pass at 54 s: 54,000 ms without data
    EXPECT_TRUE(InstanceCVelConnection()->IsOpen());
    EXPECT_EQ(g_windowMgr.GetWindow(CPingLiveSchedule::kDisconnectedWindow), nullptr);
    g_lastRecvTime = clock.Now() - 50000; // data arrived in between
    Wait(6);
    EXPECT_TRUE(InstanceCVelConnection()->IsOpen());
    Wait(6);
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
    EXPECT_NE(g_windowMgr.GetWindow(CPingLiveSchedule::kDisconnectedWindow), nullptr);
    const int32_t id = schedule->m_id;
    EXPECT_EQ(schedule->m_active, 0);
    Wait(1);
    EXPECT_EQ(Scheduler().FindSchedule(id), nullptr);
}

TEST_F(KeepAlive, AClosedSocketEndsTheScheduleWithoutAWindow)
{
    mapclient::Close();
    Wait(6);
    EXPECT_EQ(schedule->m_active, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(CPingLiveSchedule::kDisconnectedWindow), nullptr);
}
