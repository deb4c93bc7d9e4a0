// The video window (304): the video letterboxed across the screen, the skip button in its
// corner, Escape asking first, the end of the video closing it, and the music silenced
// while it plays and given back at the volume from before.
#include "windows/login/UIVideoWnd.h"

#include "3dlib/CTexture.h"
#include "app/CSoundMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/FakeVideoLibrary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "ui/CBinkPlayer.h"
#include "windows/login/UISkipButton.h"

#include <gtest/gtest.h>

namespace
{

class VideoWindow : public ChatWindowsFixture
{
protected:
    VideoWindow()
    {
        UIVideoWnd::RegisterWindowClass();
        library.videos = {{"openning.bik", 8, 2, 4}};
        CSoundMgr::CreateInstance();
    }
    ~VideoWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(UIVideoWnd::RegisterWindowClass);
        CSoundMgr::DestroyInstance();
    }
    UIVideoWnd* Open(const char* file = "openning.bik")
    {
        auto* w = dynamic_cast<UIVideoWnd*>(g_windowMgr.MakeWindow(UIVideoWnd::kWindowId));
        if (w)
            w->SendMsg(nullptr, UIVideoWnd::kOpenMsg, reinterpret_cast<intptr_t>(file));
        return w;
    }

    testsupport::FakeVideoLibrary library;
    testsupport::MessageBoxRecorder errorBoxes;
};

TEST_F(VideoWindow, FillsTheScreenWithTheSkipButtonInItsLowerRightCorner)
{
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 800);
    EXPECT_EQ(w->m_height, 600);
    ASSERT_EQ(w->m_children.size(), 1u);
    const UIWindow* skip = w->m_children.front();
    EXPECT_NE(dynamic_cast<const UISkipButton*>(skip), nullptr);
    EXPECT_EQ(skip->m_id, UIVideoWnd::kSkipButtonId);
    // 800 - 127 - 33 and 600 - 43 - 110: at 1024 x 768 it is (864, 615).
    EXPECT_EQ(skip->m_x, 640);
    EXPECT_EQ(skip->m_y, 447);
    EXPECT_EQ(skip->m_width, 127);
    EXPECT_EQ(skip->m_height, 43);
    EXPECT_TRUE(w->CanActivate());
}

TEST_F(VideoWindow, TheSkipTextIsWhiteAndTurnsOrangeUnderThePointer)
{
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    auto* skip = dynamic_cast<UISkipButton*>(w->m_children.front());
    ASSERT_NE(skip, nullptr);
    // The text colours keep red in the lowest byte: FFFFFF white, FFC74E orange.
    const struct
    {
        int x, y;
        uint32_t colour;
    } cases[] = {{-5, -5, 0xFFFFFFu}, {5, 5, 0x4EC7FFu}};
    for (const auto& c : cases)
    {
        skip->OnMouseMove(c.x, c.y);
        text.draws.clear();
        skip->OnDraw();
        ASSERT_EQ(text.draws.size(), 1u);
        EXPECT_EQ(text.draws[0].text, "SKIP>");
        EXPECT_TRUE(text.draws[0].bold);
        EXPECT_EQ(text.draws[0].height, 30);
        EXPECT_EQ(text.draws[0].colour, c.colour) << "pointer at " << c.x << "," << c.y;
    }
}

TEST(VideoWindowLetterbox, FramesAreAsWideAsTheWindowAndNeverTallerThanIt)
{
    struct Case
    {
        int windowWidth, windowHeight, videoWidth, videoHeight;
        double height;
    };
    for (const Case c : {Case{1024, 768, 640, 480, 768}, Case{1024, 768, 640, 240, 384}, Case{800, 600, 8, 2, 200},
                         Case{1024, 768, 240, 640, 768}, Case{1024, 768, 0, 480, 768}})
        EXPECT_DOUBLE_EQ(UIVideoWnd::FrameHeight(c.windowWidth, c.windowHeight, c.videoWidth, c.videoHeight), c.height)
            << c.videoWidth << "x" << c.videoHeight;
}

TEST_F(VideoWindow, DrawsBlackThenTheFrameStretchedBetweenBands)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->GetFrameTexture(), nullptr);
    EXPECT_EQ(w->GetFrameTexture()->GetWidth(), 8u);
    w->OnProcess();
    w->OnDraw();
    ASSERT_EQ(w->QueuedCount(), 2u);
    EXPECT_EQ(w->QueuedAt(0).texture, nullptr);
    EXPECT_EQ(w->QueuedAt(0).vertices[0].diffuse, 0xFF000000u);
    const RenderPrimitive& frame = w->QueuedAt(1);
    EXPECT_EQ(frame.texture, w->GetFrameTexture());
    // 8 x 2 over 800 is 200 high, (600 - 200) / 2 from the top.
    EXPECT_FLOAT_EQ(frame.vertices[0].y, 200.0f);
    EXPECT_FLOAT_EQ(frame.vertices[3].y, 400.0f);
    EXPECT_FLOAT_EQ(frame.vertices[3].x, 800.0f);
}

