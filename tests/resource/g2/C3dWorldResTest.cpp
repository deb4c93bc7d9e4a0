#include "resource/C3dWorldRes.h"

#include "resource/C3dBoxTree.h"
#include "tests/resource/g2/C3dBoxTreeAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RswWriter.h"
#include "tests/support/WorldFixtures.h"

#include <gtest/gtest.h>

namespace
{

bool WorldLoad(C3dWorldRes& rsw, const fixtures::RswFile& f)
{
    const auto bytes = fixtures::RswBytes(f);
    return rsw.LoadFromMemory(bytes.data(), bytes.size());
}

fixtures::RswFile Version(uint8_t major, uint8_t minor)
{
    fixtures::RswFile f;
    f.major = major;
    f.minor = minor;
    f.waterLevel = 7.0f;
    f.waterType = 2;
    f.waveHeight = 3.0f;
    f.waterTextureCycle = 9;
    f.longitude = 10;
    f.latitude = 20;
    f.diffuse[0] = 0.5f;
    f.ambient[2] = 0.1f;
    f.area[0] = -100;
    return f;
}

} // namespace

TEST(C3dWorldResTest, FieldsFollowTheirVersionGates)
{
    struct Case
    {
        uint8_t major, minor;
        bool attr, waterLevel, waves, cycle, light, area, boxTree;
    };
    const Case cases[] = {
        {1, 2, false, false, false, false, false, false, false},
        {1, 3, false, true, false, false, false, false, false},
        {1, 4, true, true, false, false, false, false, false},
        {1, 5, true, true, false, false, true, false, false},
        {1, 6, true, true, false, false, true, true, false},
        {1, 7, true, true, false, false, true, true, false},
        {1, 8, true, true, true, false, true, true, false},
        {1, 9, true, true, true, true, true, true, false},
        {2, 0, true, true, true, true, true, true, false},
        {2, 1, true, true, true, true, true, true, true},
        {2, 2, true, true, true, true, true, true, true},
        {2, 5, true, true, true, true, true, true, true},
        {2, 6, true, false, false, false, true, true, true},
    };
    for (const Case& c : cases)
    {
        auto f = Version(c.major, c.minor);
        f.buildNumber = 100;
        f.renderFlag = 1;
        fixtures::RswModel model;
        f.objects = {fixtures::RswModelObject(model, f)};
        C3dWorldRes rsw;
        const std::string at = std::to_string(c.major) + "." + std::to_string(c.minor);
        ASSERT_TRUE(WorldLoad(rsw, f)) << at;
        EXPECT_EQ(rsw.GetGroundFileName(), "varnholt.gnd") << at;
        EXPECT_EQ(rsw.GetAttrFileName(), c.attr ? "varnholt.gat" : "") << at;
        if (c.waterLevel)
        {
            EXPECT_EQ(rsw.GetWaterLevel(), 7.0f) << at;
        }
        EXPECT_EQ(rsw.GetWaterType(), c.waves ? 2 : 0) << at;
        EXPECT_EQ(rsw.GetWaveHeight(), c.waves ? 3.0f : 1.0f) << at;
        EXPECT_EQ(rsw.GetWaterTextureCycle(), c.cycle ? 9 : 3) << at;
        EXPECT_EQ(rsw.GetLightLongitude(), c.light ? 10 : 45) << at;
        EXPECT_EQ(rsw.GetLight().diffuse.x, c.light ? 0.5f : 1.0f) << at;
        EXPECT_FLOAT_EQ(rsw.GetLight().ambient.z, c.light ? 0.1f : 0.3f) << at;
        EXPECT_EQ(rsw.GetAreaBounds()[0], c.area ? -100 : -500) << at;
        EXPECT_EQ(rsw.GetBoxTree() != nullptr, c.boxTree) << at;
        EXPECT_EQ(rsw.GetRenderFlag(), c.major == 2 && c.minor >= 2 ? 1 : 0) << at;
        EXPECT_EQ(rsw.GetBuildNumber(), c.major == 2 && c.minor >= 5 ? 100 : 0) << at;
        ASSERT_EQ(rsw.GetModels().size(), 1u) << at;
        const auto& m = rsw.GetModels()[0];
        EXPECT_EQ(m.modelName, "tree.rsm") << at;
        EXPECT_EQ(m.animType, c.waterLevel || c.major == 2 ? 2 : 0) << at;
        EXPECT_EQ(m.position.z, 3.0f) << at;
        EXPECT_EQ(m.rotation.y, 90.0f) << at;
    }
}

TEST(C3dWorldResTest, ModelFlagByteOnlyFromBuild186OfVersionTwoSix)
{
    for (int32_t build : {185, 186})
    {
        auto f = Version(2, 6);
        f.buildNumber = build;
        fixtures::RswModel model;
        model.flag = 1;
        f.objects = {fixtures::RswModelObject(model, f)};
        C3dWorldRes rsw;
        ASSERT_TRUE(WorldLoad(rsw, f));
        ASSERT_EQ(rsw.GetModels().size(), 1u);
        EXPECT_EQ(rsw.GetModels()[0].flag, build == 186);
        EXPECT_EQ(rsw.GetModels()[0].modelName, "tree.rsm");
    }
}

