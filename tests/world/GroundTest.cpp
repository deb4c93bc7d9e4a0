#include "3dlib/CTexMgr.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "maps/CWeatherMgr.h"
#include "resource/C3dAttr.h"
#include "resource/C3dWorldRes.h"
#include "resource/CGndRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/RswWriter.h"
#include "tests/support/SceneFixture.h"
#include "tests/world/C3dGroundAccess.h"
#include "world/C3dGround.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

namespace
{

// A map sloping on both axes: every tile and attribute cell lies on one plane.
float Slope(int gx, int gz)
{
    return 0.75f * static_cast<float>(gx) - 1.5f * static_cast<float>(gz) + 2.0f;
}

struct SlopedMap
{
    SlopedMap()
    {
        fixtures::GndFile file = scene::FlatGround(5, 3, Slope);
        file.cells[2 * 5 + 4].face[0] = -1; // tile (4, 2) has no top
        EXPECT_TRUE(scene::LoadGround(file, gnd));
        scene::AttrFromGround(gnd, attr);
        EXPECT_TRUE(ground.Build(gnd));
        ground.SetAttr(&attr);
    }
    CGndRes gnd;
    C3dAttr attr;
    C3dGround ground;
};

// Counts what one frame of the ground queues.
struct Queued
{
    explicit Queued(const CRenderer& r)
        : oneStep(r.groundMultiTexList.size()), ground(r.groundList.size()), lightmaps(r.lightmapList.size()),
          translucent(r.twoPassList.size() + r.alphaList.size())
    {
    }
    size_t oneStep, ground, lightmaps, translucent;
};

} // namespace

TEST(Ground, CellCornersFollowTheAttributeMapOnASlope)
{
    SlopedMap map;
    for (int cy = 0; cy < 6; ++cy)
        for (int cx = 0; cx < 10; ++cx)
        {
            Vec3f corners[4];
            if (cx / 2 == 4 && cy / 2 == 2)
                continue;
            ASSERT_TRUE(map.ground.GetCellCorners(cx, cy, corners)) << cx << "," << cy;
            const C3dAttr::lcCell* cell = map.attr.GetCell(cx, cy);
            Vec3f origin;
            map.attr.CellToWorld(cx, cy, origin);
            for (int c = 0; c < 4; ++c)
            {
                EXPECT_NEAR(corners[c].y, cell->h[c], 1e-4f) << cx << "," << cy << " corner " << c;
                EXPECT_FLOAT_EQ(corners[c].x, origin.x + 5.0f * static_cast<float>(c % 2));
                EXPECT_FLOAT_EQ(corners[c].z, origin.z + 5.0f * static_cast<float>(c / 2));
                // The corner's height is the ground's height there.
                EXPECT_NEAR(corners[c].y,
                            map.attr.GetHeight(corners[c].x + (c % 2 ? -0.01f : 0.01f),
                                               corners[c].z + (c / 2 ? -0.01f : 0.01f)),
                            0.03f);
            }
        }
}

TEST(Ground, CellCornersRefuseCellsOffTheMapAndTilesWithoutATop)
{
    SlopedMap map; // 5 x 3 tiles: attribute cells 0..9 across, 0..5 down
    const struct
    {
        int x, y;
        bool found;
    } cases[] = {
        {-1, 0, false}, {0, -1, false},  {0, 0, true},        {9, 0, true},           {0, 5, true},
        {9, 3, true},   {10, 0, false},  {0, 6, false},       {8, 4, false},          {9, 5, false},
        {7, 5, true},   {-1, -1, false}, {1 << 30, 0, false}, {0, -(1 << 30), false},
    };
    for (const auto& c : cases)
    {
        Vec3f corners[4] = {Vec3f{7, 7, 7}, {}, {}, {}};
        EXPECT_EQ(map.ground.GetCellCorners(c.x, c.y, corners), c.found) << c.x << "," << c.y;
        if (!c.found)
        {
            EXPECT_EQ(corners[0], (Vec3f{7, 7, 7})) << "left untouched";
        }
    }
}

