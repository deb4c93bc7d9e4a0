#include "resource/CEZeffectRes.h"

#include "3dlib/CTexMgr.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/StrWriter.h"

#include <gtest/gtest.h>

namespace
{

bool EffectLoad(CEZeffectRes& str, const fixtures::StrFile& f)
{
    const auto bytes = fixtures::StrBytes(f);
    return str.LoadFromMemory(bytes.data(), bytes.size());
}

fixtures::StrFile TwoLayers()
{
    fixtures::StrFile f;
    fixtures::StrLayer fire;
    fire.textures = {"fire", "fire.tga"};
    fire.keys = {{0, 0, 100.0f, 0.0f, 255.0f}, {10, 1, 2.0f, 1.0f, -5.0f}};
    f.layers = {fire, fixtures::StrLayer{}};
    return f;
}

// Stands in for the texture manager: counts the names it is asked for.
struct CountingLoader
{
    std::vector<std::string> asked;
    CTexture* fake = reinterpret_cast<CTexture*>(&asked);
};

} // namespace

TEST(CEZeffectResTest, ReadsHeaderLayersAndKeyFrames)
{
    CEZeffectRes str;
    ASSERT_TRUE(EffectLoad(str, TwoLayers()));
    EXPECT_EQ(str.GetFps(), 60);
    EXPECT_EQ(str.GetFrameCount(), 30);
    ASSERT_EQ(str.GetLayerCount(), 2);
    EXPECT_EQ(str.GetTextureCount(0), 2);
    EXPECT_EQ(str.GetTextureCount(1), 0);
    EXPECT_EQ(str.GetKeyFrameCount(1), 0);
    ASSERT_EQ(str.GetKeyFrameCount(0), 2);
    CEZeffectRes::lcKeyFrame key;
    ASSERT_TRUE(str.GetKeyFrame(0, 1, key));
    EXPECT_EQ(key.frame, 10);
    EXPECT_EQ(key.type, 1);
    EXPECT_EQ(key.pos[0], 2.0f);
    EXPECT_EQ(key.textureFrame, 1.0f);
    EXPECT_EQ(key.colour[3], -5.0f);
    EXPECT_EQ(key.srcBlend, 5);
    EXPECT_EQ(key.destBlend, 2);
    EXPECT_FALSE(str.GetKeyFrame(0, 2, key));
    EXPECT_FALSE(str.GetKeyFrame(2, 0, key));
}

TEST(CEZeffectResTest, TexturesAreNamedUnderEffectAndLoadedOnceOnFirstUse)
{
    CountingLoader counter;
    CEZeffectRes::SetTextureLoader([&counter](const std::string& name) {
        counter.asked.push_back(name);
        return counter.fake;
    });
    CEZeffectRes str;
    ASSERT_TRUE(EffectLoad(str, TwoLayers()));
    EXPECT_EQ(str.GetTextureName(0, 0), "effect\\fire.bmp");
    EXPECT_EQ(str.GetTextureName(0, 1), "effect\\fire.tga");
    EXPECT_EQ(str.GetTextureName(0, 0, "ice\\"), "effect\\ice\\fire.bmp");
    EXPECT_EQ(str.GetTexture(0, 0), counter.fake);
    EXPECT_EQ(str.GetTexture(0, 0), counter.fake);
    EXPECT_EQ(str.GetTexture(0, 2), GetNullTexture()); // equal to the count
    EXPECT_EQ(str.GetTexture(1, 0), nullptr); // a layer without textures
    EXPECT_EQ(counter.asked, std::vector<std::string>{"effect\\fire.bmp"});
    CEZeffectRes::SetTextureLoader(nullptr);
}

TEST(CEZeffectResTest, RefusesWrongVersionAndCountsPastTheirLimits)
{
    testsupport::MessageBoxRecorder boxes;
    auto wrong = TwoLayers();
    wrong.version = 147;
    CEZeffectRes str;
    EXPECT_FALSE(EffectLoad(str, wrong));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "LoadAniClip: Version is incorrect");

    struct Case
    {
        const char* name;
        void (*change)(fixtures::StrFile&);
    };
    const Case cases[] = {
        {"61 layers", [](fixtures::StrFile& f) { f.layers.assign(61, fixtures::StrLayer{}); }},
        {"layers missing", [](fixtures::StrFile& f) { f.layerCountOverride = 3; }},
        {"111 textures",
         [](fixtures::StrFile& f) { f.layers[1].textures.assign(111, "a"); }},
        {"texture names missing", [](fixtures::StrFile& f) { f.layers[0].textureCountOverride = 5; }},
        {"key frames missing", [](fixtures::StrFile& f) { f.layers[1].keyCountOverride = 1; }},
        {"negative key count", [](fixtures::StrFile& f) { f.layers[1].keyCountOverride = 0x7FFFFFFF; }},
    };
    for (const Case& c : cases)
    {
        auto f = TwoLayers();
        c.change(f);
        EXPECT_FALSE(EffectLoad(str, f)) << c.name;
        EXPECT_EQ(str.GetLayerCount(), 0) << c.name;
    }
    auto limits = TwoLayers();
    limits.layers.assign(60, fixtures::StrLayer{});
    limits.layers[0].textures.assign(110, "a");
    EXPECT_TRUE(EffectLoad(str, limits));
}
