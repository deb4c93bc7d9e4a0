#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{

class PrimRenderTest : public ::testing::Test
{
protected:
    void SetUp() override { launcher.duration = 100000; }

    std::unique_ptr<CEffectPrim> Prim(int id, int textures = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->AllocTextures(textures);
        for (int i = 0; i < textures; ++i)
            p->textures[static_cast<size_t>(i)] = FakeTexture(i);
        return p;
    }
    // Distinct texture pointers that are never dereferenced.
    CTexture* FakeTexture(int i) { return reinterpret_cast<CTexture*>(&m_textureTags[i]); }
    void ExpectAt(const SPrimVertex& v, const Vec3f& world) const
    {
        SPrimVertex expected{};
        renderer.ProjectVertexTL(world, view, expected);
        EXPECT_NEAR(v.x, expected.x, 1e-2f) << world.x << ", " << world.y << ", " << world.z;
        EXPECT_NEAR(v.y, expected.y, 1e-2f) << world.x << ", " << world.y << ", " << world.z;
    }

    FakePrimLauncher launcher;
    PrimTestRenderer renderer;
    Matrix view = PrimViewAt(200.0f);

private:
    char m_textureTags[8] = {};
};

TEST_F(PrimRenderTest, HiddenPrimitivesAndIdsWithoutADrawingDrawNothing)
{
    FakeEffectEnvironment env;
    for (int id : {17, 18, 83})
    {
        auto p = Prim(id);
        p->Render(view);
    }
    auto hidden = Prim(20);
    hidden->isVisible = 0;
    hidden->Render(view);
    auto marker = Prim(20);
    env.playerInState3 = true;
    marker->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 0u);
    env.playerInState3 = false;
    marker->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 1u);
}

// ---- Segment quads -------------------------------------------------------------------

TEST_F(PrimRenderTest, LevelSquaresTakeTheirColourModeAndPulseInSize)
{
    auto p = Prim(26);
    p->height = 101.0f;
    for (int k : {0, 2})
    {
        p->segments[k].state = 1;
        p->segments[k].scale = 10.0f;
        p->segments[k].alpha = 90;
    }
    p->segments[2].param = 270; // sine -1: 0.8 of the scale
    p->segments[0].param = 90;  // sine 1: the whole scale
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 8u); // each square twice
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0x5AFF0000u);
    EXPECT_EQ(p->faces[2].vertices[0].diffuse, 0x5AFF0000u);
    EXPECT_EQ(p->faces[0].destBlend, 2u);
    // Mode 101 is not one that turns by angleStep: segment 2 stands at 46 degrees.
    EXPECT_NEAR(p->segments[0].corners[2].x, (SinDeg(90) + 1.0f) * 1.0f + 8.0f, 1e-3f);
    const float small = (SinDeg(270) + 1.0f) * 10.0f * 0.1f + 8.0f;
    EXPECT_NEAR(p->segments[2].corners[2].x, small * CosDeg(46), 1e-4f);
    EXPECT_NEAR(p->segments[2].corners[0].z, small * SinDeg(136), 1e-4f);

    auto fixed = Prim(26);
    fixed->height = 50.0f;
    for (int k = 0; k < 4; ++k)
    {
        fixed->segments[k].state = 1;
        fixed->segments[k].scale = 5.0f;
        fixed->segments[k].angleStep = 200;
    }
    fixed->Render(view);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(fixed->segments[k].corners[2].z, fixed->segments[k].corners[2].x * SinDeg(23 * k) /
                                                         CosDeg(23 * k),
                    1e-3f)
            << k;
    EXPECT_EQ(fixed->faces[0].vertices[0].diffuse & 0xFFFFFF, 0xFFFFFFu);
    fixed->height = 110.0f; // turns by its own angle
    fixed->Render(view);
    EXPECT_NEAR(fixed->segments[1].corners[2].x, 5.0f * 0.9f * CosDeg(200), 1e-3f);
}

