#include "3dlib/CTexMgr.h"
#include "resource/C3dModelResV1.h"
#include "resource/C3dModelResV2.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CTexMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RsmWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// The process-wide texture manager on a headless device, fed from pictures in memory;
// counts the loads of each name.
class ModelTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        g_texMgr.SetImageSource(
            [this](const char* name, const std::function<void(const TexImage&)>& use)
            {
                const std::string key = name;
                if (key.find("missing") != std::string::npos)
                    return false;
                ++loads[key];
                use(TexImage{2, 2, pixels.data(), false});
                return true;
            });
    }
    void TearDown() override
    {
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource(nullptr);
    }

    RenderRig rig{2, 64, 48};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(4, 0xFFFFFFFFu);
    std::map<std::string, int> loads;
};

} // namespace

TEST_F(ModelTextureTest, NodesHoldOneUseOfEachTextureAndHandItBack)
{
    fixtures::RsmFile f;
    f.textures = {"wall.bmp", "roof.bmp", "missing.bmp"};
    fixtures::RsmNode second = f.nodes[0];
    second.name = "second";
    second.parent = "node";
    f.nodes[0].textureRefs = {0, 1, 0};
    second.textureRefs = {2, 0};
    f.nodes.push_back(second);
    const auto bytes = fixtures::RsmBytes(f);
    {
        C3dModelResV1 model;
        ASSERT_TRUE(model.LoadFromMemory(bytes.data(), bytes.size(), "m.rsm"));
        const auto& first = model.GetNodes()[0]->textures;
        ASSERT_EQ(first.size(), 3u);
        ASSERT_NE(first[0], nullptr);
        EXPECT_EQ(first[0], first[2]);
        EXPECT_STREQ(first[1]->name, "roof.bmp");
        EXPECT_EQ(first[0]->pinCount, 3u); // twice in the first node, once in the second
        EXPECT_EQ(first[1]->pinCount, 1u);
        const auto& other = model.GetNodes()[1]->textures;
        ASSERT_NE(other[0], nullptr); // the stand-in of a picture that cannot load
        EXPECT_EQ(other[0]->pinCount, 1u);
        EXPECT_EQ(loads["wall.bmp"], 1);
        EXPECT_EQ(TestAccess<CTexMgr>::Count(g_texMgr), 3u);
    }
    EXPECT_EQ(TestAccess<CTexMgr>::Count(g_texMgr), 0u);
}

TEST_F(ModelTextureTest, RefusedFileReleasesWhatItTook)
{
    fixtures::RsmFile f;
    f.major = 2;
    f.minor = 3;
    f.nodes[0].textureNames = {"skin.bmp", "eyes.bmp"};
    fixtures::RsmNode bad = f.nodes[0];
    bad.name = "bad";
    bad.faces[0].vertex[0] = 9;
    f.nodes.push_back(bad);
    const auto bytes = fixtures::RsmBytes(f);
    C3dModelResV2 model;
    EXPECT_FALSE(model.LoadFromMemory(bytes.data(), bytes.size(), "m.rsm2"));
    EXPECT_EQ(loads["skin.bmp"], 1);
    EXPECT_EQ(TestAccess<CTexMgr>::Count(g_texMgr), 0u);
}

TEST_F(ModelTextureTest, SecondFormatNodesTakeTexturesByIndexOrByName)
{
    fixtures::RsmFile byIndex;
    byIndex.major = 2;
    byIndex.minor = 1;
    byIndex.textures = {"first.bmp", "second.bmp"};
    byIndex.nodes[0].textureRefs = {1};
    fixtures::RsmFile byName = byIndex;
    byName.minor = 3;
    byName.nodes[0].textureNames = {"own.bmp"};
    for (const auto& [file, expected] : {std::pair{byIndex, "second.bmp"}, std::pair{byName, "own.bmp"}})
    {
        const auto bytes = fixtures::RsmBytes(file);
        C3dModelResV2 model;
        ASSERT_TRUE(model.LoadFromMemory(bytes.data(), bytes.size(), "m.rsm2"));
        const auto& textures = model.GetNodes()[0]->textures;
        ASSERT_EQ(textures.size(), 1u);
        ASSERT_NE(textures[0], nullptr);
        EXPECT_STREQ(textures[0]->name, expected);
        EXPECT_EQ(textures[0]->pinCount, 1u);
    }
    EXPECT_EQ(loads.count("first.bmp"), 0u);
}
