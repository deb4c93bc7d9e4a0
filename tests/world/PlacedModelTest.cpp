#include "3dlib/renderer/CRenderer.h"
#include "maps/CWeatherMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/SceneFixture.h"
#include "tests/world/C3dActorAccess.h"
#include "world/C3dActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr float kTick = 16.0f;

// Double-precision slab test of the segment from the origin to length along the ray.
bool SegmentMeetsBox(const Ray& ray, const double lo[3], const double hi[3])
{
    double nearT = 0.0, farT = ray.length;
    const double o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const double d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    for (int a = 0; a < 3; ++a)
    {
        if (d[a] == 0.0)
        {
            if (o[a] < lo[a] || o[a] > hi[a])
                return false;
            continue;
        }
        double t0 = (lo[a] - o[a]) / d[a], t1 = (hi[a] - o[a]) / d[a];
        if (t0 > t1)
            std::swap(t0, t1);
        nearT = std::max(nearT, t0);
        farT = std::min(farT, t1);
    }
    return nearT <= farT;
}

} // namespace

TEST(PlacedModel, OnceHoldsItsLastFrameAndLoopWrapsAtTheRecordsSpeed)
{
    C3dModelResV2 model;
    ASSERT_TRUE(scene::LoadModel(scene::SlidingModel(), model));
    const struct
    {
        int32_t type;
        float speed;
        int ticks;
        float x; // the node's position: 1 a tenth of a second at speed 1
    } cases[] = {
        {1, 0.5f, 50, 4.0f}, {1, 0.5f, 200, 10.0f}, {1, 2.0f, 20, 6.4f},  {1, 2.0f, 40, 10.0f},
        {2, 2.0f, 40, 2.8f}, {2, 0.5f, 150, 2.0f},  {2, 0.5f, 100, 8.0f}, {2, 2.0f, 31, 9.92f},
        {0, 1.0f, 30, 0.0f}, {3, 1.0f, 30, 0.0f},
    };
    for (const auto& c : cases)
    {
        C3dActor actor;
        ASSERT_TRUE(actor.Build(scene::Record({}, c.type, c.speed), &model));
        EXPECT_FLOAT_EQ(actor.GetAnimDurationMs(), c.type == 1 || c.type == 2 ? 1000.0f : 0.0f);
        for (int i = 0; i < c.ticks; ++i)
            actor.Advance(kTick);
        const Matrix* node = TestAccess<C3dActor>::FindNodeMatrix(actor, "slider");
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->m[3][0], c.x, 1e-3f)
            << "type " << c.type << " speed " << c.speed << " ticks " << c.ticks;
        EXPECT_NEAR(actor.GetAnimTime(), c.x, 1e-3f); // frames, at 10 a second
    }
}

TEST(PlacedModel, OldModelsPlayedOnceKeepTheirLastRotation)
{
    fixtures::RsmFile file = scene::BoxModel(1.0f, 1.0f);
    file.animLength = 100;
    // Half a turn about y over 100 ms: the keys' quaternions (x, y, z, w).
    const float s = std::sqrt(0.5f);
    file.nodes[0].rotationKeys = {fixtures::RsmKey{0, 0, 0, 0, 1}, fixtures::RsmKey{100, 0, s, 0, s}};
    C3dModelResV1 model;
    ASSERT_TRUE(scene::LoadModel(file, model));
    const struct
    {
        int32_t type;
        int ticks;
        float angle; // degrees about y
    } cases[] = {{1, 3, 43.2f}, {1, 10, 90.0f}, {1, 100, 90.0f}, {2, 3, 43.2f}, {2, 8, 25.2f}};
    for (const auto& c : cases)
    {
        C3dActor actor;
        ASSERT_TRUE(actor.Build(scene::Record({}, c.type), &model));
        for (int i = 0; i < c.ticks; ++i)
            actor.Advance(kTick);
        const Matrix* node = TestAccess<C3dActor>::FindNodeMatrix(actor, "box");
        ASSERT_NE(node, nullptr);
        const float radians = c.angle * 3.141592f / 180.0f;
        EXPECT_NEAR(node->m[0][0], std::cos(radians), 2e-3f) << c.type << " " << c.ticks;
        EXPECT_NEAR(std::fabs(node->m[0][2]), std::sin(radians), 2e-3f) << c.type << " " << c.ticks;
    }
}

