#include "effect/EffectHooks.h"
#include "effect/classes/ground/CBindTrapEffect.h"
#include "effect/classes/ground/CCommonFloorEffect.h"
#include "effect/CMultiTexParticle.h"
#include "effect/classes/ground/CEvilLandEffect.h"
#include "effect/classes/auras/CEvilsPawEffect.h"
#include "resource/CGndRes.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/SceneFixture.h"
#include "world/C3dGround.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace
{

using FlatGroundEffectTest = EffectClassTest;

TEST_F(FlatGroundEffectTest, BindTrapRingsGrowWithTheirIdAndLieFixedOnTheGround)
{
    env.longitude = 50.0f;
    struct Case
    {
        int id;
        float size;
    };
    for (const Case& c : std::vector<Case>{{1069, 9.0f}, {1070, 15.0f}, {1071, 21.0f}})
    {
        auto* trap = Launch<CBindTrapEffect>(c.id);
        ASSERT_NE(trap, nullptr) << c.id;
        EXPECT_EQ(trap->m_duration, 8000);
        ASSERT_EQ(trap->GetRings().size(), 1u);
        const CParticle& ring = *trap->GetRings()[0];
        EXPECT_FLOAT_EQ(ring.size, c.size) << c.id;
        EXPECT_EQ(TextureName(ring), "effect\\hero_011.tga");
        Tick(1);
        // Flat, and turned back by the longitude the quad builder adds.
        const Vec3f across = ring.transform.TransformPoint({1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(across.y, 0.0f, 1e-4f);
        EXPECT_NEAR(across.x, c.size * std::cos(50.0f * 3.141592f / 180.0f), 1e-3f) << c.id;
        const Vec3f up = ring.transform.TransformPoint({0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(up.y, 0.0f, 1e-3f);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(FlatGroundEffectTest, FloorQuadsSpinHalfATurnApartAndTakeScriptWordsOnReset)
{
    auto* floor = Launch<CCommonFloorEffect>(CCommonFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    const auto& quads = floor->GetQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0]->alpha, 90);
    EXPECT_EQ(TextureName(*quads[1]), "effect\\ra_unlimit.tga");
    Tick(30);
    EXPECT_FLOAT_EQ(quads[0]->angle, 180.0f);
    EXPECT_FLOAT_EQ(quads[1]->angle, 0.0f);
    floor->SetColor(10, 20, 30);
    floor->SetTexture("effect\\other.tga");
    EXPECT_EQ(quads[1]->green, 20);
    EXPECT_EQ(TextureName(*quads[0]), "effect\\other.tga");

    ASSERT_TRUE(floor->SetParamByKey(42, 12.0));
    ASSERT_TRUE(floor->SetParamByKey(17, 45.0));
    ASSERT_TRUE(floor->SetParamByKey(18, 10.0));
    ASSERT_TRUE(floor->SetParamByKey(19, 200.0));
    EXPECT_FLOAT_EQ(quads[0]->size, 15.0f);
    floor->Reset();
    EXPECT_EQ(quads[1]->iparam1, 0); // group 0 of every quad
    for (const CParticle* quad : quads)
    {
        EXPECT_FLOAT_EQ(quad->size, 12.0f);
        EXPECT_FLOAT_EQ(quad->angle, 45.0f);
        EXPECT_EQ(quad->alpha, 200);
        EXPECT_EQ(quad->destBlend, 7);
        EXPECT_EQ(quad->age, 0);
    }
}

TEST_F(FlatGroundEffectTest, PawPicturesChangeAfterTheirFrameTimeAndScriptsRetuneIt)
{
    EXPECT_EQ(CEvilsPawEffect::FrameName(0), "effect\\1-1.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(9), "effect\\1-10.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(10), "effect\\2-1.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(19), "effect\\2-10.tga");
    auto* paw = Launch<CEvilsPawEffect>(CEvilsPawEffect::kEffectId, 0, {5.0f, 0.0f, 5.0f});
    ASSERT_NE(paw, nullptr);
    ASSERT_EQ(paw->GetQuads().size(), 1u);
    const CParticle& quad = *paw->GetQuads()[0];
    EXPECT_FLOAT_EQ(quad.size, 50.0f);
    EXPECT_EQ(quad.destBlend, 6);
    // Six ticks a picture by default.
    std::vector<int> shown;
    for (int tick = 0; tick < 14; ++tick)
    {
        Tick(1);
        shown.push_back(paw->GetTextureIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(TextureName(quad), "effect\\1-3.tga");
    EXPECT_FLOAT_EQ(quad.position.y, -40.0f);
    EXPECT_FLOAT_EQ(quad.position.x, 5.0f);

    // A shorter frame time takes effect from the next change; the running one runs out.
    InstallEffectHooks();
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldFrameTicks, {2.0}, {});
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldSize, {20.0}, {});
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldOffset, {1.0, -10.0, 2.0}, {});
    shown.clear();
    for (int tick = 0; tick < 9; ++tick)
    {
        Tick(1);
        shown.push_back(paw->GetTextureIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_FLOAT_EQ(quad.size, 50.0f);
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, 0, {}, {});
    EXPECT_EQ(paw->GetTextureIndex(), 0);
    EXPECT_FLOAT_EQ(quad.size, 20.0f);
    Tick(1);
    EXPECT_FLOAT_EQ(quad.position.y, -10.0f);
    // The reset restarts the frame time too: the first picture shows its 3 ticks.
    shown = {paw->GetTextureIndex()};
    for (int tick = 0; tick < 3; ++tick)
    {
        Tick(1);
        shown.push_back(paw->GetTextureIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1}));
    // It ends only when removed.
    EXPECT_TRUE(paw->IsAlive());
}

// The cursed ground over a map of 51 x 26 tiles (102 x 52 cells), seen from far back.
class EvilLandEffectTest : public EffectClassTest
{
protected:
    void SetUp() override
    {
        EffectClassTest::SetUp();
        BuildGround();
        env.view.MakeTranslate(0.0f, 0.0f, 2000.0f);
    }
    void BuildGround()
    {
        CGndRes gnd;
        ASSERT_TRUE(scene::LoadGround(
            scene::FlatGround(51, 26, [](int gx, int gz) { return static_cast<float>((gx * 7 + gz * 3) % 5); }), gnd));
        auto ground = std::make_unique<C3dGround>();
        ASSERT_TRUE(ground->Build(gnd));
        env.world.SetGround(std::move(ground));
    }
    void TearDown() override
    {
        // The ground lets its textures go while the texture manager still has them.
        env.world.SetGround(nullptr);
        EffectClassTest::TearDown();
    }
    CEvilLandEffect* LaunchOnCell(int cellX, int cellY, int cells)
    {
        SEffectLaunchInfo info;
        info.effectId = CEvilLandEffect::kEffectId;
        float x = 0.0f, z = 0.0f;
        env.CellToWorld(cellX, cellY, &x, &z);
        info.x = x;
        info.z = z;
        info.colourParam = cells;
        auto* land = dynamic_cast<CEvilLandEffect*>(g_effectMgr->LaunchEffect(info));
        // Far from the (absent) player, yet running.
        if (land)
            land->m_cullDistance = 1.0e6f;
        return land;
    }
    // The cells the frame's two-texture primitives lie on, found by their first corner.
    std::set<std::pair<int, int>> DrawnCells()
    {
        CRenderer& r = *rig->renderer;
        r.multiTexList.clear();
        g_effectMgr->RenderAll();
        std::set<std::pair<int, int>> cells;
        for (const LmRenderPrimitive* primitive : r.multiTexList)
            for (int cy = 0; cy < 52; ++cy)
                for (int cx = 0; cx < 102; ++cx)
                {
                    Vec3f corners[4];
                    TLVertex v;
                    if (!env.world.GetGround()->GetCellCorners(cx, cy, corners))
                        continue;
                    r.ProjectVertexTL(corners[3], env.view, v);
                    if (std::fabs(v.x - primitive->vertices[3].x) < 1e-3f &&
                        std::fabs(v.y - primitive->vertices[3].y) < 1e-3f)
                        cells.insert({cx, cy});
                }
        return cells;
    }
};

TEST_F(EvilLandEffectTest, TilesCoverTheCellsAroundTheEffectsCellOrNoneWithoutACount)
{
    struct Case
    {
        int cellX, cellY, cells;
        int firstX, firstY, lastX, lastY; // the cells drawn; first > last for none
    };
    const Case cases[] = {
        {100, 50, 3, 99, 49, 101, 51},
        {100, 50, 4, 98, 48, 101, 51},
        {100, 50, 1, 100, 50, 100, 50},
        {100, 50, 0, 1, 1, 0, 0},
        {100, 50, -1, 1, 1, 0, 0},
        {100, 50, 16, 1, 1, 0, 0},  // more than a server may ask
        {0, 0, 3, 0, 0, 1, 1},      // the cells off the map are left out
        {101, 51, 5, 99, 49, 101, 51},
    };
    for (const Case& c : cases)
    {
        auto* land = LaunchOnCell(c.cellX, c.cellY, c.cells);
        ASSERT_NE(land, nullptr) << c.cells;
        std::set<std::pair<int, int>> expected;
        for (int y = c.firstY; y <= c.lastY; ++y)
            for (int x = c.firstX; x <= c.lastX; ++x)
                expected.insert({x, y});
        EXPECT_EQ(land->GetTiles().size(), c.cells > 0 && c.cells <= 15 ? static_cast<size_t>(c.cells * c.cells) : 0u)
            << c.cells;
        EXPECT_EQ(DrawnCells(), expected) << c.cellX << "," << c.cellY << " by " << c.cells;
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(EvilLandEffectTest, EachTileShowsItsShareOfBothPicturesAndOnlyTheGroundDrifts)
{
    auto* land = LaunchOnCell(50, 20, 4);
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(land->GetTiles().size(), 16u);
    // Row 2, column 1: the tiles go row by row.
    const CMultiTexParticle& tile = *land->GetTiles()[2 * 4 + 1];
    EXPECT_EQ(tile.group, 2);
    EXPECT_EQ(tile.index, 1);
    EXPECT_EQ(tile.renderFlags, -1);
    ASSERT_NE(tile.texture0, nullptr);
    EXPECT_EQ(std::string(tile.texture0->name), "effect\\EVILLAND\\demonground.tga");
    ASSERT_NE(tile.texture1, nullptr);
    EXPECT_EQ(std::string(tile.texture1->name), "effect\\EVILLAND\\demonground_alpha_translucent.tga");
    const float expectedU[4] = {0.25f, 0.5f, 0.25f, 0.5f};
    const float expectedV[4] = {0.5f, 0.5f, 0.75f, 0.75f};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_FLOAT_EQ(tile.uv0[k].u, expectedU[k]) << k;
        EXPECT_FLOAT_EQ(tile.uv0[k].v, expectedV[k]) << k;
        EXPECT_FLOAT_EQ(tile.uv1[k].u, expectedU[k]) << k;
        EXPECT_FLOAT_EQ(tile.uv1[k].v, expectedV[k]) << k;
    }
    Tick(250);
    EXPECT_NEAR(tile.scrollV, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(tile.scrollU, 0.0f);
    rig->renderer->multiTexList.clear();
    g_effectMgr->RenderAll();
    ASSERT_EQ(rig->renderer->multiTexList.size(), 16u);
    EXPECT_NEAR(tile.primitive.vertices[2].v0, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(tile.primitive.vertices[2].v1, 0.75f);
}

TEST_F(EvilLandEffectTest, TheCursedGroundMatchesItsGolden)
{
    // The ground picture a red and purple checker, the mask darkening toward its edges;
    // the ground is built again over the new pictures.
    env.world.SetGround(nullptr);
    ServeTextures(
        [](const std::string& name, int x, int y) -> uint32_t
        {
            if (name.find("alpha") != std::string::npos)
            {
                const int edge = std::min(std::min(x, 15 - x), std::min(y, 15 - y));
                const uint32_t level = static_cast<uint32_t>(std::min(255, 60 + edge * 40));
                return 0xFF000000u | level << 16 | level << 8 | level;
            }
            return ((x / 4 + y / 4) % 2) != 0 ? 0xFFD03040u : 0xFF502070u;
        });
    BuildGround();
    // The middle cell of the map, five cells a side.
    auto* land = LaunchOnCell(51, 26, 5);
    ASSERT_NE(land, nullptr);
    ExpectGolden("evil_land.png", 30, EffectTestView(85.0f, 0.0f, 0.6f));
}

} // namespace
