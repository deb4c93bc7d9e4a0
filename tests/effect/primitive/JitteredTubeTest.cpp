#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/SegmentRenderFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

using JitteredTubeTest = SegmentRenderFixture;

constexpr uint32_t kSeed = 41;

// A chain of n links along +x.
SPrimSegment& Chain(CEffectPrim& p, int k, float links, int16_t alpha = 200)
{
    SPrimSegment& s = p.segments[k];
    s.state = 1;
    s.alpha = alpha;
    s.frameCounter = 1;
    s.scale = 10.0f;
    s.distance = 1.0f;
    s.corners[1].y = links;
    return s;
}

// A screen vertex lies where its joint projects, give or take the 0.5 a joint may be
// shaken on every axis.
void ExpectWithinJitter(const CRenderer& renderer, const Matrix& view, const SPrimVertex& v, const Vec3f& place)
{
    SPrimVertex centre{};
    renderer.ProjectVertexTL(place, view, centre);
    float slackX = 0.01f;
    float slackY = 0.01f;
    for (const float dx : {-0.5f, 0.5f})
        for (const float dy : {-0.5f, 0.5f})
            for (const float dz : {-0.5f, 0.5f})
            {
                SPrimVertex moved{};
                renderer.ProjectVertexTL(place + Vec3f{dx, dy, dz}, view, moved);
                slackX = std::max(slackX, std::abs(moved.x - centre.x) + 0.01f);
                slackY = std::max(slackY, std::abs(moved.y - centre.y) + 0.01f);
            }
    EXPECT_NEAR(v.x, centre.x, slackX) << place.x << ", " << place.y << ", " << place.z;
    EXPECT_NEAR(v.y, centre.y, slackY) << place.x << ", " << place.y << ", " << place.z;
}

TEST_F(JitteredTubeTest, EveryJointDrawsItsJitterEvenWhenTheSegmentIsOff)
{
    struct Case
    {
        float links;
        bool on;
        size_t faces;
        int jitterDraws; // three per joint; the bolt draws two more per quad it adds
    } cases[] = {
        {5.0f, false, 0, 18},
        {1.0f, true, 0, 6},     // link 0 alone: never drawn
        {2.0f, true, 6, 9},     // link 1 only
        {4.5f, true, 4 * 6, 18}, // links 0 to 4
        {20.0f, true, 108, 63}, // links 1 to 18 of 0 to 19
        {35.0f, true, 108, 63}, // held at 20 links
        {0.0f, true, 0, 0},
        {-3.0f, true, 0, 0},
    };
    for (const int id : {102, 101})
        for (const Case& c : cases)
        {
            auto p = Prim(id);
            SPrimSegment& s = Chain(*p, 2, c.links);
            if (!c.on)
                s.state = 0;
            platform::Random::Seed(kSeed);
            EXPECT_EQ(Draw(*p), c.faces) << id << " links " << c.links;
            const int colourDraws = id == 102 ? static_cast<int>(c.faces) : 0;
            EXPECT_EQ(DrawsSince(kSeed), c.jitterDraws + colourDraws) << id << " links " << c.links;
        }
    // The alpha and frame tests come after the jitter too.
    auto p = Prim(102);
    Chain(*p, 0, 3.0f).frameCounter = 0;
    Chain(*p, 1, 3.0f, 0);
    platform::Random::Seed(kSeed);
    EXPECT_EQ(Draw(*p), 0u);
    EXPECT_EQ(DrawsSince(kSeed), 24);
}

TEST_F(JitteredTubeTest, TheBoltRampsItsAlphaUpToTheMiddleLinksAndDownAgain)
{
    auto p = Prim(102);
    Chain(*p, 0, 20.0f, 200);
    ASSERT_EQ(Draw(*p), 108u);
    std::vector<uint32_t> alphas;
    for (int link = 0; link < 18; ++link)
        alphas.push_back(Alpha(p->faces[6 * link]));
    EXPECT_EQ(alphas.front(), 80u);  // link 1: alpha - 120
    EXPECT_EQ(alphas[8], 200u);      // link 9
    EXPECT_EQ(alphas[9], 200u);      // link 10
    EXPECT_EQ(alphas.back(), 80u);   // link 18
    for (int f = 0; f < 108; ++f)
    {
        const uint32_t c = Colour(p->faces[f]);
        EXPECT_LE(c >> 16, 120u);
        EXPECT_LE((c >> 8) & 0xFF, 120u);
        EXPECT_EQ(c & 0xFF, 255u);
        EXPECT_EQ(BlendKind(p->faces[f]), 0);
    }

    // At alpha 100 the links 1, 2, 17 and 18 fade out altogether.
    auto dim = Prim(102);
    Chain(*dim, 0, 20.0f, 100);
    EXPECT_EQ(Draw(*dim), 14u * 6u);
    EXPECT_EQ(Alpha(dim->faces[0]), 10u); // link 3
}