TEST(C3dWorldResTest, ModelSpeedOutsideItsRangeBecomesOne)
{
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-1.0f, 1.0f}, {150.0f, 1.0f}, {100.0f, 100.0f},
                                             {0.5f, 0.5f}};
    for (auto [speed, expected] : cases)
    {
        auto f = Version(2, 1);
        fixtures::RswModel model;
        model.animSpeed = speed;
        f.objects = {fixtures::RswModelObject(model, f)};
        C3dWorldRes rsw;
        ASSERT_TRUE(WorldLoad(rsw, f));
        EXPECT_EQ(rsw.GetModels()[0].animSpeed, expected) << speed;
    }
}

TEST(C3dWorldResTest, ReadsSoundsEffectsAndSkipsLightsAndUnknownTypes)
{
    for (uint8_t minor : {9, 0})
    {
        auto f = Version(minor == 9 ? 1 : 2, minor);
        f.objects = {
            {2, std::vector<uint8_t>(108, 0xAB)},
            {5, {}},
            fixtures::RswSoundObject(std::string(80, 's'), "wind.wav", 9.0f, f),
            fixtures::RswEffectObject("fire", 47),
        };
        C3dWorldRes rsw;
        ASSERT_TRUE(WorldLoad(rsw, f));
        EXPECT_TRUE(rsw.GetModels().empty());
        ASSERT_EQ(rsw.GetSounds().size(), 1u);
        const auto& s = rsw.GetSounds()[0];
        // Older files keep at most 79 characters of a name; newer ones the whole field.
        EXPECT_EQ(s.name.size(), minor == 9 ? 79u : 80u);
        EXPECT_EQ(s.waveName, "wind.wav");
        EXPECT_EQ(s.cycle, minor == 9 ? 4.0f : 9.0f);
        EXPECT_EQ(s.range, 100.0f);
        ASSERT_EQ(rsw.GetEffects().size(), 1u);
        EXPECT_EQ(rsw.GetEffects()[0].effectId, 47);
        EXPECT_EQ(rsw.GetEffects()[0].param[3], 44u);
    }
}

TEST(C3dWorldResTest, LightDirectionAndTintsFollowTheFile)
{
    struct Case
    {
        int32_t longitude, latitude;
        Vec3f expected;
    };
    const Case cases[] = {{0, 0, {0, 1, 0}}, {0, 90, {0, 0, 1}}, {90, 90, {1, 0, 0}}};
    int told = 0;
    Vec3f diffuse, ambient;
    C3dWorldRes::SetLightListener([&](const Vec3f& d, const Vec3f& a) {
        ++told;
        diffuse = d;
        ambient = a;
    });
    for (const Case& c : cases)
    {
        auto f = Version(1, 5);
        f.longitude = c.longitude;
        f.latitude = c.latitude;
        C3dWorldRes rsw;
        ASSERT_TRUE(WorldLoad(rsw, f));
        EXPECT_NEAR(rsw.GetLight().direction.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(rsw.GetLight().direction.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(rsw.GetLight().direction.z, c.expected.z, 1e-5f);
    }
    // Every load tells the listener the light's colours; a file that fails to parse does not.
    testsupport::MessageBoxRecorder boxes;
    auto broken = fixtures::RswBytes(Version(2, 1));
    broken.resize(broken.size() / 2);
    C3dWorldRes rsw;
    EXPECT_FALSE(rsw.LoadFromMemory(broken.data(), broken.size()));
    C3dWorldRes::SetLightListener({});
    EXPECT_EQ(told, 3);
    EXPECT_EQ(diffuse.x, 0.5f);
    EXPECT_FLOAT_EQ(ambient.z, 0.1f);
}

TEST(C3dWorldResTest, BoxTreeNodesAreReadInPreOrder)
{
    C3dWorldRes rsw;
    ASSERT_TRUE(WorldLoad(rsw, Version(2, 1)));
    const C3dBoxTree* root = rsw.GetBoxTree();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TestAccess<C3dBoxTree>::CountNodes(*root), C3dBoxTree::kFullTreeNodes);
    // Node 1 in pre-order is the root's first child; its maximum x is field 0.
    EXPECT_EQ(root->GetChild(0)->GetBox().max.x, fixtures::BoxTreeValue(1, 0));
    auto tree = rsw.TakeBoxTree();
    EXPECT_EQ(rsw.GetBoxTree(), nullptr);
    EXPECT_NE(tree, nullptr);
}

TEST(C3dWorldResTest, RefusesBadMagicNewerVersionsAndTruncatedData)
{
    testsupport::MessageBoxRecorder boxes;
    C3dWorldRes rsw;
    auto bytes = fixtures::RswBytes(Version(2, 1));
    bytes[0] = 'X';
    EXPECT_FALSE(rsw.LoadFromMemory(bytes.data(), bytes.size()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Invalid Format");

    for (auto [major, minor] : {std::pair<uint8_t, uint8_t>{2, 7}, {3, 0}})
    {
        boxes.Clear();
        EXPECT_FALSE(WorldLoad(rsw, Version(major, minor)));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Unsupported Version\n current version: 2.6 < " + std::to_string(major) +
                                             "." + std::to_string(minor));
    }

    auto counted = Version(1, 9);
    fixtures::RswModel model;
    counted.objects = {fixtures::RswModelObject(model, counted)};
    counted.countOverride = 5; // four records missing
    EXPECT_FALSE(WorldLoad(rsw, counted));
    EXPECT_TRUE(rsw.GetModels().empty());

    auto noTree = Version(2, 1);
    noTree.withBoxTree = false;
    EXPECT_FALSE(WorldLoad(rsw, noTree));

    auto cut = fixtures::RswBytes(Version(1, 9));
    cut.resize(cut.size() - 3);
    EXPECT_FALSE(rsw.LoadFromMemory(cut.data(), cut.size()));
}