TEST(Ground, SlotNineMarksTheCellsABruteForceRayTestHits)
{
    // Uneven heights: each cell's surface is two triangles over its corners.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> height(-6.0f, 6.0f);
    std::vector<float> grid(7 * 6);
    for (float& h : grid)
        h = height(rng);
    CGndRes gnd;
    ASSERT_TRUE(
        scene::LoadGround(scene::FlatGround(6, 5, [&](int x, int z) { return grid[z * 7 + x]; }), gnd));
    C3dAttr attr;
    scene::AttrFromGround(gnd, attr);
    C3dGround ground;
    ASSERT_TRUE(ground.Build(gnd));
    ground.SetAttr(&attr);

    std::uniform_real_distribution<float> spread(-40.0f, 40.0f), depth(-60.0f, -20.0f),
        limitOf(20.0f, 120.0f);
    int hits = 0;
    for (int n = 0; n < 300; ++n)
    {
        Ray ray;
        ray.origin = {spread(rng), depth(rng), spread(rng)};
        const Vec3f target{spread(rng) * 0.5f, 0.0f, spread(rng) * 0.5f};
        ray.direction = (target - ray.origin).Normalized();
        const float limit = limitOf(rng);
        for (int row = 0; row < attr.GetHeight(); ++row)
            for (int col = 0; col < attr.GetWidth(); ++col)
            {
                // Brute force in double: the plane of each triangle, then the inside test.
                const C3dAttr::lcCell* cell = attr.GetCell(col, row);
                const double x0 = (col - attr.GetWidth() / 2) * 5.0, z0 = (row - attr.GetHeight() / 2) * 5.0;
                const double px[4] = {x0, x0 + 5, x0, x0 + 5}, pz[4] = {z0, z0, z0 + 5, z0 + 5};
                const int tris[2][3] = {{0, 1, 2}, {1, 3, 2}};
                double nearest = 1e9;
                for (const auto& t : tris)
                {
                    double a[3][3];
                    for (int k = 0; k < 3; ++k)
                    {
                        a[k][0] = px[t[k]];
                        a[k][1] = cell->h[t[k]];
                        a[k][2] = pz[t[k]];
                    }
                    const double e1[3] = {a[1][0] - a[0][0], a[1][1] - a[0][1], a[1][2] - a[0][2]};
                    const double e2[3] = {a[2][0] - a[0][0], a[2][1] - a[0][1], a[2][2] - a[0][2]};
                    const double nrm[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                           e1[0] * e2[1] - e1[1] * e2[0]};
                    const double o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
                    const double d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
                    const double dn = nrm[0] * d[0] + nrm[1] * d[1] + nrm[2] * d[2];
                    if (std::fabs(dn) < 1e-9)
                        continue;
                    const double tHit =
                        ((a[0][0] - o[0]) * nrm[0] + (a[0][1] - o[1]) * nrm[1] + (a[0][2] - o[2]) * nrm[2]) /
                        dn;
                    const double p[3] = {o[0] + d[0] * tHit, o[1] + d[1] * tHit, o[2] + d[2] * tHit};
                    // Same side of every edge as the normal says.
                    bool inside = true;
                    for (int k = 0; k < 3 && inside; ++k)
                    {
                        const double* u = a[k];
                        const double* w = a[(k + 1) % 3];
                        const double edge[3] = {w[0] - u[0], w[1] - u[1], w[2] - u[2]};
                        const double to[3] = {p[0] - u[0], p[1] - u[1], p[2] - u[2]};
                        const double c[3] = {edge[1] * to[2] - edge[2] * to[1],
                                             edge[2] * to[0] - edge[0] * to[2],
                                             edge[0] * to[1] - edge[1] * to[0]};
                        inside = c[0] * nrm[0] + c[1] * nrm[1] + c[2] * nrm[2] >= -1e-9;
                    }
                    if (inside)
                        nearest = std::min(nearest, tHit);
                }
                const bool expected = nearest >= 0.0 && nearest < limit;
                // Rays that graze an edge or the limit are left out of the comparison.
                if (nearest < 1e9 && (std::fabs(nearest - limit) < 1e-3 || std::fabs(nearest) < 1e-3))
                    continue;
                ground.ClearMarks();
                const bool marked = ground.MarkCellIfHit(ray, col, row, limit);
                EXPECT_EQ(marked, expected) << "ray " << n << " cell " << col << "," << row;
                EXPECT_EQ(TestAccess<C3dGround>::IsTileMarked(ground, col / 2, row / 2), marked);
                hits += marked;
            }
    }
    EXPECT_GT(hits, 50);
    // Off the map nothing is marked.
    Ray down{{0, -50, 0}, {0, 1, 0}, 0};
    EXPECT_FALSE(ground.MarkCellIfHit(down, -1, 0, 1000));
    EXPECT_FALSE(ground.MarkCellIfHit(down, attr.GetWidth(), 0, 1000));
}