TEST_F(JitteredTubeTest, TheArchFadesAlongItsLinksInGreysOrWarmTints)
{
    auto p = Prim(101);
    Chain(*p, 0, 20.0f, 200);
    ASSERT_EQ(Draw(*p), 108u);
    EXPECT_EQ(Colour(p->faces[0]), Rgb(6, 6, 255));
    EXPECT_EQ(Alpha(p->faces[0]), 195u);
    EXPECT_EQ(Colour(p->faces[6 * 17]), Rgb(108, 108, 255));
    EXPECT_EQ(Alpha(p->faces[6 * 17]), 110u);

    p->segments[0].angle2 = 3;
    ASSERT_EQ(Draw(*p), 108u);
    for (int f = 0; f < 108; ++f)
    {
        const uint32_t c = Colour(p->faces[f]);
        EXPECT_GE(c >> 16, 200u);
        EXPECT_LT(c >> 16, 250u);
        EXPECT_LT((c >> 8) & 0xFF, 100u);
    }

    // A dim arch loses its far links: alpha 50 draws links 1 to 9.
    p->segments[0].angle2 = 0;
    p->segments[0].alpha = 50;
    EXPECT_EQ(Draw(*p), 9u * 6u);
}

TEST_F(JitteredTubeTest, LinksRunAlongTheHeadingFromTheStartPoint)
{
    // Without a tube radius every quad collapses onto its link: its points are the joints.
    auto p = Prim(102);
    SPrimSegment& s = Chain(*p, 0, 3.0f);
    s.distance = 0.0f;
    s.param = 90; // along +z
    s.corners[0] = Vec3f{-3.0f, 0.0f, 0.0f};
    ASSERT_EQ(Draw(*p), 2u * 6u);
    // Link 1 runs from joint 1 (2 along) to joint 2 (4 along), 8 up, each joint within 0.5
    // of its place on every axis.
    const auto expectNear = [&](const SPrimVertex& v, const Vec3f& place) {
        ExpectWithinJitter(renderer, view, v, place);
    };
    expectNear(p->faces[0].vertices[0], Vec3f{-3.0f, -8.0f, 2.0f});
    expectNear(p->faces[0].vertices[1], Vec3f{-3.0f, -8.0f, 4.0f});
    expectNear(p->faces[6].vertices[1], Vec3f{-3.0f, -8.0f, 6.0f});
}

TEST_F(JitteredTubeTest, JointsShakeInYThenXThenZAndTubesStandAcrossTheirLink)
{
    // Without a tube radius the arch's link 1 runs from joint 1 to joint 2; with no arch
    // angles both stand 2 up at the start point, shaken by their jitter alone.
    auto p = Prim(101);
    SPrimSegment& s = Chain(*p, 0, 2.0f);
    s.distance = 0.0f;
    // A seed whose jitter differs on every axis of joints 1 and 2.
    constexpr uint32_t kDistinctSeed = 3;
    platform::Random::Seed(kDistinctSeed);
    float jitter[3][3] = {}; // per joint: y, x, z
    for (auto& joint : jitter)
        for (float& v : joint)
            v = static_cast<float>(platform::Random::Next() % 7) * 0.1f - 0.3f;
    ASSERT_NE(jitter[1][0], jitter[1][1]);
    ASSERT_NE(jitter[1][1], jitter[1][2]);
    ASSERT_NE(jitter[2][0], jitter[2][1]);
    ASSERT_NE(jitter[2][1], jitter[2][2]);
    platform::Random::Seed(kDistinctSeed);
    ASSERT_EQ(Draw(*p), 6u);
    for (const int joint : {1, 2})
    {
        const Vec3f at{jitter[joint][1], jitter[joint][0] - 2.0f, jitter[joint][2]};
        SPrimVertex expected{};
        renderer.ProjectVertexTL(at, view, expected);
        const SPrimVertex& v = p->faces[0].vertices[joint - 1];
        EXPECT_NEAR(v.x, expected.x, 1e-3f) << joint;
        EXPECT_NEAR(v.y, expected.y, 1e-3f) << joint;
    }

    // A bolt along +z: its tube's side points along +x, so the ring point at 0 degrees
    // lies a radius toward +x of the link's end and the one at 120 degrees above its start.
    auto bolt = Prim(102);
    SPrimSegment& b = Chain(*bolt, 0, 3.0f);
    b.distance = 5.0f;
    b.param = 90;
    ASSERT_EQ(Draw(*bolt), 12u);
    const auto expectWithin = [&](const SPrimVertex& v, const Vec3f& place) {
        ExpectWithinJitter(renderer, view, v, place);
    };
    expectWithin(bolt->faces[0].vertices[2], Vec3f{5.0f, -8.0f, 4.0f});
    expectWithin(bolt->faces[0].vertices[0], Vec3f{5.0f * CosDeg(120), -8.0f + 5.0f * SinDeg(120), 2.0f});
}

} // namespace