TEST(PlacedModel, TheBoxFollowsThePlacementAndSlotNineMarksWhatABruteForceTestHits)
{
    C3dModelResV1 model;
    ASSERT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 6.0f), model));
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> spread(-30.0f, 30.0f), turn(0.0f, 360.0f), grow(0.5f, 2.5f);
    int hits = 0;
    for (int m = 0; m < 8; ++m)
    {
        const Vec3f position{spread(rng), spread(rng) * 0.2f, spread(rng)};
        const Vec3f scale{grow(rng), grow(rng), grow(rng)};
        const float turnY = turn(rng);
        C3dActor actor;
        ASSERT_TRUE(actor.Build(scene::Record(position, 0, 1.0f, scale, turnY), &model));
        ASSERT_TRUE(actor.HasBox());
        // The corners scaled, turned about y and moved, as the record asks.
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        const double a = turnY * 3.141592 / 180.0;
        for (int i = 0; i < 8; ++i)
        {
            const double x = (i & 1 ? 3.0 : -3.0) * scale.x, y = (i & 2 ? -6.0 : 0.0) * scale.y,
                         z = (i & 4 ? 3.0 : -3.0) * scale.z;
            // Row vectors turned about y: x' = x cos a + z sin a, z' = z cos a - x sin a.
            const double p[3] = {x * std::cos(a) + z * std::sin(a) + position.x, y + position.y,
                                 z * std::cos(a) - x * std::sin(a) + position.z};
            for (int k = 0; k < 3; ++k)
            {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        const Vec3f& boxMin = actor.GetBoxMin();
        const Vec3f& boxMax = actor.GetBoxMax();
        EXPECT_NEAR(boxMin.x, lo[0], 1e-3);
        EXPECT_NEAR(boxMin.y, lo[1], 1e-3);
        EXPECT_NEAR(boxMin.z, lo[2], 1e-3);
        EXPECT_NEAR(boxMax.x, hi[0], 1e-3);
        EXPECT_NEAR(boxMax.y, hi[1], 1e-3);
        EXPECT_NEAR(boxMax.z, hi[2], 1e-3);
        const double boxLo[3] = {boxMin.x, boxMin.y, boxMin.z}, boxHi[3] = {boxMax.x, boxMax.y, boxMax.z};

        for (int n = 0; n < 60; ++n)
        {
            Ray ray;
            ray.origin = {spread(rng), -40.0f + spread(rng) * 0.3f, spread(rng)};
            ray.direction =
                (position + Vec3f{spread(rng) * 0.3f, -3.0f, spread(rng) * 0.3f} - ray.origin).Normalized();
            ray.length = std::uniform_real_distribution<float>(10.0f, 90.0f)(rng);
            actor.ClearHiding();
            const bool marked = actor.MarkIfHiding(ray);
            EXPECT_EQ(marked, SegmentMeetsBox(ray, boxLo, boxHi)) << "model " << m << " ray " << n;
            EXPECT_EQ(actor.IsHiding(), marked);
            hits += marked;
            // A model that may not hide is never marked.
            actor.SetCanHide(false);
            actor.ClearHiding();
            EXPECT_FALSE(actor.MarkIfHiding(ray));
            actor.SetCanHide(true);
        }
    }
    EXPECT_GT(hits, 40);
}

TEST(PlacedModel, ZeroScaleOrNoNodesGiveAnEmptyBoxThatNothingHits)
{
    C3dModelResV1 box;
    ASSERT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 6.0f), box));
    fixtures::RsmFile emptyFile = scene::SlidingModel();
    emptyFile.minor = 4; // loads as a model without nodes
    C3dModelResV2 empty;
    ASSERT_TRUE(scene::LoadModel(emptyFile, empty));
    ASSERT_TRUE(empty.GetNodes().empty());

    Ray ray{{0.0f, -3.0f, -50.0f}, {0.0f, 0.0f, 1.0f}, 100.0f};
    struct Case
    {
        const C3dModelRes* model;
        Vec3f scale;
    } cases[] = {
        {&box, {0, 1, 1}}, {&box, {1, 0, 1}}, {&box, {1, 1, 0}}, {&box, {0, 0, 0}}, {&empty, {1, 1, 1}}};
    for (const Case& c : cases)
    {
        C3dActor actor;
        ASSERT_TRUE(actor.Build(scene::Record({}, 0, 1.0f, c.scale), c.model));
        EXPECT_FALSE(actor.HasBox());
        EXPECT_FALSE(actor.MarkIfHiding(ray));
        EXPECT_FALSE(actor.IsHiding());
    }
    C3dActor whole;
    ASSERT_TRUE(whole.Build(scene::Record({}), &box));
    EXPECT_TRUE(whole.MarkIfHiding(ray));
    // No model, or not a model of either format: nothing to place.
    EXPECT_FALSE(whole.Build(scene::Record({}), nullptr));
    EXPECT_FALSE(whole.HasBox());
}