TEST_F(PrimRenderTest, FacingSquaresFollowKindAndHeight)
{
    auto p = Prim(29);
    SPrimSegment& s = p->segments[0];
    s.state = 1;
    s.scale = 2.0f;
    s.corners[2] = {0.0f, 5.0f, 0.0f};  // point 1 below the primitive: not drawn
    s.corners[0] = {0.0f, -30.0f, 0.0f}; // point 2: alpha 250 + 25 x (-10) = 0
    s.corners[3] = {0.0f, -10.0f, 0.0f}; // point 3: 250
    s.corners[1] = {0.0f, -21.0f, 0.0f}; // point 4: 225
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 12u); // three points, two quads each (kind 0)
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0x00FFFFFFu);
    EXPECT_EQ(p->faces[4].vertices[0].diffuse, 0xFAFFFFFFu);
    EXPECT_EQ(p->faces[8].vertices[0].diffuse >> 24, 225u);

    s.pointDone[0] = 15; // kind 15: one quad per point wherever it is, alpha from its byte
    s.pointDone[1] = 100;
    s.pointDone[2] = static_cast<uint8_t>(-10); // a negative byte is held at 255
    s.pointDone[5] = 7;
    renderer.ClearRenderLists();
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 8u);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0x37FA4664u);
    EXPECT_EQ(p->faces[2].vertices[0].diffuse >> 24, 255u);

    s.pointDone[0] = 11; // the first point only
    renderer.ClearRenderLists();
    s.corners[2] = {0.0f, -41.0f, 0.0f};
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 2u);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0xE19B9B9Bu); // 250 - 25

    s.pointDone[0] = 14;
    s.corners[2] = {0.0f, -5.0f, 0.0f};
    renderer.ClearRenderLists();
    p->Render(view);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse >> 24, 75u); // 150 - 15 x 5
}

// ---- World meshes --------------------------------------------------------------------

TEST_F(PrimRenderTest, TrailRingsContinueTheirTextureColumns)
{
    auto p = Prim(12, 2);
    p->trailLength = 3;
    p->height = 2.0f;
    for (int i = 0; i < 3; ++i)
    {
        p->trail[i].radius = 10.0f + static_cast<float>(i);
        p->trail[i].position = {0.0f, 0.0f, static_cast<float>(10 * i)};
        p->trail[i].argb = 0x11223344u + static_cast<uint32_t>(i);
    }
    p->motionIndex = 1; // id 12 always draws the first texture
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 60u);
    EXPECT_FLOAT_EQ(p->faces[20].vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(p->faces[40].vertices[0].u, 0.0f);
    EXPECT_EQ(p->faces[59].vertices[0].diffuse, 0x11223346u);
    EXPECT_EQ(p->faces[0].texture, FakeTexture(0));
    ExpectAt(p->faces[20].vertices[2], {11.0f, 0.0f, 10.0f}); // outer radius of the second ring
    ExpectAt(p->faces[20].vertices[0], {9.0f, 0.0f, 10.0f});

    p->trail[0].radius = 2.0f; // inner radius 0: a full disc
    renderer.ClearRenderLists();
    p->Render(view);
    ExpectAt(p->faces[0].vertices[0], {0.0f, 0.0f, 0.0f});
}

TEST_F(PrimRenderTest, ConeAndCrossedPlanesTakeTheCurrentTexture)
{
    auto cone = Prim(13, 2);
    cone->extentX = 4.0f;
    cone->extentY = 0.0f;
    cone->size = 6.0f;
    cone->motionIndex = 1;
    cone->position = {1.0f, 0.0f, 0.0f};
    cone->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 20u);
    EXPECT_EQ(cone->faces[0].texture, FakeTexture(1));
    ExpectAt(cone->faces[0].vertices[0], {5.0f, 0.0f, 0.0f});
    ExpectAt(cone->faces[0].vertices[1], {1.0f, -6.0f, 0.0f}); // the tip above the centre

    auto planes = Prim(16, 2);
    planes->width = 8.0f;
    planes->size = 3.0f;
    planes->transform.MakeRotateY(DegToRad(90));
    renderer.ClearRenderLists();
    planes->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 4u);
    EXPECT_EQ(planes->faces[3].texture, FakeTexture(0));
    // Local (-h, 0, w) turned by 90 about Y.
    ExpectAt(planes->faces[0].vertices[0], planes->transform.TransformPoint({-3.0f, 0.0f, 8.0f}));
    ExpectAt(planes->faces[2].vertices[0], planes->transform.TransformPoint({0.0f, -3.0f, 8.0f}));
}

