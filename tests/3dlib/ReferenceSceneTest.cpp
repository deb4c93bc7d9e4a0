#include "RenderTestRig.h"
#include "platform/gfx/NPngFile.h"
#include "tests/support/ReferenceScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

std::string GoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// Channels may differ by 2 on at most one pixel in a thousand; anything more is a change.
void ExpectMatchesGolden(const platform::NMemoryPresentTarget& frame, const char* name)
{
    const std::string path = GoldenPath(name);
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(frame.SavePng(path));
    }
    std::vector<uint32_t> golden;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(path, golden, w, h)) << path;
    ASSERT_EQ(w, frame.FrameWidth());
    ASSERT_EQ(h, frame.FrameHeight());
    size_t off = 0, far = 0;
    for (size_t i = 0; i < golden.size(); ++i)
    {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((golden[i] >> shift) & 0xFF) -
                                             static_cast<int>((frame.Frame()[i] >> shift) & 0xFF)));
        off += worst > 0;
        far += worst > 2;
    }
    EXPECT_EQ(far, 0u) << name;
    EXPECT_LE(off, golden.size() / 1000) << name;
}

} // namespace

TEST(ReferenceScene, BothBackEndsDrawTheGoldenFrame)
{
    struct Case
    {
        int kind;
        const char* golden;
    } cases[] = {{1, "scene_dx7.png"}, {2, "scene_dx9.png"}};
    for (const Case& c : cases)
    {
        RenderRig rig(c.kind, 320, 240);
        ASSERT_EQ(rig.result, S_OK);
        ReferenceScene scene(rig.system());
        ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
        ExpectMatchesGolden(rig.window, c.golden);
        // The scene is drawn the same way every frame.
        std::vector<uint32_t> first = rig.window.Frame();
        ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
        EXPECT_EQ(rig.window.Frame(), first);
    }
}

TEST(ReferenceScene, BackEndsAgreeWhereTheirRulesAreTheSame)
{
    std::vector<uint32_t> frames[2];
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 160, 120);
        ReferenceScene scene(rig.system());
        ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
        frames[kind - 1] = rig.window.Frame();
    }
    ASSERT_EQ(frames[0].size(), frames[1].size());
    size_t differing = 0;
    for (size_t i = 0; i < frames[0].size(); ++i)
        differing += frames[0][i] != frames[1][i];
    // The back-ends differ only in colour keying and R5G6B5 magenta handling.
    EXPECT_LT(differing, frames[0].size() / 20);
}
