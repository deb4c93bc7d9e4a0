#include "3dlib/RenderGlobals.h"
#include "3dlib/ViewGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/CRendererDX7.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class GeometryRenderer : public CRendererDX7
{
public:
    GeometryRenderer() : CRendererDX7(nullptr) {}
};

} // namespace

TEST(Projection, InitDerivesTheScreenGeometry)
{
    GeometryRenderer r;
    r.Init(800, 600);
    EXPECT_EQ(r.halfWidth, 400);
    EXPECT_EQ(r.halfHeight, 300);
    EXPECT_FLOAT_EQ(r.xFactor, 1.25f);
    EXPECT_FLOAT_EQ(r.yFactor, 1.25f);
    EXPECT_NEAR(r.focalY, 2278.73f, 0.01f);
    EXPECT_NEAR(r.focalX, 2278.73f, 0.01f);
    EXPECT_NEAR(g_spriteFactorX, 0.128f, 1e-6f);
    EXPECT_NEAR(g_spriteHeightScale, 600 * 1.34f / 768, 1e-6f);
    EXPECT_NEAR(r.GetSpriteScale(0.1f), 0.1f * r.focalX / 7, 1e-3f);
}

TEST(Projection, PointsProjectAroundTheCentreWithReciprocalDepth)
{
    GeometryRenderer r;
    r.Init(640, 480);
    Matrix m; // identity: view space is world space
    float x, y, rhw;
    r.ProjectVertex(Vec3f{10, -5, 100}, m, x, y, rhw);
    EXPECT_FLOAT_EQ(rhw, 0.01f);
    EXPECT_NEAR(x, 10 * 0.01f * r.focalX + 320, 1e-3f);
    EXPECT_NEAR(y, -5 * 0.01f * r.focalY + 240, 1e-3f);
    r.ProjectVertexCentered(Vec3f{10, -5, 100}, m, x, y, rhw, 100, 50);
    EXPECT_NEAR(x, 10 * 0.01f * r.focalX + 50, 1e-3f);
    TLVertex v;
    r.ProjectVertexTL(Vec3f{0, 0, 1500}, m, v);
    EXPECT_NEAR(v.z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v.x, 320.0f);

    // The screen vertex of the same point: the depth value from the view depth itself, 0 at
    // the near plane (10), 1 at the far plane (1500) and the same as CalcZFromRhw between.
    const struct
    {
        float depth, z;
    } depths[] = {{10.0f, 0.0f}, {1500.0f, 1.0f}, {100.0f, 90.0f * 1.0067114f / 100.0f}};
    for (const auto& d : depths)
    {
        TLVertex p;
        r.ProjectPoint(Vec3f{10, -5, d.depth}, m, p);
        EXPECT_NEAR(p.z, d.z, 1e-5f) << d.depth;
        EXPECT_NEAR(p.z, CalcZFromRhw(1.0f / d.depth), 1e-5f) << d.depth;
        EXPECT_FLOAT_EQ(p.rhw, 1.0f / d.depth);
        r.ProjectVertexTL(Vec3f{10, -5, d.depth}, m, v);
        EXPECT_FLOAT_EQ(p.x, v.x);
        EXPECT_FLOAT_EQ(p.y, v.y);
    }
    EXPECT_FLOAT_EQ(g_spriteDepthSlope, 0.16f);

    Ray ray;
    Matrix rot;
    rot.MakeRotateY(0.3f);
    r.ScreenToRay(320, 240, Vec3f{1, 2, 3}, rot, ray);
    Vec3f third = rot.GetRow(2);
    float len = std::sqrt(third.x * third.x + third.y * third.y + third.z * third.z);
    EXPECT_NEAR(ray.direction.x, third.x / len, 1e-5f);
    EXPECT_NEAR(ray.direction.z, third.z / len, 1e-5f);
    EXPECT_EQ(ray.origin, (Vec3f{1, 2, 3}));
}

TEST(Fog, DepthValuesAndFogFactorsFollowTheDepthRange)
{
    EXPECT_NEAR(CalcZFromRhw(0.1f), 0.0f, 1e-6f);
    EXPECT_NEAR(CalcZFromRhw(1.0f / 1500.0f), 1.0f, 1e-5f);
    struct Case
    {
        float start, end, depth;
        uint32_t factor;
    } cases[] = {
        {0.5f, 0.5f, 10.0f, 255},  {0.5f, 0.5f, 1500.0f, 0}, {0.5f, 0.5f, 3000.0f, 0},
        {0.5f, 0.5f, 755.0f, 127}, {0.0f, 0.5f, 755.0f, 0},  {0.25f, 0.75f, 755.0f, 127},
        {0.25f, 0.75f, 10.0f, 255},
    };
    for (const Case& c : cases)
    {
        g_fogStart = c.start;
        g_fogEnd = c.end;
        EXPECT_EQ(FogFactor(1.0f / c.depth), c.factor << 24) << c.start << " " << c.end << " " << c.depth;
    }
    g_fogStart = 0.0f;
    g_fogEnd = 1.0f;
}

TEST(Fog, BackgroundBlendsWithTheFogColourByItsAlpha)
{
    EXPECT_EQ(BlendColor(0xFF000000, 0x80FFFFFF), 0xFF808080u);
    EXPECT_EQ(BlendColor(0x12345678, 0x00FFFFFF), 0x12345678u);
    EXPECT_EQ(BlendColor(0x00102030, 0xFF405060), 0x00405060u);
}

TEST(Projection, PerspectiveMatrixMatchesTheFixedProjection)
{
    float m[16];
    ASSERT_TRUE(BuildPerspectiveFovLH(m, 0.2617994f, 4.0f / 3.0f, 10.0f, 1500.0f));
    EXPECT_NEAR(m[5], 7.5957541f, 1e-4f);
    EXPECT_NEAR(m[0], 7.5957541f * 3 / 4, 1e-4f);
    EXPECT_NEAR(m[10], 1.0067114f, 1e-6f);
    EXPECT_EQ(m[11], 1.0f);
    EXPECT_NEAR(m[14], -10.067114f, 1e-4f);
    float before[16] = {1};
    EXPECT_FALSE(BuildPerspectiveFovLH(before, 0.2617994f, 1.0f, 10.0f, 10.005f));
    EXPECT_EQ(before[0], 1.0f);
}