// ---- Direct faces --------------------------------------------------------------------

TEST_F(PrimRenderTest, MarkerIsAThinWhiteLineUpward)
{
    auto p = Prim(20);
    p->argb = 0xFF00FF00u;
    p->position = {3.0f, 0.0f, 0.0f};
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 1u);
    const SPrimFace& f = p->faces[0];
    ExpectAt(f.vertices[0], {3.0f, 0.0f, 0.0f});
    ExpectAt(f.vertices[2], {3.0f, -10.0f, 0.0f});
    EXPECT_FLOAT_EQ(f.vertices[1].x, f.vertices[0].x + 1.0f);
    EXPECT_EQ(f.vertices[0].diffuse, 0x9CFFFFFFu);
    EXPECT_EQ(f.vertices[2].diffuse, 0x9BFFFFFFu);
    EXPECT_FLOAT_EQ(f.vertices[0].rhw, 0.999999f);
    EXPECT_EQ(f.texture, nullptr);
}

TEST_F(PrimRenderTest, ScreenSpriteStandsOnItsProjectedPoint)
{
    auto p = Prim(22);
    p->width = 7.0f;
    p->size = 14.0f;
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 2u);
    float x = 0, y = 0, rhw = 0;
    renderer.ProjectVertex(p->position, view, x, y, rhw);
    const float s = renderer.GetSpriteScale(rhw);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].x, x);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].y, y);
    EXPECT_FLOAT_EQ(p->faces[1].vertices[2].x, x + 7.0f * s);
    EXPECT_FLOAT_EQ(p->faces[1].vertices[2].y, y - 14.0f * s);
    EXPECT_FLOAT_EQ(p->faces[1].vertices[2].z, 0.8f);
}

TEST_F(PrimRenderTest, StandingRectangleSpansByItsFlags)
{
    auto p = Prim(15);
    p->width = 2.0f;
    p->size = 3.0f;
    p->auxTransform.MakeTranslate(0.0f, 0.0f, 5.0f);
    struct Case
    {
        uint32_t flags;
        float c, b;
    };
    for (const Case& k : {Case{0, -3.0f, 3.0f}, Case{0x80, -6.0f, 0.0f}, Case{0x8, -3.0f, 0.0f}})
    {
        p->flags = k.flags;
        p->Render(view);
        // Face 0: (a, c), (-a, c), (a, b) with the vertical along the second axis row.
        ExpectAt(p->faces[0].vertices[0], {0.0f, k.c, 5.0f + 2.0f});
        ExpectAt(p->faces[0].vertices[2], {0.0f, k.b, 5.0f + 2.0f});
        ExpectAt(p->faces[1].vertices[0], {0.0f, k.b, 5.0f - 2.0f});
    }
}