// A video that does not open shows its error box, draws black until the next frame and
// then ends the window, as the end of a video does: no black screen waits for a skip.
TEST_F(VideoWindow, AVideoThatDoesNotOpenEndsTheWindowAfterItsErrorBox)
{
    UIVideoWnd* w = Open("missing.bik");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(errorBoxes.Boxes().size(), 1u);
    EXPECT_EQ(errorBoxes.Boxes()[0].text, "no such video");
    EXPECT_EQ(w->GetFrameTexture(), nullptr);
    w->OnDraw();
    EXPECT_EQ(w->QueuedCount(), 1u);
    EXPECT_FALSE(Closed(UIVideoWnd::kWindowId));
    w->OnProcess();
    EXPECT_TRUE(Closed(UIVideoWnd::kWindowId));
}

// A video that opens after one that did not plays on.
TEST_F(VideoWindow, AVideoThatOpensAfterOneThatDidNotPlays)
{
    UIVideoWnd* w = Open("missing.bik");
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIVideoWnd::kOpenMsg, reinterpret_cast<intptr_t>("openning.bik"));
    w->OnProcess();
    EXPECT_FALSE(Closed(UIVideoWnd::kWindowId));
    EXPECT_EQ(w->GetPlayer()->GetState(), CBinkPlayer::kPlaying);
}

TEST_F(VideoWindow, EscapeAsksAndOnlyYesStopsTheVideo)
{
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    mode.boxAnswer = 179;
    w->SendMsg(nullptr, UIVideoWnd::kKeyMsg, 27);
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(mode.boxes[0], "m3142");
    EXPECT_FALSE(Closed(UIVideoWnd::kWindowId));
    EXPECT_EQ(w->GetPlayer()->GetState(), CBinkPlayer::kPlaying);
    // Other keys ask nothing.
    w->SendMsg(nullptr, UIVideoWnd::kKeyMsg, 'A');
    EXPECT_EQ(mode.boxes.size(), 1u);
    mode.boxAnswer = UIVideoWnd::kYes;
    w->SendMsg(nullptr, UIVideoWnd::kKeyMsg, 27);
    EXPECT_EQ(mode.boxes.size(), 2u);
    EXPECT_TRUE(Closed(UIVideoWnd::kWindowId));
}

TEST_F(VideoWindow, ThePlayOnceVideoClosesTheWindowAtItsEnd)
{
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        w->OnProcess();
        EXPECT_FALSE(Closed(UIVideoWnd::kWindowId)) << i;
    }
    w->OnProcess();
    EXPECT_TRUE(Closed(UIVideoWnd::kWindowId));
}

TEST_F(VideoWindow, TheMusicIsSilencedAndComesBackAtTheVolumeFromBefore)
{
    g_soundMgr->SetStreamVolumeLimit(100);
    g_soundMgr->SetStreamVolume(70);
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIVideoWnd::kVolumeMsg, 100, 0);
    EXPECT_EQ(library.opened[0]->volumes, (std::vector<int>{100 * 256}));
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 0);
    EXPECT_EQ(w->GetSavedMusicVolume(), 70);
    w->SendMsg(nullptr, UIVideoWnd::kPauseMsg);
    EXPECT_TRUE(library.opened[0]->paused);
    w->SendMsg(nullptr, UIVideoWnd::kPauseMsg);
    EXPECT_FALSE(library.opened[0]->paused);
    w->SendMsg(nullptr, UIButton::kClickMsg, UIVideoWnd::kSkipButtonId);
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 70);
    EXPECT_TRUE(library.opened[0]->closed);
}

TEST_F(VideoWindow, AVolumeWithoutSilencingLeavesTheMusicAlone)
{
    g_soundMgr->SetStreamVolume(70);
    UIVideoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIVideoWnd::kVolumeMsg, 50, 1);
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 70);
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 70);
}

} // namespace

TEST_F(VideoWindow, TheLoginStartPlaysTheOpeningVideoOnlyWhileTheOptionAsksForIt)
{
    g_soundMgr->SetStreamVolumeLimit(90);
    g_soundMgr->SetStreamVolume(60);
    uint8_t showVideo = 0;
    EXPECT_FALSE(UIVideoWnd::PlayOpeningIfAsked(showVideo));
    EXPECT_EQ(g_windowMgr.GetWindow(UIVideoWnd::kWindowId), nullptr);
    EXPECT_TRUE(library.opened.empty());

    showVideo = 1;
    EXPECT_TRUE(UIVideoWnd::PlayOpeningIfAsked(showVideo));
    EXPECT_EQ(showVideo, 0) << "cleared, so the next start goes without it";
    auto* w = dynamic_cast<UIVideoWnd*>(g_windowMgr.GetWindow(UIVideoWnd::kWindowId));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(library.opened.size(), 1u);
    EXPECT_EQ(library.opened[0]->opened, "openning.bik");
    EXPECT_EQ(library.opened[0]->volumes, (std::vector<int>{90 * 256})) << "the set music volume";
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 0);
    EXPECT_EQ(w->GetSavedMusicVolume(), 60);

    EXPECT_FALSE(UIVideoWnd::PlayOpeningIfAsked(showVideo));
    EXPECT_EQ(library.opened.size(), 1u);
}