TEST(PlacedModel, ANamedNodePlacesItsSubtreeOnly)
{
    fixtures::RsmFile file = scene::BoxModel(1.0f, 1.0f);
    fixtures::RsmNode child = file.nodes[0];
    child.name = "lid";
    child.parent = "box";
    child.position[1] = -5.0f;
    fixtures::RsmNode grandchild = child;
    grandchild.name = "knob";
    grandchild.parent = "lid";
    file.nodes.push_back(child);
    file.nodes.push_back(grandchild);
    C3dModelResV1 model;
    ASSERT_TRUE(scene::LoadModel(file, model));
    const struct
    {
        const char* name;
        size_t nodes;
    } cases[] = {{"", 3}, {"lid", 2}, {"knob", 1}, {"none", 3}};
    for (const auto& c : cases)
    {
        C3dWorldRes::lcModel record = scene::Record({0, 0, 0});
        record.nodeName = c.name;
        C3dActor actor;
        ASSERT_TRUE(actor.Build(record, &model));
        EXPECT_EQ(actor.GetNodeCount(), c.nodes) << c.name;
    }
    // Children sit on their parents: the knob is two lid offsets up.
    C3dActor actor;
    ASSERT_TRUE(actor.Build(scene::Record({1, 2, 3}), &model));
    const Matrix* knob = TestAccess<C3dActor>::FindNodeMatrix(actor, "knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_NEAR(knob->m[3][1], 2.0f - 10.0f, 1e-4f);
}

// A 2.x model is built from the nodes its root names name: an orphan node (its parent
// is missing) that the file does not list is not placed; a listed node with a parent
// starts a tree of its own.
TEST(PlacedModel, NewModelsGrowFromTheirRootNames)
{
    fixtures::RsmFile file = scene::SlidingModel();
    fixtures::RsmNode orphan = file.nodes[0];
    orphan.name = "orphan";
    orphan.parent = "gone";
    orphan.positionKeys.clear();
    fixtures::RsmNode child = orphan;
    child.name = "child";
    child.parent = "slider";
    file.nodes.push_back(orphan);
    file.nodes.push_back(child);
    const struct
    {
        std::vector<std::string> roots;
        std::vector<const char*> placed;
        std::vector<const char*> absent;
    } cases[] = {
        {{"slider"}, {"slider", "child"}, {"orphan"}},
        {{"slider", "orphan"}, {"slider", "child", "orphan"}, {}},
        {{"child"}, {"child"}, {"slider", "orphan"}},
        {{"none"}, {}, {"slider", "child", "orphan"}},
    };
    for (const auto& c : cases)
    {
        file.roots = c.roots;
        C3dModelResV2 model;
        ASSERT_TRUE(scene::LoadModel(file, model));
        C3dActor actor;
        ASSERT_TRUE(actor.Build(scene::Record({}), &model));
        EXPECT_EQ(actor.GetNodeCount(), c.placed.size()) << c.roots[0];
        for (const char* name : c.placed)
            EXPECT_NE(TestAccess<C3dActor>::FindNodeMatrix(actor, name), nullptr) << name;
        for (const char* name : c.absent)
            EXPECT_EQ(TestAccess<C3dActor>::FindNodeMatrix(actor, name), nullptr) << name;
    }
}

namespace
{

// A box model at the origin, with a renderer to draw it on.
class BoxOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, S_OK);
        ASSERT_TRUE(scene::LoadModel(scene::BoxModel(3.0f, 6.0f), model));
        ASSERT_TRUE(actor.Build(scene::Record({}), &model));
    }

    RenderRig rig{2, 160, 120};
    scene::SceneImages images;
    C3dModelResV1 model;
    C3dActor actor;
};

} // namespace