TEST(Ground, WaterComesFromTheGroundFileOrTheOlderWorldFile)
{
    fixtures::GndFile file = scene::FlatGround(4, 2, [](int gx, int) { return gx >= 3 ? 5.0f : 0.0f; });
    file.minor = 9;
    file.waterAcross = 2;
    file.waterDown = 1;
    fixtures::GndWater left, right;
    left.level = 2.0f;
    left.waveHeight = 0.5f;
    right.level = 4.0f;
    right.type = 2;
    file.planes = {left, right};
    CGndRes gnd;
    ASSERT_TRUE(scene::LoadGround(file, gnd));
    C3dGround ground;
    ASSERT_TRUE(ground.Build(gnd));
    ASSERT_EQ(ground.GetWaterPlanes().size(), 2u);
    EXPECT_EQ(ground.GetWaterPlanes()[1].type, 2);
    // Each plane covers its half; water shows only where the ground dips below a crest.
    EXPECT_TRUE(TestAccess<C3dGround>::GetWaterTiles(ground, 0).empty());
    EXPECT_EQ(TestAccess<C3dGround>::GetWaterTiles(ground, 1), (std::vector<int32_t>{2, 3, 6, 7}));

    for (const auto& [minor, fromWorld] : {std::pair{5, true}, std::pair{6, false}})
    {
        fixtures::RswFile rsw;
        rsw.minor = static_cast<uint8_t>(minor);
        rsw.waterLevel = -1.0f;
        rsw.waterType = 7;
        rsw.waveHeight = 0.25f;
        const std::vector<uint8_t> bytes = fixtures::RswBytes(rsw);
        C3dWorldRes world;
        ASSERT_TRUE(world.LoadFromMemory(bytes.data(), bytes.size()));
        C3dGround copy;
        ASSERT_TRUE(copy.Build(gnd));
        copy.ApplyWorldWater(world);
        ASSERT_EQ(copy.GetWaterPlanes().size(), fromWorld ? 1u : 2u) << "world 2." << minor;
        if (fromWorld)
        {
            EXPECT_EQ(copy.GetWaterPlanes()[0].type, 7);
            EXPECT_FLOAT_EQ(copy.GetWaterPlanes()[0].level, -1.0f);
            EXPECT_EQ(TestAccess<C3dGround>::GetWaterTiles(copy, 0).size(),
                      8u); // the whole map lies below -1 + 0.25
        }
    }
}

TEST(Ground, WavesMoveWithTheWaterTick)
{
    C3dGround ground;
    CGndRes::lcWaterSettings plane;
    plane.level = 3.0f;
    plane.waveHeight = 2.0f;
    plane.waveSpeed = 30.0f;
    plane.wavePitch = 90.0f;
    EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 0), 0.0f, 1e-5f);
    EXPECT_NEAR(ground.GetWaveOffset(plane, 1, 0), 2.0f, 1e-5f); // a quarter wave a tile
    EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 2), 0.0f, 1e-4f);
    // The texture turns every three ticks, and the waves with it: they stand in between.
    plane.textureCycle = 3;
    for (int i = 0; i < 2; ++i)
    {
        ground.ProcessWater();
        EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 0), 0.0f, 1e-5f) << i;
        EXPECT_EQ(ground.GetWaterFrame(plane), 0) << i;
    }
    ground.ProcessWater();
    EXPECT_EQ(ground.GetWaterTick(), 3u);
    EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 0), 2.0f, 1e-5f); // 90 degrees later
    EXPECT_EQ(ground.GetWaterFrame(plane), 1);
    ground.ProcessWater();
    EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 0), 2.0f, 1e-5f);
    // A texture that turns every tick moves the waves every tick.
    plane.textureCycle = 1;
    EXPECT_NEAR(ground.GetWaveOffset(plane, 0, 0), 1.7320508f, 1e-4f); // 120 degrees
    plane.waveHeight = 0.0f;
    EXPECT_EQ(ground.GetWaveOffset(plane, 5, 5), 0.0f);
}