TEST_F(PrimRenderTest, RibbonPyramidAndSphere)
{
    auto ribbon = Prim(10);
    ribbon->trail[0].corners[0] = {1.0f, 0.0f, 0.0f};
    ribbon->trail[0].argb = 0x80FFFFFFu;
    ribbon->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 2u); // trail length 1: one quad
    ExpectAt(ribbon->faces[0].vertices[0], {1.0f, 0.0f, 0.0f});

    auto pyramid = Prim(117);
    pyramid->height = 2.0f;
    pyramid->size = 5.0f;
    pyramid->Render(view);
    EXPECT_EQ(pyramid->faces[0].destBlend, 6u);
    EXPECT_FLOAT_EQ(pyramid->faces[2].vertices[0].u, 0.4f);
    EXPECT_FLOAT_EQ(pyramid->faces[2].vertices[2].u, 0.6f);
    ExpectAt(pyramid->faces[1].vertices[1], {0.0f, 0.0f, 5.0f});
    pyramid->segments[0].pointDone[0] = 3; // glowing: fresh colour, additive
    std::set<uint32_t> colours;
    for (int i = 0; i < 8; ++i)
    {
        pyramid->Render(view);
        const uint32_t c = pyramid->argb;
        EXPECT_EQ(c & 0xFF0000FFu, 0xFF0000FFu);
        EXPECT_GE((c >> 16) & 0xFF, 40u);
        EXPECT_LE((c >> 8) & 0xFF, 50u);
        colours.insert(c);
    }
    EXPECT_GT(colours.size(), 1u);
    EXPECT_EQ(pyramid->faces[3].destBlend, 2u);

    auto sphere = Prim(14);
    sphere->radius = 10.0f;
    renderer.ClearRenderLists();
    sphere->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 100u); // five rows of ten cells
    Matrix corner;
    corner.MakeRotateX(DegToRad(-90));
    corner.AppendRotateY(DegToRad(0));
    ExpectAt(sphere->faces[0].vertices[0], corner.TransformPoint({0.0f, 0.0f, 10.0f}));
    corner.MakeRotateX(DegToRad(-54));
    corner.AppendRotateY(DegToRad(36));
    ExpectAt(sphere->faces[1].vertices[0], corner.TransformPoint({0.0f, 0.0f, 10.0f})); // V11
    sphere->spreadAngle = 5.0f; // would need 2592 faces: stops at the list's end
    renderer.ClearRenderLists();
    sphere->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), static_cast<size_t>(CEffectPrim::kFaceCapacity));
}

