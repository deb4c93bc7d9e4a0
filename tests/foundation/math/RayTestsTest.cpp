#include "foundation/math/RayTests.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kRayTestsTol = 1e-5f;

OrientedBox UnitBoxAt(const Vec3f& centre)
{
    OrientedBox box;
    box.extent[0] = box.extent[1] = box.extent[2] = 1.0f;
    box.centre = centre;
    box.axis[0] = {1, 0, 0};
    box.axis[1] = {0, 1, 0};
    box.axis[2] = {0, 0, 1};
    return box;
}

Ray MakeRay(const Vec3f& origin, const Vec3f& direction, float length)
{
    Ray ray;
    ray.origin = origin;
    ray.direction = direction.Normalized();
    ray.length = length;
    return ray;
}

TEST(IntersectRayBox, HitsWithinLengthAndMissesBeyondOrBeside)
{
    struct Case
    {
        const char* name;
        Vec3f origin;
        Vec3f direction;
        float length;
        bool hit;
    };
    const OrientedBox box = UnitBoxAt({0, 0, 10});
    const Case cases[] = {
        {"straight in", {0, 0, 0}, {0, 0, 1}, 20, true},
        {"too short", {0, 0, 0}, {0, 0, 1}, 8.5f, false},
        {"just reaches the face", {0, 0, 0}, {0, 0, 1}, 9.0f, true},
        {"beside, parallel", {2, 0, 0}, {0, 0, 1}, 20, false},
        {"box behind", {0, 0, 20}, {0, 0, 1}, 20, false},
        {"diagonal", {-5, 0, 5}, {1, 0, 1}, 20, true},
        {"inside, exit within length", {0, 0, 10}, {1, 0, 0}, 1.5f, true},
        {"inside, exit beyond length", {0, 0, 10}, {1, 0, 0}, 0.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntersectRayBox(MakeRay(c.origin, c.direction, c.length), box), c.hit) << c.name;
}

TEST(IntersectRayBox, FollowsTheBoxAxes)
{
    OrientedBox box = UnitBoxAt({0, 0, 10});
    // Turned 45 degrees about y: the corner now reaches x = 1.414.
    const float h = 0.70710678f;
    box.axis[0] = {h, 0, -h};
    box.axis[2] = {h, 0, h};
    EXPECT_TRUE(IntersectRayBox(MakeRay({1.3f, 0, 0}, {0, 0, 1}, 20), box));
    EXPECT_FALSE(IntersectRayBox(MakeRay({1.5f, 0, 0}, {0, 0, 1}, 20), box));
}

TEST(IntersectRayBoxClipped, IgnoresTheLength)
{
    const OrientedBox box = UnitBoxAt({0, 0, 10});
    EXPECT_TRUE(IntersectRayBoxClipped(MakeRay({0, 0, 0}, {0, 0, 1}, 1), box));
    EXPECT_FALSE(IntersectRayBoxClipped(MakeRay({0, 0, 20}, {0, 0, 1}, 1), box));
}

TEST(IntersectRayTriangle, IsTwoSidedAndReportsNegativeDistance)
{
    const Vec3f p0(0, 0, 5), p1(1, 0, 5), p2(0, 1, 5);
    float u = -1, v = -1, t = -1;
    ASSERT_TRUE(IntersectRayTriangle(MakeRay({0.25f, 0.25f, 0}, {0, 0, 1}, 1), p0, p1, p2, &u, &v, &t));
    EXPECT_NEAR(u, 0.25f, kRayTestsTol);
    EXPECT_NEAR(v, 0.25f, kRayTestsTol);
    EXPECT_NEAR(t, 5.0f, kRayTestsTol);
    // From behind.
    ASSERT_TRUE(IntersectRayTriangle(MakeRay({0.25f, 0.25f, 10}, {0, 0, -1}, 1), p0, p1, p2, &u, &v, &t));
    EXPECT_NEAR(t, 5.0f, kRayTestsTol);
    // Triangle behind the origin: still a hit, with negative t.
    ASSERT_TRUE(IntersectRayTriangle(MakeRay({0.25f, 0.25f, 10}, {0, 0, 1}, 1), p0, p1, p2, &u, &v, &t));
    EXPECT_NEAR(t, -5.0f, kRayTestsTol);
    EXPECT_FALSE(IntersectRayTriangleBounded(MakeRay({0.25f, 0.25f, 10}, {0, 0, 1}, 100), p0, p1, p2, nullptr,
                                             nullptr, nullptr));
    EXPECT_FALSE(IntersectRayTriangleBounded(MakeRay({0.25f, 0.25f, 0}, {0, 0, 1}, 4), p0, p1, p2, nullptr,
                                             nullptr, nullptr));
    EXPECT_TRUE(IntersectRayTriangleBounded(MakeRay({0.25f, 0.25f, 0}, {0, 0, 1}, 6), p0, p1, p2, nullptr,
                                            nullptr, nullptr));
}

TEST(IntersectRayTriangle, MissesOutsideAndParallel)
{
    const Vec3f p0(0, 0, 5), p1(1, 0, 5), p2(0, 1, 5);
    EXPECT_FALSE(
        IntersectRayTriangle(MakeRay({0.8f, 0.8f, 0}, {0, 0, 1}, 1), p0, p1, p2, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        IntersectRayTriangle(MakeRay({-0.1f, 0.5f, 0}, {0, 0, 1}, 1), p0, p1, p2, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        IntersectRayTriangle(MakeRay({0, 0, 5}, {1, 0, 0}, 1), p0, p1, p2, nullptr, nullptr, nullptr));
}

TEST(DistanceSqPointToRay, MeasuresToTheLine)
{
    EXPECT_NEAR(DistanceSqPointToRay({3, 4, 10}, MakeRay({0, 0, 0}, {0, 0, 1}, 1)), 25.0f, kRayTestsTol);
    EXPECT_NEAR(DistanceSqPointToRay({0, 2, -7}, MakeRay({0, 0, 0}, {0, 0, 1}, 1)), 4.0f, kRayTestsTol);
}

} // namespace
