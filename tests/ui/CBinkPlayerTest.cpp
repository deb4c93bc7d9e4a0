// The video player: frames decoded when due, late ones dropped, the end of a play-once
// video and the wrap of a looping one, opening from the disk or from the archives, and the
// copy of a frame into textures smaller or larger than the video.
#include "ui/CBinkPlayer.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CBinkPlayerAccess.h"
#include "tests/support/FakeVideoLibrary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using testsupport::FakeVideoLibrary;

class VideoPlayer : public ::testing::Test
{
protected:
    VideoPlayer() { library.videos = {{"intro.bik", 4, 2, 3}}; }

    // Advance results until the n-th call.
    std::vector<bool> Advances(CBinkPlayer& player, int n)
    {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i)
            out.push_back(player.Advance());
        return out;
    }

    FakeVideoLibrary library;
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(VideoPlayer, APlayOnceVideoReportsEveryFrameButTheLastThenFinishesClosed)
{
    CBinkPlayer player;
    EXPECT_EQ(player.GetState(), CBinkPlayer::kClosed);
    ASSERT_TRUE(player.Open("intro.bik", 0, false));
    EXPECT_EQ(library.opened[0]->flags, CBinkPlayer::kOpenFlags);
    EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);
    EXPECT_EQ(Advances(player, 5), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(library.opened[0]->decoded, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(player.GetState(), CBinkPlayer::kFinished);
    EXPECT_TRUE(library.opened[0]->closed);
    EXPECT_EQ(player.GetHandle(), nullptr);
}

TEST_F(VideoPlayer, ALoopingVideoGoesOnAtItsFirstFrameWithoutAnEnd)
{
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("intro.bik", 1, false));
    EXPECT_EQ(Advances(player, 7), std::vector<bool>(7, true));
    EXPECT_EQ(library.opened[0]->decoded, (std::vector<uint32_t>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);
}

TEST_F(VideoPlayer, NothingIsDecodedBeforeAFrameIsDueAndLateFramesAreDropped)
{
    library.videos[0].frames = 6;
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("intro.bik", 0, false));
    library.waits = 2;
    EXPECT_EQ(Advances(player, 2), (std::vector<bool>{false, false}));
    EXPECT_TRUE(library.opened[0]->decoded.empty());
    library.lateFrames = 2;
    EXPECT_TRUE(player.Advance());
    EXPECT_EQ(library.opened[0]->decoded, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(player.Advance());
    EXPECT_EQ(library.opened[0]->decoded.back(), 4u);
}

TEST_F(VideoPlayer, AVideoTheLibraryRefusesShowsItsTextAndTheOldVideoIsClosedFirst)
{
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("intro.bik", 1, false));
    EXPECT_FALSE(player.Open("missing.bik", 1, false));
    EXPECT_TRUE(library.opened[0]->closed);
    EXPECT_EQ(player.GetHandle(), nullptr);
    EXPECT_FALSE(player.Advance());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "no such video");
    EXPECT_EQ(boxes.Boxes()[0].title, "Error");
}

TEST_F(VideoPlayer, TheBuildsOwnLibraryNamesWhyAVideoDoesNotOpen)
{
    TestAccess<CBinkPlayer>::SetLibrary(nullptr);
    CBinkPlayer player;
    EXPECT_FALSE(player.Open("intro.bik", 0, false));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("cannot be read"), std::string::npos) << boxes.Boxes()[0].text;
    TestAccess<CBinkPlayer>::SetLibrary(&library);
}

TEST_F(VideoPlayer, FromTheArchivesTheFileIsReadUnderDataAndPlayedFromMemory)
{
    ScopedDataFolder data;
    ASSERT_TRUE(data.Write("data\\video\\screen.bik", "screen.bik"));
    library.videos.push_back({"screen.bik", 2, 2, 2});
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("video\\screen.bik", 1, true));
    ASSERT_EQ(library.opened.size(), 1u);
    EXPECT_EQ(library.opened[0]->flags, CBinkPlayer::kOpenFlags | CBinkPlayer::kFromMemoryFlag);
    EXPECT_EQ(library.opened[0]->memoryBytes, 10u);
    // A file that is not there fails quietly.
    EXPECT_FALSE(player.Open("video\\gone.bik", 1, true));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(VideoPlayer, AFrameIsCopiedClippedToTheTexture)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("intro.bik", 1, false));
    ASSERT_TRUE(player.Advance());
    EXPECT_FALSE(player.CopyToTexture(nullptr));
    struct Case
    {
        int width, height;
    };
    // Smaller than the 4 x 2 video (a stand-in or reduced detail), and larger.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{8, 4}})
    {
        std::unique_ptr<CTexture> texture(CreateRawTexture(c.width, c.height, PF_A8R8G8B8, false, false));
        ASSERT_NE(texture, nullptr);
        {
            SSurfaceLockInfo lock = texture->Lock();
            ASSERT_TRUE(lock.locked);
            for (uint32_t y = 0; y < lock.height; ++y)
                for (uint32_t x = 0; x < lock.width; ++x)
                    reinterpret_cast<uint32_t*>(lock.bits + y * static_cast<uint32_t>(lock.pitch))[x] = 0x12345678;
            texture->Unlock();
        }
        ASSERT_TRUE(player.CopyToTexture(texture.get()));
        SSurfaceLockInfo lock = texture->Lock();
        ASSERT_TRUE(lock.locked);
        for (uint32_t y = 0; y < lock.height; ++y)
            for (uint32_t x = 0; x < lock.width; ++x)
            {
                const uint32_t got = reinterpret_cast<const uint32_t*>(lock.bits + y * static_cast<uint32_t>(lock.pitch))[x];
                const uint32_t want = x < 4 && y < 2 ? 0xFF010000u | (y << 8) | x : 0x12345678u;
                EXPECT_EQ(got, want) << c.width << "x" << c.height << " at " << x << "," << y;
            }
        texture->Unlock();
    }
}

} // namespace
