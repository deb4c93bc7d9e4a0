#include "RenderTestRig.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/ReferenceScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

std::string GoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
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
        ExpectMatchesGolden(rig.window, GoldenPath(c.golden));
        // Later frames are drawn alike. DirectX 7 keys the grille's windows out only in
        // the first frame: its ground step switches colour keying off for good.
        const std::vector<uint32_t> first = rig.window.Frame();
        ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
        const std::vector<uint32_t> second = rig.window.Frame();
        ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
        EXPECT_EQ(rig.window.Frame(), second);
        if (c.kind == 1)
            EXPECT_NE(second, first);
        else
            EXPECT_EQ(second, first);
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

TEST(ReferenceScene, EveryThreadCountAndTheGenericPathDrawTheSameFrame)
{
    using platform::NRasterDevice;
    struct Defaults
    {
        ~Defaults()
        {
            TestAccess<platform::NRasterDevice>::SetDefaultThreads(0);
            TestAccess<platform::NRasterDevice>::SetDefaultPath(NRasterDevice::Path::Binned);
        }
    } restore;
    for (int kind : {1, 2})
    {
        std::vector<uint32_t> frames[4];
        const struct
        {
            int threads;
            NRasterDevice::Path path;
        } runs[4] = {{1, NRasterDevice::Path::Binned},
                     {2, NRasterDevice::Path::Binned},
                     {4, NRasterDevice::Path::Binned},
                     {1, NRasterDevice::Path::Generic}};
        for (int i = 0; i < 4; ++i)
        {
            TestAccess<platform::NRasterDevice>::SetDefaultThreads(runs[i].threads);
            TestAccess<platform::NRasterDevice>::SetDefaultPath(runs[i].path);
            RenderRig rig(kind, 320, 240);
            ReferenceScene scene(rig.system());
            ASSERT_TRUE(scene.DrawFrame(*rig.renderer));
            frames[i] = rig.window.Frame();
        }
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(frames[i], frames[0]) << "kind " << kind << ", run " << i;
    }
}