TEST(Ground, FaceIndicesOutsideTheFaceListDrawNothing)
{
    // A cell's face index is checked by the ground.
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, S_OK);
    scene::SceneImages images;
    fixtures::GndFile file = scene::FlatGround(4, 1, [](int, int) { return 0.0f; });
    file.faces = {fixtures::GndFace{}, fixtures::GndFace{}};
    file.cells[0].face[0] = 0;
    file.cells[1].face[0] = 2; // the face count itself
    file.cells[2].face[0] = -7;
    file.cells[3].face[0] = INT32_MAX;
    file.cells[0].face[2] = 1;  // a wall toward cell 1
    file.cells[1].face[2] = 99; // none toward cell 2
    for (float& h : file.cells[1].h)
        h = -3.0f; // cell 1 stands up: the wall has height
    CGndRes gnd;
    ASSERT_TRUE(scene::LoadGround(file, gnd));
    C3dGround ground;
    ASSERT_TRUE(ground.Build(gnd));
    Vec3f corners[4];
    EXPECT_TRUE(ground.GetCellCorners(0, 0, corners));
    EXPECT_FALSE(ground.GetCellCorners(2, 0, corners));
    Matrix view;
    view.MakeLookAt({0, -60, -30}, {0, 0, 0}, {0, 1, 0});
    ground.Render(view);
    EXPECT_EQ(Queued(*rig.renderer).oneStep, 2u);
    rig.renderer->ClearRenderLists();
}

TEST(Ground, FacesNamingATextureOrLightMapTheFileLacksLoadAndOnlyTheyDrawNothing)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, S_OK);
    scene::SceneImages images;
    fixtures::GndFile file = scene::FlatGround(3, 1, [](int, int) { return 0.0f; });
    file.faces = {fixtures::GndFace{}, fixtures::GndFace{}, fixtures::GndFace{}};
    file.faces[1].texture = 40;   // past the texture names
    file.faces[2].texture = -3;   // before them
    file.faces[2].lightmap = 900; // past the light maps
    for (int i = 0; i < 3; ++i)
        file.cells[i].face[0] = i;
    CGndRes gnd;
    ASSERT_TRUE(scene::LoadGround(file, gnd));
    EXPECT_EQ(gnd.GetFaceCount(), 3);
    C3dGround ground;
    ASSERT_TRUE(ground.Build(gnd));
    Matrix view;
    view.MakeLookAt({0, -60, -30}, {0, 0, 0}, {0, 1, 0});
    ground.Render(view);
    // The map loads; the two faces the tables lack draw nothing, the good one draws.
    const Queued queued(*rig.renderer);
    EXPECT_EQ(queued.oneStep + queued.ground, 1u);
    rig.renderer->ClearRenderLists();
}

namespace
{

// The small map's ground file, with a renderer of the given kind to draw it on.
template <int Kind> class SmallMapOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, S_OK);
        ASSERT_TRUE(scene::LoadGround(scene::SmallMapGround(), gnd));
    }

    RenderRig rig{Kind, 160, 120};
    scene::SceneImages images;
    CGndRes gnd;
};
using SmallMapOnDx7 = SmallMapOnScreen<1>;
using SmallMapOnDx9 = SmallMapOnScreen<2>;

} // namespace

TEST_F(SmallMapOnDx7, ShadingOffAndTheLightmapOptionChooseTheGroundLists)
{
    C3dGround ground;
    ASSERT_TRUE(ground.Build(gnd));
    const Matrix view = scene::SceneView();
    CRenderer& r = *rig.renderer;
    const bool modulate = g_canModulateAlphaAddColor;
    struct Case
    {
        bool shadingOff, lightmapOn, oneStep;
        bool expectOneStep, expectGround, expectLightmaps;
    } cases[] = {
        {false, true, true, true, false, false},  {true, true, true, true, false, false},
        {false, true, false, false, true, true},  {true, true, false, false, true, false},
        {false, false, true, false, true, false}, {false, false, false, false, true, false},
    };
    // 16 tops and the plateau's two walls.
    const size_t faces = 18;
    for (const Case& c : cases)
    {
        CWeatherMgr::SetShadingOff(c.shadingOff);
        g_lightmapOn = c.lightmapOn ? 1 : 0;
        g_canModulateAlphaAddColor = c.oneStep;
        ground.Render(view);
        const Queued q(r);
        EXPECT_EQ(q.oneStep, c.expectOneStep ? faces : 0u) << c.shadingOff << c.lightmapOn << c.oneStep;
        EXPECT_EQ(q.ground, c.expectGround ? faces : 0u) << c.shadingOff << c.lightmapOn << c.oneStep;
        EXPECT_EQ(q.lightmaps, c.expectLightmaps ? faces : 0u) << c.shadingOff << c.lightmapOn << c.oneStep;
        if (c.expectOneStep)
        {
            // Shading off keeps the one-step list but with the neutral light map.
            const LmRenderPrimitive* first = r.groundMultiTexList.front();
            EXPECT_NE(first->texture1, nullptr);
            EXPECT_NE(first->texture0, first->texture1);
        }
        r.ClearRenderLists();
    }
    CWeatherMgr::SetShadingOff(false);
    g_lightmapOn = 1;
    g_canModulateAlphaAddColor = modulate;
}