TEST_F(PrimRenderTest, DirectFacesKeepTheirBlendListsTexturesAndCornerOrder)
{
    // The marker and the glowing pyramid are queued with their own blend modes (render
    // flags 5); the plain pyramid, the ribbon and the sphere with render flags 1.
    const auto customBlended = [&] { return renderer.customBlendList.size(); };
    auto marker = Prim(20);
    renderer.ClearRenderLists();
    marker->Render(view);
    EXPECT_EQ(customBlended(), 1u);

    auto pyramid = Prim(9);
    pyramid->height = 2.0f;
    pyramid->size = 5.0f;
    renderer.ClearRenderLists();
    pyramid->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 4u);
    EXPECT_EQ(customBlended(), 0u);
    pyramid->segments[0].pointDone[0] = 3;
    // The first random number gives red, the second green.
    platform::Random::Seed(11);
    const auto red = static_cast<uint32_t>(40 + platform::Random::Next() % 11);
    const auto green = static_cast<uint32_t>(40 + platform::Random::Next() % 11);
    ASSERT_NE(red, green);
    platform::Random::Seed(11);
    renderer.ClearRenderLists();
    pyramid->Render(view);
    EXPECT_EQ(customBlended(), 4u);
    EXPECT_EQ(pyramid->faces[0].vertices[0].diffuse, 0xFF0000FFu | red << 16 | green << 8);

    // The ribbon's second face of a record runs corner 3, corner 2, corner 1.
    auto ribbon = Prim(11);
    ribbon->trailLength = 2;
    const Vec3f corners[4] = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {1.0f, -3.0f, 0.0f}, {2.0f, -3.0f, 0.0f}};
    for (int k = 0; k < 4; ++k)
        ribbon->trail[1].corners[k] = corners[k] + Vec3f{0.0f, 0.0f, 4.0f};
    ribbon->trail[1].argb = 0x40112233u;
    renderer.ClearRenderLists();
    ribbon->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 4u);
    EXPECT_EQ(customBlended(), 0u);
    const SPrimFace& back = ribbon->faces[3];
    ExpectAt(back.vertices[0], corners[3] + Vec3f{0.0f, 0.0f, 4.0f});
    ExpectAt(back.vertices[1], corners[2] + Vec3f{0.0f, 0.0f, 4.0f});
    ExpectAt(back.vertices[2], corners[1] + Vec3f{0.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(back.vertices[0].u, 1.0f);
    EXPECT_FLOAT_EQ(back.vertices[0].v, 0.0f);
    EXPECT_EQ(back.vertices[2].diffuse, 0x40112233u);
    EXPECT_EQ(back.texture, FakeTexture(0));

    // The sphere's cells step u by a tenth and v by a fifth with the default 36 degrees.
    auto sphere = Prim(14);
    sphere->radius = 10.0f;
    renderer.ClearRenderLists();
    sphere->Render(view);
    EXPECT_EQ(customBlended(), 0u);
    const SPrimFace& secondCell = sphere->faces[2];
    EXPECT_FLOAT_EQ(secondCell.vertices[0].u, 0.1f);
    EXPECT_FLOAT_EQ(secondCell.vertices[2].u, 0.2f);
    const SPrimFace& secondRow = sphere->faces[20];
    EXPECT_FLOAT_EQ(secondRow.vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(secondRow.vertices[0].v, 0.2f);
    EXPECT_FLOAT_EQ(secondRow.vertices[1].v, 0.4f);

    // The screen sprite shows the texture of its current texture index.
    auto sprite = Prim(22, 2);
    sprite->width = sprite->size = 4.0f;
    sprite->motionIndex = 1;
    renderer.ClearRenderLists();
    sprite->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 2u);
    EXPECT_EQ(sprite->faces[0].texture, FakeTexture(1));
    EXPECT_EQ(sprite->faces[1].texture, FakeTexture(1));
}

// ---- Sprite trail ----------------------------------------------------------------------

// A sprite of one 8 x 8 image and an action whose motion shows it twice: once plain at
// (-4, -4), once mirrored with its own colour at (20, -4).
class SpriteTrailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = image.height = 8;
        image.indexes.assign(64, 1);
        spr.paletteImages.push_back(image);
        spr.palette[4] = spr.palette[5] = spr.palette[6] = 255;
        fixtures::ActWriter act;
        fixtures::ActWriter::Motion motion;
        fixtures::ActWriter::Clip plain;
        plain.x = -4;
        plain.y = -4;
        fixtures::ActWriter::Clip mirrored = plain;
        mirrored.x = 20;
        mirrored.flags = 1;
        mirrored.color[0] = 10;
        mirrored.color[3] = 128;
        fixtures::ActWriter::Clip empty;
        empty.sprIndex = -1;
        motion.clips = {plain, mirrored, empty};
        act.actions.push_back({motion});
        act.delays = {4.0f};
        const auto sprBytes = spr.Bytes();
        const auto actBytes = act.Bytes();
        data.Write("data\\sprite\\primtrail.spr", std::string(sprBytes.begin(), sprBytes.end()));
        data.Write("data\\sprite\\primtrail.act", std::string(actBytes.begin(), actBytes.end()));
        prim.reset(launcher.Launch(5));
        prim->SetSpr("primtrail.spr");
        prim->SetAct("primtrail.act");
        ASSERT_NE(prim->GetAct(), nullptr);
        ASSERT_NE(prim->GetSpr(), nullptr);
        // The camera far enough that one world unit shows as about one pixel.
        view.MakeTranslate(0.0f, 0.0f, rig.renderer->focalX / 7.0f);
    }
    void TearDown() override
    {
        prim.reset();
        CResMgr::GetInstance()->UnloadAll();
    }
    std::vector<const RenderPrimitive*> Drawn()
    {
        rig.renderer->ClearRenderLists();
        prim->Render(view);
        return QueuedOn(*rig.renderer);
    }

    RenderRig rig{2, 160, 120};
    ScopedDataFolder data;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim;
    Matrix view;
};

