// The replay playback bar: its requests, the play and pause pair, the speed reset of stop
// and end, and the position's hours, minutes and seconds.
#include "game/replay/CReplayStream.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"
#include "windows/replay/UIReplayButton.h"
#include "windows/replay/UIReplayControlWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

class ReplayBar : public PlayBarFixture
{
protected:
    ReplayBar() { CReplayStream::GetInstance()->SetSpeed(1.0f); }
    ~ReplayBar() override { CReplayStream::GetInstance()->SetSpeed(1.0f); }
    UIReplayControlWnd* Bar()
    {
        return dynamic_cast<UIReplayControlWnd*>(g_windowMgr.MakeWindow(WID_REPLAY_CONTROL));
    }
};

TEST_F(ReplayBar, SitsAtTheBottomRightAndSendsEachRequest)
{
    UIReplayControlWnd* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_x, 800 - 197);
    EXPECT_EQ(bar->m_y, 600 - 138);
    for (int id : {UIReplayControlWnd::kPlay, UIReplayControlWnd::kPause, UIReplayControlWnd::kFaster,
                   UIReplayControlWnd::kSlower})
        bar->SendMsg(nullptr, 6, id);
    CReplayStream::GetInstance()->SetSpeed(4.0f);
    bar->SendMsg(nullptr, 6, UIReplayControlWnd::kStop);
    EXPECT_EQ(CReplayStream::GetInstance()->GetSpeed(), 1.0f);
    CReplayStream::GetInstance()->SetSpeed(4.0f);
    bar->SendMsg(nullptr, 6, UIReplayControlWnd::kEnd);
    EXPECT_EQ(CReplayStream::GetInstance()->GetSpeed(), 1.0f);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{276, 277, 279, 280, 278, 281}));
}

TEST_F(ReplayBar, AClickOnPlayAsksFirstThenShowsPauseInItsPlace)
{
    UIReplayControlWnd* bar = Bar();
    UIReplayButton* play = bar->PlayButton();
    EXPECT_EQ(play->m_x, 5);
    EXPECT_EQ(bar->PauseButton()->m_x, -100);
    // A press released outside changes nothing.
    g_windowMgr.SetCapture(play);
    play->OnLBtnUp(-5, 5);
    EXPECT_TRUE(mode.sent.empty());
    EXPECT_FALSE(bar->Playing());
    g_windowMgr.SetCapture(play);
    play->OnLBtnUp(2, 2);
    EXPECT_EQ(mode.Messages(), std::vector<int>{276});
    EXPECT_TRUE(bar->Playing());
    EXPECT_EQ(bar->PauseButton()->m_x, 5);
    EXPECT_EQ(play->m_x, -100);
    g_windowMgr.SetCapture(bar->PauseButton());
    bar->PauseButton()->OnLBtnUp(2, 2);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{276, 277}));
    EXPECT_FALSE(bar->Playing());
    EXPECT_EQ(play->m_x, 5);
}

TEST_F(ReplayBar, PositionIsSplitIntoHoursMinutesAndSeconds)
{
    EXPECT_EQ(UIReplayControlWnd::PositionParts(3723000), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(UIReplayControlWnd::PositionParts(59999), (std::array<int, 3>{0, 0, 59}));
    EXPECT_EQ(UIReplayControlWnd::SpeedText(9), UIReplayControlWnd::SpeedText(0));
}

} // namespace