TEST_F(SmallMapOnDx9, WaterDrawsTranslucentAndTintedWithoutItsTextures)
{
    for (bool withWater : {true, false})
    {
        images.withWater = withWater;
        {
            C3dGround ground;
            ASSERT_TRUE(ground.Build(gnd));
            ASSERT_FALSE(TestAccess<C3dGround>::GetWaterTiles(ground, 0).empty());
            ground.Render(scene::SceneView());
            CRenderer& r = *rig.renderer;
            ASSERT_EQ(r.twoPassList.size(), TestAccess<C3dGround>::GetWaterTiles(ground, 0).size());
            const RenderPrimitive* water = r.twoPassList.front().second;
            EXPECT_EQ(water->vertices[0].diffuse,
                      withWater ? C3dGround::kWaterColour : C3dGround::kWaterTintColour);
            EXPECT_EQ(water->texture == nullptr, !withWater);
            r.ClearRenderLists();
        }
        g_texMgr.DeleteAll();
    }
}

TEST(Ground, CellQuadsFollowTheGroundAndRefuseCellsOffTheMap)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, S_OK);
    SlopedMap map;
    const Matrix view = []
    {
        Matrix m;
        m.MakeLookAt({0, -80, -60}, {0, 0, 0}, {0, 1, 0});
        return m;
    }();
    CRenderer& r = *rig.renderer;
    const C3dGround::lcUV uv[4] = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    map.ground.DrawTexturedCellNoBias(view, 3, 2, 0xAA9999FFu, nullptr, uv);
    map.ground.DrawCellQuad(view, 3, 2, 0x66FF0000u, nullptr);
    map.ground.DrawTexturedCell(view, 3, 2, 0x660000FFu, nullptr, uv);
    // Off the map, or on the tile without a top: nothing.
    for (const auto& [x, y] : {std::pair{-1, 2}, std::pair{10, 2}, std::pair{3, 6}, std::pair{9, 5}})
    {
        map.ground.DrawCellQuad(view, x, y, 0x66FF0000u, nullptr);
        map.ground.DrawTexturedCellNoBias(view, x, y, 0x66FF0000u, nullptr, uv);
    }
    ASSERT_EQ(r.twoPassList.size(), 3u);
    std::vector<const RenderPrimitive*> quads;
    for (const auto& entry : r.twoPassList)
        quads.push_back(entry.second);
    Vec3f corners[4];
    ASSERT_TRUE(map.ground.GetCellCorners(3, 2, corners));
    for (int i = 0; i < 4; ++i)
    {
        TLVertex expected;
        r.ProjectVertexTL(corners[i], view, expected);
        for (const RenderPrimitive* q : quads)
        {
            EXPECT_FLOAT_EQ(q->vertices[i].x, expected.x);
            EXPECT_FLOAT_EQ(q->vertices[i].y, expected.y);
        }
        const TLVertex* noBias = nullptr;
        const TLVertex* standard = nullptr;
        const TLVertex* textured = nullptr;
        for (const RenderPrimitive* q : quads)
        {
            if (q->vertices[0].diffuse == 0xAA9999FFu)
                noBias = &q->vertices[i];
            else if (q->vertices[0].diffuse == 0x66FF0000u)
                standard = &q->vertices[i];
            else
                textured = &q->vertices[i];
        }
        ASSERT_TRUE(noBias && standard && textured);
        EXPECT_FLOAT_EQ(noBias->z, expected.z);
        EXPECT_FLOAT_EQ(standard->z, expected.z - C3dGround::kCellDepthBias);
        EXPECT_FLOAT_EQ(noBias->u, uv[i].u);
        EXPECT_FLOAT_EQ(noBias->v, uv[i].v);
        EXPECT_FLOAT_EQ(textured->u, uv[i].u);
        EXPECT_FLOAT_EQ(standard->u, C3dGround::GetStandardCorners()[i].u);
        EXPECT_FLOAT_EQ(standard->v, C3dGround::GetStandardCorners()[i].v);
    }
    r.ClearRenderLists();
}