TEST_F(SpriteTrailTest, CopiesAtEachRecordSkipEmptyAndOffScreenClips)
{
    prim->trailLength = 2;
    prim->trail[0].height = 1.0f;
    prim->trail[0].argb = 0xFF00FF00u;
    prim->trail[1].height = 1.0f;
    // World units show 7 pixels apart at this depth, sprite pixels one.
    prim->trail[1].position = {-60.0f / 7.0f, 0.0f, 0.0f};
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0]->vertices[0].diffuse, 0xFF00FF00u); // the record's colour
    // The mirrored clip swaps its edges: its first corner lies right of its second.
    EXPECT_GT(drawn[1]->vertices[0].x, drawn[1]->vertices[1].x);
    EXPECT_LT(drawn[0]->vertices[0].x, drawn[0]->vertices[1].x);

    // Wholly left of the screen: nothing of that record.
    prim->trail[1].position = {-200.0f / 7.0f, 0.0f, 0.0f};
    EXPECT_EQ(Drawn().size(), 2u);
    // Below or above the screen.
    prim->trail[1].position = {0.0f, 100.0f / 7.0f, 0.0f};
    EXPECT_EQ(Drawn().size(), 2u);
    prim->trail[1].position = {0.0f, -100.0f / 7.0f, 0.0f};
    EXPECT_EQ(Drawn().size(), 2u);
    // At screen x -10 the plain clip (-14..-6) is off, the mirrored one (10..18) on.
    prim->trail[1].position = {-90.0f / 7.0f, 0.0f, 0.0f};
    EXPECT_EQ(Drawn().size(), 3u);
    // At screen x 2 the plain clip straddles the left edge and is queued whole.
    prim->trail[1].position = {-78.0f / 7.0f, 0.0f, 0.0f};
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NEAR(drawn[2]->vertices[0].x, -2.0f, 0.01f);

    prim->flags = 0x200; // the clips' own colours
    prim->trailLength = 1;
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->vertices[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(drawn[1]->vertices[0].diffuse, 0x800AFFFFu);
}

TEST_F(SpriteTrailTest, EachCopyLiesDeeperTowardItsFootWithItsOwnDepthBias)
{
    prim->trail[0].height = 1.0f;
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    const RenderPrimitive* q = drawn[0];
    const float depth = rig.renderer->focalX / 7.0f;
    const float top = q->vertices[0].y;
    const float bottom = q->vertices[2].y;
    // The clip stands centred on the record's screen point: 4 sprite pixels either way.
    const float anchor = (top + bottom) * 0.5f;
    EXPECT_NEAR(q->vertices[0].z,
                CalcZFromRhw(1.0f / ((top - anchor) * g_spriteDepthSlope + depth) + 0.0001f), 1e-7f);
    EXPECT_NEAR(q->vertices[2].z,
                CalcZFromRhw(1.0f / ((bottom - anchor) * g_spriteDepthSlope + depth) + 0.0001f), 1e-7f);
}

TEST_F(SpriteTrailTest, SpinTurnsEveryCopyByItsDegrees)
{
    prim->trail[0].height = 1.0f;
    const auto plain = Drawn();
    ASSERT_EQ(plain.size(), 2u);
    const SPrimVertex rightTop = plain[0]->vertices[1];
    const SPrimVertex leftTop = plain[0]->vertices[0];
    // A quarter turn brings the square's left-top corner to where its right-top one was.
    prim->spin = 90.0f;
    const auto turned = Drawn();
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(turned[0]->vertices[0].x, rightTop.x, 0.01f);
    EXPECT_NEAR(turned[0]->vertices[0].y, rightTop.y, 0.01f);
    EXPECT_NEAR(turned[0]->vertices[0].y, leftTop.y, 0.01f);
}

TEST_F(SpriteTrailTest, ASpinBetweenWholeDegreesTurnsByItsFractionToo)
{
    prim->trail[0].height = 1.0f;
    const auto plain = Drawn();
    ASSERT_EQ(plain.size(), 2u);
    const SPrimVertex leftTop = plain[0]->vertices[0];
    const SPrimVertex rightBottom = plain[0]->vertices[3]; // the strip ends at the right-bottom corner
    const float cx = (leftTop.x + rightBottom.x) * 0.5f;
    const float cy = (leftTop.y + rightBottom.y) * 0.5f;
    // A spin that grows by a fraction of a degree a frame turns the copy by all of it,
    // not by the whole degrees alone.
    prim->spin = 30.9f;
    const auto turned = Drawn();
    ASSERT_EQ(turned.size(), 2u);
    const double a = 30.9 * 3.14159265358979 / 180.0;
    const double dx = leftTop.x - cx;
    const double dy = leftTop.y - cy;
    EXPECT_NEAR(turned[0]->vertices[0].x, cx + dx * std::cos(a) - dy * std::sin(a), 0.01);
    EXPECT_NEAR(turned[0]->vertices[0].y, cy + dx * std::sin(a) + dy * std::cos(a), 0.01);
}

} // namespace
