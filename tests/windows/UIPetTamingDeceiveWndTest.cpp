// The pet taming slot machine (91): the reel's frames before and after the click and the
// answer, where it comes to rest and when the window closes, and the one request a click
// sends.
#include "windows/companions/UIPetTamingDeceiveWnd.h"
#include "game/replay/CReplayStream.h"
#include "tests/windows/SocialDialogFixture.h"
#include "windows/companions/CPetTamingReel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr int kFrames = 10;

// The frames shown by that many draws of a motion of ten frames.
std::vector<int> Draw(CPetTamingReel& reel, int draws)
{
    std::vector<int> frames;
    for (int i = 0; i < draws; ++i)
    {
        frames.push_back(reel.Frame());
        reel.AfterDraw(kFrames);
    }
    return frames;
}

TEST(PetTamingReel, SpinsUntilTheClickThenRestsOnFrameSevenAndClosesTwoSecondsLater)
{
    CPetTamingReel reel;
    EXPECT_EQ(Draw(reel, 12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_FALSE(reel.ShouldClose(0));
    EXPECT_TRUE(reel.Click(1000));
    EXPECT_FALSE(reel.Click(1001)); // only the first click counts
    EXPECT_EQ(reel.Motion(), 1);
    // On from frame 2, one frame a draw, and it stays on 7.
    EXPECT_EQ(Draw(reel, 8), (std::vector<int>{2, 3, 4, 5, 6, 7, 7, 7}));
    EXPECT_FALSE(reel.ShouldClose(5000)); // the stop time is taken now
    EXPECT_FALSE(reel.ShouldClose(6999));
    EXPECT_TRUE(reel.ShouldClose(7000));
}

TEST(PetTamingReel, TheAnswerSlowsTheReelToTheResultFrame)
{
    const struct
    {
        int clickedAtFrame; // the reel's frame when the answer comes
        int result;
        int divisorAtRest;
    } cases[] = {
        {2, 3, 7}, // met within the pass at one frame every 7 draws
        {2, 7, 7},
        // Resting on 7 when the answer comes: its counter stands past the result frame,
        // so the pass completes first, the reel turns a frame every 8 draws and still
        // rests on the result when it meets it.
        {7, 0, 8},
    };
    for (const auto& c : cases)
    {
        CPetTamingReel reel;
        reel.Click(0);
        while (reel.Frame() != c.clickedAtFrame)
            reel.AfterDraw(kFrames);
        reel.Answer(c.result);
        EXPECT_EQ(reel.Divisor(), 7);
        int draws = 0;
        while (reel.Frame() != c.result || reel.Divisor() != c.divisorAtRest)
        {
            reel.AfterDraw(kFrames);
            ASSERT_LT(++draws, 1000) << c.result;
        }
        const int counterFrame = reel.Frame();
        Draw(reel, 50);
        EXPECT_EQ(reel.Frame(), counterFrame) << c.result; // it rests there
        EXPECT_FALSE(reel.ShouldClose(1000));
        EXPECT_TRUE(reel.ShouldClose(3000));
    }
}

TEST(PetTamingReel, AReelThatNeverRestsClosesAWhileAfterTheClick)
{
    CPetTamingReel reel;
    reel.Click(100);
    // A motion of four frames never shows frame 7.
    for (int i = 0; i < 100; ++i)
        reel.AfterDraw(4);
    EXPECT_FALSE(reel.ShouldClose(100 + CPetTamingReel::kGiveUpMs - 1));
    EXPECT_TRUE(reel.ShouldClose(100 + CPetTamingReel::kGiveUpMs));
}

class UIPetTamingDeceiveWndTest : public SocialDialogFixture
{
protected:
    UIPetTamingDeceiveWnd* Open()
    {
        auto* w = dynamic_cast<UIPetTamingDeceiveWnd*>(g_windowMgr.MakeWindow(WID_PET_TAMING_DECEIVE));
        if (w)
            w->SendMsg(nullptr, UIPetTamingDeceiveWnd::kSetMsg, 0, 4711);
        return w;
    }
};

TEST_F(UIPetTamingDeceiveWndTest, OneClickAsksToTameTheTarget)
{
    UIPetTamingDeceiveWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // Centred on the 800 x 600 screen.
    EXPECT_EQ(w->m_x, 302);
    EXPECT_EQ(w->m_y, 172);
    EXPECT_EQ(w->m_width, 196);
    EXPECT_EQ(w->m_height, 256);
    w->OnLBtnDown(10, 10);
    w->OnLBtnDown(10, 10);
    ASSERT_EQ(Sent(), std::vector<int>{UIPetTamingDeceiveWnd::kTameMsg});
    EXPECT_EQ(social.requests[0].a, 4711);
    EXPECT_EQ(w->Reel().Target(), 7);
    // The answer (kind 1) sets the result frame; other messages do nothing.
    w->SendMsg(nullptr, UIPetTamingDeceiveWnd::kSetMsg, 1, 3);
    EXPECT_EQ(w->Reel().Target(), 3);
    w->SendMsg(nullptr, 6, 196);
    EXPECT_FALSE(Gone(WID_PET_TAMING_DECEIVE));
}

TEST_F(UIPetTamingDeceiveWndTest, APlaybackClicksNothingButItsAnswerStillCounts)
{
    ScopedRestore<int> playing{g_replayPlaying, 1};
    UIPetTamingDeceiveWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnLBtnDown(10, 10);
    EXPECT_TRUE(social.requests.empty());
    EXPECT_FALSE(w->Reel().Clicked());
    w->SendMsg(nullptr, UIPetTamingDeceiveWnd::kSetMsg, 1, 7);
    EXPECT_EQ(w->Reel().Target(), 7);
}

} // namespace
