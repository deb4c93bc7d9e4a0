// The map's video textures: one video per exact name, opened from "video\" in the
// archives, looping for as long as the map lives, with a sound that follows the local
// player's distance from the places that show it.
#include "world/CVideoTextureList.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "app/CSoundMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/FakeVideoLibrary.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "world/CVideoTexture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using testsupport::FakeVideoLibrary;

class VideoTextures : public ::testing::Test
{
protected:
    VideoTextures()
    {
        for (const char* name : {"screen.bik", "Screen.bik", "falls.bik"})
        {
            data.Write(std::string("data\\video\\") + name, name);
            library.videos.push_back({name, 4, 2, 3});
        }
        CSoundMgr::CreateInstance();
    }
    ~VideoTextures() override { CSoundMgr::DestroyInstance(); }

    ScopedDataFolder data;
    FakeVideoLibrary library;
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(VideoTextures, OneVideoPerExactNameAndNoneForANameThatDoesNotOpen)
{
    CVideoTextureList list;
    CVideoTexture* screen = list.GetOrCreate("screen.bik", 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(list.GetOrCreate("screen.bik", 1), screen);
    CVideoTexture* other = list.GetOrCreate("Screen.bik", 1);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, screen);
    EXPECT_EQ(library.opened.size(), 2u);
    EXPECT_EQ(list.GetOrCreate("", 1), nullptr);
    EXPECT_EQ(list.GetOrCreate("gone.bik", 1), nullptr);
    EXPECT_EQ(list.GetVideos().size(), 2u);
    EXPECT_EQ(screen->GetName(), "screen.bik");
}

TEST_F(VideoTextures, ModelsRegisteringOneNameShareItsVideoAndAddTheirPlaces)
{
    CVideoTextureList list;
    list.Register("screen.bik", Vec3f{10, 0, 0});
    list.Register("screen.bik", Vec3f{0, 0, 40});
    list.Register("gone.bik", Vec3f{1, 2, 3});
    ASSERT_EQ(list.GetVideos().size(), 1u);
    EXPECT_EQ(list.GetVideos()[0]->GetSoundSources().size(), 2u);
    list.Clear();
    EXPECT_TRUE(list.GetVideos().empty());
    EXPECT_TRUE(library.opened[0]->closed);
}

TEST_F(VideoTextures, MapVideosLoopAndTheirSoundFollowsTheNearestPlace)
{
    g_soundMgr->SetSoundVolume(127);
    CVideoTextureList list;
    Vec3f player{0, 0, 0};
    bool hasPlayer = true;
    list.SetListenerSource([&](Vec3f& at) {
        at = player;
        return hasPlayer;
    });
    list.Register("screen.bik", Vec3f{300, 0, 0});
    list.Register("screen.bik", Vec3f{0, 0, 75});
    list.Register("falls.bik", Vec3f{0, 0, 0}); // no sound place needed to loop
    for (int i = 0; i < 4; ++i)
        list.UpdateAll();
    EXPECT_EQ(library.opened[0]->decoded, (std::vector<uint32_t>{1, 2, 3, 1}));
    // 75 from the nearer place: half the effect volume, shifted.
    EXPECT_EQ(library.opened[0]->volumes.back(), 63 << 8);
    player = Vec3f{0, 0, 75 + 150};
    list.UpdateAll();
    EXPECT_EQ(library.opened[0]->volumes.back(), 0);
    player = Vec3f{300, 0, 0};
    list.UpdateAll();
    EXPECT_EQ(library.opened[0]->volumes.back(), 32512);
    // Without a local player the frames go on and the volume is left alone.
    hasPlayer = false;
    const size_t volumes = library.opened[0]->volumes.size();
    list.UpdateAll();
    EXPECT_EQ(library.opened[0]->volumes.size(), volumes);
    EXPECT_EQ(library.opened[0]->decoded.size(), 7u);
}

TEST_F(VideoTextures, AVideoWithoutPlacesNeverSetsItsVolume)
{
    CVideoTextureList list;
    list.SetListenerSource([](Vec3f& at) {
        at = Vec3f{};
        return true;
    });
    ASSERT_NE(list.GetOrCreate("falls.bik", 1), nullptr);
    list.UpdateAll();
    list.UpdateAll();
    EXPECT_TRUE(library.opened[0]->volumes.empty());
}

TEST_F(VideoTextures, AStandInOfTheVideosNameIsRemadeAtTheVideosSizeAndGetsItsFrames)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    // A model loaded on the world's thread got the one-texel stand-in before the video opened.
    CTexture* texture = g_texMgr.GetTexture("screen.bik", false, false, true, false);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->standIn, 1);
    CVideoTextureList list;
    list.Register("screen.bik", Vec3f{0, 0, 0});
    list.UpdateAll();
    EXPECT_EQ(g_texMgr.GetTexture("screen.bik", false, false, true, false), texture);
    EXPECT_EQ(texture->standIn, 0);
    EXPECT_EQ(texture->GetWidth(), 4u);
    EXPECT_EQ(texture->GetHeight(), 2u);
    SSurfaceLockInfo lock = texture->Lock();
    ASSERT_TRUE(lock.locked);
    ASSERT_GE(lock.width, 4u);
    // Frame 1, row 1, column 3 as the made-up video paints it.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(lock.bits + lock.pitch)[3], 0xFF010103u);
    texture->Unlock();
    list.Clear();
    g_texMgr.DeleteAll();
}

TEST(VideoTextureVolume, FallsWithDistanceToNothingAtTheLimit)
{
    struct Case
    {
        float distance;
        int effectVolume, volume;
    };
    for (const Case c : {Case{0, 127, 32512}, Case{75, 127, 63 << 8}, Case{149.9f, 127, 0}, Case{150, 127, 0},
                         Case{250, 127, 0}, Case{30, 100, 80 << 8}, Case{0, 0, 0}})
        EXPECT_EQ(CVideoTexture::VolumeAt(c.distance, c.effectVolume), c.volume) << c.distance << " " << c.effectVolume;
}

} // namespace