TEST_F(BoxOnScreen, LightingFollowsTheLightAndTheWeatherTint)
{
    CRenderer& r = *rig.renderer;
    // Straight down on the box: its top faces the light.
    r.SetLight({0.0f, 1.0f, 0.0f}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
    CWeatherMgr::SetTints({1, 1, 1}, {1, 1, 1}, {0.25f, 0.25f, 0.25f});
    Matrix view;
    view.MakeLookAt({0, -60, -1}, {0, 0, 0}, {0, 1, 0});
    auto topColour = [&]()
    {
        actor.Render(view);
        uint32_t brightest = 0;
        for (const RenderPrimitive* p : r.opaqueList)
            for (int i = 0; i < p->vertexCount; ++i)
                brightest = std::max(brightest, p->vertices[i].diffuse & 0xFFu);
        r.ClearRenderLists();
        return brightest;
    };
    // Full light on the top: 0.25 + 1 clamps to white.
    EXPECT_EQ(topColour(), 255u);
    // The weather darkens the current tint: the models follow once its flag is set.
    CWeatherMgr::SetTints({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f});
    EXPECT_EQ(topColour(), 159u); // 0.125 + 0.5
    TestAccess<CWeatherMgr>::Reset();
}

TEST_F(BoxOnScreen, AHidingModelDrawsTranslucent)
{
    CRenderer& r = *rig.renderer;
    Matrix view;
    view.MakeLookAt({0, -40, -40}, {0, 0, 0}, {0, 1, 0});
    actor.Render(view);
    EXPECT_FALSE(r.opaqueList.empty());
    EXPECT_TRUE(r.twoPassList.empty());
    // Only the faces that turn toward the camera are queued: the top and the near side.
    size_t vertices = 0;
    for (const RenderPrimitive* p : r.opaqueList)
        vertices += static_cast<size_t>(p->vertexCount);
    EXPECT_EQ(vertices, 2u * 2u * 3u);
    r.ClearRenderLists();

    ASSERT_TRUE(actor.MarkIfHiding(Ray{{0, -3, -40}, {0, 0, 1}, 80}));
    actor.Render(view);
    EXPECT_TRUE(r.opaqueList.empty());
    ASSERT_FALSE(r.twoPassList.empty());
    EXPECT_EQ(r.twoPassList.front().second->vertices[0].diffuse >> 24, C3dActor::kHidingAlpha);
    r.ClearRenderLists();
}

TEST_F(BoxOnScreen, ACameraInsideTheBoxSeesItTranslucentOnlyWhenThePlayerIsBeyondIt)
{
    CRenderer& r = *rig.renderer;
    Matrix view;
    view.MakeLookAt({0, -40, -40}, {0, 0, 0}, {0, 1, 0});
    // The box spans -3..3 across and -6..0 in height. The ray runs from inside it along z
    // and leaves it 3 units on; the player stands where the ray's length ends.
    const struct
    {
        float length;
        bool translucent;
    } cases[] = {{2.0f, false}, {2.9f, false}, {3.0f, true}, {8.0f, true}};
    for (const auto& c : cases)
    {
        actor.ClearHiding();
        EXPECT_EQ(actor.MarkIfHiding(Ray{{0, -3, 0}, {0, 0, 1}, c.length}), c.translucent) << c.length;
        actor.Render(view);
        EXPECT_EQ(r.opaqueList.empty(), c.translucent) << c.length;
        EXPECT_EQ(r.twoPassList.empty(), !c.translucent) << c.length;
        r.ClearRenderLists();
    }
    // From outside, the box hides a player standing inside it or beyond it, not one before it.
    for (const auto& [length, translucent] : {std::pair{5.0f, false}, std::pair{7.0f, true}, std::pair{20.0f, true}})
    {
        actor.ClearHiding();
        EXPECT_EQ(actor.MarkIfHiding(Ray{{0, -3, -10}, {0, 0, 1}, length}), translucent) << length;
    }
}
