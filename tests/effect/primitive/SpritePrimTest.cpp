// The sprite primitives: after-images of a monster's sprite (152, 153), the flying sprite
// with its four glowing copies (167) and the ground sprite (168).

#include "3dlib/renderer/CRenderer.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "resource/CResMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/SquareSpriteFiles.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A sprite of one 8 x 8 image; the motion's pieces are set by each test. The camera stands
// so far back that the sprite's zoom is 1 and one world unit shows as 7 pixels, on a
// screen of 160 x 120 with its centre at (80, 60).
class SpritePrimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(11);
        launcher.duration = 100000;
        view.MakeTranslate(0.0f, 0.0f, rig.renderer->focalX / 7.0f);
    }
    void TearDown() override
    {
        prim.reset();
        CResMgr::GetInstance()->UnloadAll();
        g_frameTickCount = m_savedTicks;
    }

    static fixtures::ActWriter::Clip Piece(int x, int y)
    {
        fixtures::ActWriter::Clip clip;
        clip.x = x;
        clip.y = y;
        return clip;
    }
    // A primitive of the id showing a motion of these pieces; the trail has one record at
    // the origin of size 1.
    CEffectPrim& Make(int id, const std::vector<fixtures::ActWriter::Clip>& pieces)
    {
        const std::string stem = "spriteprim" + std::to_string(m_files++);
        EXPECT_TRUE(WriteSquareSprite(data, stem, 8, pieces, 3));
        prim.reset(launcher.Launch(id));
        prim->SetSpr((stem + ".spr").c_str());
        prim->SetAct((stem + ".act").c_str());
        EXPECT_NE(prim->GetAct(), nullptr);
        EXPECT_NE(prim->GetSpr(), nullptr);
        prim->height = 1.0f;
        prim->alpha = 200.0f;
        prim->ResetSegments();
        return *prim;
    }

    // The quads of one frame by the list their render flags chose: 257 lands on the
    // depth-writing alpha list, 5 on the custom-blend list.
    struct Drawn
    {
        std::vector<const RenderPrimitive*> zwrite, custom;
        size_t Count() const { return zwrite.size() + custom.size(); }
    };
    Drawn Draw()
    {
        rig.renderer->ClearRenderLists();
        prim->Render(view);
        Drawn out;
        for (const CRenderer::KeyedEntry& e : rig.renderer->alphaZWriteList)
            out.zwrite.push_back(e.second);
        for (const RenderPrimitive* p : rig.renderer->customBlendList)
            out.custom.push_back(p);
        EXPECT_EQ(out.Count(), QueuedOn(*rig.renderer).size()) << "a quad landed on another list";
        return out;
    }
    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }
    // Left, top, right, bottom of a queued quad (strip order: left-top, right-top,
    // left-bottom, right-bottom).
    static std::array<float, 4> Box(const RenderPrimitive* p)
    {
        return {p->vertices[0].x, p->vertices[0].y, p->vertices[1].x, p->vertices[2].y};
    }
    static uint32_t Alpha(const RenderPrimitive* p) { return p->vertices[0].diffuse >> 24; }
    static uint32_t Rgb(const RenderPrimitive* p) { return p->vertices[0].diffuse & 0xFFFFFFu; }

    RenderRig rig{2, 160, 120};
    ScopedDataFolder data;
    FakeEffectEnvironment env;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim;
    Matrix view;

private:
    int m_files = 0;
    int m_savedTicks = 0;
};

// ---- After-images: per frame ------------------------------------------------------------

TEST_F(SpritePrimTest, GhostsFadeInByVariantFromEveryRunningElementAndOutAtTheEnd)
{
    struct Case
    {
        uint8_t variant;
        int activeElements;
        int frames;
        float alpha;
    };
    const Case cases[] = {
        {2, 4, 1, 12.0f},   // four running elements each add 3
        {2, 4, 8, 96.0f},
        {2, 4, 9, 100.0f},  // held at 100
        {0, 1, 5, 5.0f},    // the plain variant adds 1
        {0, 1, 20, 10.0f},  // held at 10
        {2, 1, 40, 87.0f},  // 29 frames of fade-in only (the 30th no longer counts)
    };
    for (const Case& c : cases)
    {
        CEffectPrim& p = Make(152, {Piece(-4, -4)});
        p.alpha = 0.0f;
        for (int k = 0; k < c.activeElements; ++k)
        {
            p.segments[k].state = 1;
            p.segments[k].pointDone[0] = c.variant;
        }
        Run(p, c.frames);
        EXPECT_FLOAT_EQ(p.alpha, c.alpha) << int{c.variant} << " " << c.activeElements << " " << c.frames;
    }

    // The last 30 frames fade by 3 each, from every running element; an element of state 2
    // neither counts nor fades.
    CEffectPrim& p = Make(152, {Piece(-4, -4)});
    p.duration = 100;
    p.segments[0].state = 1;
    p.segments[0].frameCounter = 80;
    p.segments[1].state = 2;
    p.alpha = 50.0f;
    Run(p, 1);
    EXPECT_FLOAT_EQ(p.alpha, 47.0f);
    EXPECT_EQ(p.segments[1].frameCounter, 0);
    p.alpha = 2.0f;
    Run(p, 1);
    EXPECT_FLOAT_EQ(p.alpha, 0.0f);
}

TEST_F(SpritePrimTest, GhostOffsetsFollowTheirWanderingAngles)
{
    CEffectPrim& p = Make(152, {Piece(-4, -4)});
    SPrimSegment& s = p.segments[0];
    s.state = 1;
    s.scale = 2.0f;
    // Angles 10..60 walk up toward 200 (2 a frame); the ghosts move by r = 2 along them.
    for (int i = 0; i < 6; ++i)
    {
        s.profile[i] = static_cast<float>(10 * (i + 1));
        s.profile[i + 6] = 200.0f;
    }
    Run(p, 1);
    EXPECT_FLOAT_EQ(s.profile[0], 12.0f);
    EXPECT_NEAR(s.corners[2].x, CosDeg(12) * 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[2].y, SinDeg(22) * 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[0].x, -CosDeg(32) * 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[0].y, SinDeg(42) * 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[3].x, -CosDeg(52) * 2.0f, 1e-5f);
    EXPECT_NEAR(s.corners[3].y, -SinDeg(62) * 2.0f, 1e-5f);

    // Walking down past 0 wraps to 358 and draws a new target once the old one is reached.
    s.profile[0] = 1.0f;
    s.profile[6] = 0.0f;
    Run(p, 1);
    EXPECT_FLOAT_EQ(s.profile[0], 359.0f);
    EXPECT_GE(s.profile[6], 0.0f);
    EXPECT_LT(s.profile[6], 360.0f);
    // Walking up past 359 wraps too.
    s.profile[1] = 359.0f;
    s.profile[7] = 359.5f;
    Run(p, 1);
    EXPECT_FLOAT_EQ(s.profile[1], 1.0f);
}

TEST_F(SpritePrimTest, HaloPictureFadesTo150AndOutOverItsLast50Frames)
{
    CEffectPrim& p = Make(153, {Piece(-4, -4)});
    p.alpha = 0.0f;
    p.duration = 200;
    p.segments[0].state = 1;
    Run(p, 10);
    EXPECT_FLOAT_EQ(p.alpha, 50.0f);
    Run(p, 40);
    EXPECT_FLOAT_EQ(p.alpha, 150.0f);
    p.segments[0].frameCounter = 150;
    Run(p, 1);
    EXPECT_FLOAT_EQ(p.alpha, 145.0f);
}

// ---- After-images: drawing --------------------------------------------------------------

TEST_F(SpritePrimTest, ThreeGhostsEachWithAGlowTwoPixelsLarger)
{
    CEffectPrim& p = Make(152, {Piece(-4, -4)});
    p.alpha = 80.0f;
    SPrimSegment& s = p.segments[0];
    s.state = 1;
    s.corners[2] = {10.0f, 0.0f, 0.0f};
    s.corners[0] = {0.0f, 5.0f, 0.0f};
    s.corners[3] = {-10.0f, -5.0f, 0.0f};
    Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 3u);
    ASSERT_EQ(d.custom.size(), 3u);
    // Pictures in the ghosts' order, each moved by its offset, in the piece's own colour;
    // the second at half alpha.
    const float x0[3] = {86.0f, 76.0f, 66.0f};
    const float y0[3] = {56.0f, 61.0f, 51.0f};
    const uint32_t pictureAlpha[3] = {80, 40, 80};
    for (int g = 0; g < 3; ++g)
    {
        const auto box = Box(d.zwrite[g]);
        EXPECT_NEAR(box[0], x0[g], 0.05f) << g;
        EXPECT_NEAR(box[1], y0[g], 0.05f) << g;
        EXPECT_NEAR(box[2], x0[g] + 8.0f, 0.05f) << g;
        EXPECT_NEAR(box[3], y0[g] + 8.0f, 0.05f) << g;
        EXPECT_EQ(Alpha(d.zwrite[g]), pictureAlpha[g]) << g;
        EXPECT_EQ(Rgb(d.zwrite[g]), 0xFFFFFFu) << g;
        const auto glow = Box(d.custom[g]);
        EXPECT_NEAR(glow[0], x0[g] - 2.0f, 0.05f) << g;
        EXPECT_NEAR(glow[3], y0[g] + 10.0f, 0.05f) << g;
        EXPECT_EQ(d.custom[g]->vertices[0].diffuse, 0x5064FF64u) << g; // 100, 255, 100 at 80
        // The glow's depth bias is the larger: it lies just in front of its picture.
        EXPECT_LT(d.custom[g]->vertices[0].z, d.zwrite[g]->vertices[0].z) << g;
    }
    // The strong variant glows a deeper green.
    s.pointDone[0] = 2;
    d = Draw();
    ASSERT_EQ(d.custom.size(), 3u);
    EXPECT_EQ(Rgb(d.custom[0]), 0x0AFF0Au);
}

TEST_F(SpritePrimTest, UprightQuadsGrowDeeperTowardTheirFoot)
{
    CEffectPrim& p = Make(153, {Piece(-4, -20)});
    p.segments[0].state = 1;
    const Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 1u);
    const RenderPrimitive* q = d.zwrite[0];
    const float depth = rig.renderer->focalX / 7.0f;
    // Top edge 20 pixels above the anchor, bottom 12: depth moves by the slope per pixel.
    EXPECT_NEAR(q->vertices[0].z, CalcZFromRhw(1.0f / (depth - 20.0f * g_spriteDepthSlope)), 1e-6f);
    EXPECT_NEAR(q->vertices[2].z, CalcZFromRhw(1.0f / (depth - 12.0f * g_spriteDepthSlope)), 1e-6f);
}

TEST_F(SpritePrimTest, HaloTakesTheMasterColourAndItsVariantPicksTheList)
{
    fixtures::ActWriter::Clip tinted = Piece(-4, -4);
    tinted.color[0] = 10;
    tinted.color[1] = 20;
    tinted.color[2] = 30;
    CEffectPrim& p = Make(153, {tinted});
    p.alpha = 300.0f; // drawn as 255, not wrapped
    p.segments[0].state = 1;
    launcher.colorOverride[1] = 200;
    Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 1u);
    ASSERT_EQ(d.custom.size(), 1u);
    EXPECT_EQ(d.zwrite[0]->vertices[0].diffuse, 0xFF0AC81Eu);
    EXPECT_EQ(d.custom[0]->vertices[0].diffuse, 0xFF0AC81Eu);
    EXPECT_NEAR(Box(d.custom[0])[0], 75.0f, 0.05f); // one pixel out
    EXPECT_NEAR(Box(d.custom[0])[2], 85.0f, 0.05f);

    // Variant 1 puts the picture on the custom-blend list too.
    p.segments[0].pointDone[2] = 1;
    d = Draw();
    EXPECT_EQ(d.zwrite.size(), 0u);
    EXPECT_EQ(d.custom.size(), 2u);
}

TEST_F(SpritePrimTest, AfterImagesSkipEmptyAndOffScreenPiecesAndDrawNothingWithoutAlpha)
{
    fixtures::ActWriter::Clip none = Piece(0, 0);
    none.sprIndex = -1;
    // On screen, without an image, wholly right of the screen, crossing the left edge.
    CEffectPrim& p = Make(153, {Piece(-4, -4), none, Piece(200, 0), Piece(-84, 0)});
    p.segments[0].state = 1;
    p.segments[1].state = 2; // drawn, being above 0
    p.segments[2].state = 0x80; // a negative state is not
    Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 4u); // two elements x two pieces
    EXPECT_NEAR(Box(d.zwrite[1])[0], -4.0f, 0.05f); // the crossing piece is drawn whole

    p.alpha = 0.0f;
    EXPECT_EQ(Draw().Count(), 0u);
}

TEST_F(SpritePrimTest, AfterImagesDrawAtEveryTrailRecord)
{
    CEffectPrim& p = Make(153, {Piece(-4, -4)});
    p.segments[0].state = 1;
    p.trailLength = 3;
    p.ResetSegments();
    p.trail[1].position = {2.0f, 0.0f, 0.0f};
    p.trail[2].position = {4.0f, 0.0f, 0.0f};
    p.trail[2].height = 0.5f;
    const Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 3u);
    EXPECT_NEAR(Box(d.zwrite[1])[0], 90.0f, 0.05f);
    // The oldest record at half size: 4 pixels wide around x 108.
    EXPECT_NEAR(Box(d.zwrite[2])[0], 106.0f, 0.05f);
    EXPECT_NEAR(Box(d.zwrite[2])[2], 110.0f, 0.05f);
}

// ---- Flying sprite ----------------------------------------------------------------------

TEST_F(SpritePrimTest, FlyingSpriteCopiesSpreadAndItMovesAfterItsStartFrame)
{
    CEffectPrim& p = Make(167, {Piece(-4, -4)});
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        p.segments[k].state = 1;
        p.segments[k].angleStep = static_cast<int16_t>(90 * k);
        p.segments[k].profile[0] = 0.5f;
    }
    p.markFrame = 10;
    p.scaleSpeed = 1.0f;
    Run(p, 11); // frames 0..10: no move, the speed gathers
    EXPECT_NEAR(p.segments[1].corners[0].z, 5.5f, 1e-4f);
    EXPECT_NEAR(p.segments[2].corners[0].x, -5.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p.bindOffset.z, 0.0f);
    EXPECT_FLOAT_EQ(p.scale, 11.0f);
    Run(p, 1);
    EXPECT_FLOAT_EQ(p.bindOffset.z, 12.0f);
    EXPECT_FLOAT_EQ(p.position.z, 12.0f);
}

TEST_F(SpritePrimTest, FlyingSpriteWithoutAWanderIntervalChangesEveryFrame)
{
    CEffectPrim& p = Make(167, {Piece(-4, -4)});
    p.flags = 0x1 | 0x4;
    p.stopFrame = 0;
    Run(p, 1);
    EXPECT_GE(p.stopFrame, 5); // a new interval was drawn
    EXPECT_LT(p.stopFrame, 15);
    EXPECT_GE(p.scale, 0.15f);
}

TEST_F(SpritePrimTest, FlyingSpriteEndsWithItsAnimationOrAtItsSeekPoint)
{
    CEffectPrim& p = Make(167, {Piece(-4, -4)});
    p.loopFrames = 0;
    p.frameInterval = 1;
    EXPECT_TRUE(p.OnProcess());
    EXPECT_TRUE(p.OnProcess());
    EXPECT_FALSE(p.OnProcess()); // three motions played

    CEffectPrim& seeker = Make(167, {Piece(-4, -4)});
    seeker.flags = 0x100;
    launcher.targetPos = {2.0f, 0.0f, 2.0f};
    EXPECT_FALSE(seeker.OnProcess());
}

TEST_F(SpritePrimTest, FlyingSpriteDrawsFourGlowingCopiesPerTrailRecord)
{
    CEffectPrim& p = Make(167, {Piece(-4, -4)});
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
        p.segments[k].corners[0] = {static_cast<float>(k), 0.0f, 0.0f};
    p.trail[0].argb = 0x80112233u;
    Drawn d = Draw();
    ASSERT_EQ(d.custom.size(), 8u);
    // Copy k stands k units (7 pixels) to the right; picture then glow, 4 pixels out.
    EXPECT_NEAR(Box(d.custom[2])[0], 83.0f, 0.05f);
    EXPECT_NEAR(Box(d.custom[3])[0], 79.0f, 0.05f);
    EXPECT_NEAR(Box(d.custom[3])[3], 68.0f, 0.05f);
    EXPECT_EQ(d.custom[0]->vertices[0].diffuse, 0x80112233u);
    EXPECT_EQ(d.custom[1]->vertices[0].diffuse, 0x80112233u);

    p.trailLength = 3;
    p.ResetSegments();
    EXPECT_EQ(Draw().custom.size(), 24u);

    // With the sprite colour rule: the piece's alpha at 0.85 and 0.5, colour by code.
    struct Case
    {
        uint8_t code;
        uint32_t picture, glow;
    };
    const Case cases[] = {
        {0, 0xD8FFFFFFu, 0x7FFF3737u},
        {1, 0xD83737FFu, 0x7F3737FFu},
        {4, 0xD8FFFFFFu, 0x7FFF3737u},
    };
    p.trailLength = 1;
    p.flags = 0x200;
    for (const Case& c : cases)
    {
        for (SPrimSegment& s : p.segments)
            s.pointDone[0] = c.code;
        d = Draw();
        ASSERT_EQ(d.custom.size(), 8u);
        EXPECT_EQ(d.custom[0]->vertices[0].diffuse, c.picture) << int{c.code};
        EXPECT_EQ(d.custom[1]->vertices[0].diffuse, c.glow) << int{c.code};
    }
}

TEST_F(SpritePrimTest, FlyingSpriteTrailDimsAndShrinksByWholeSharesPerRecord)
{
    CEffectPrim& p = Make(167, {Piece(-4, -4)});
    p.trailLength = 3;
    p.red = 0x10;
    p.green = 0x20;
    p.blue = 0x30;
    p.alpha = 240.0f;
    p.ResetSegments();
    Run(p, 1);
    const Drawn d = Draw();
    ASSERT_EQ(d.custom.size(), 24u);
    // The first copy at the three records, picture then glow: 240, then two thirds and
    // one third of it (160 and 80, not a hair below), at sizes 1, 5/6 and 2/3.
    const uint32_t colours[3] = {0xF0102030u, 0xA0102030u, 0x50102030u};
    const float widths[3] = {8.0f, 8.0f * 5.0f / 6.0f, 8.0f * 2.0f / 3.0f};
    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        const RenderPrimitive* picture = d.custom[static_cast<size_t>(2 * k)];
        EXPECT_EQ(picture->vertices[0].diffuse, colours[k]);
        EXPECT_EQ(d.custom[static_cast<size_t>(2 * k + 1)]->vertices[0].diffuse, colours[k]);
        EXPECT_NEAR(Box(picture)[2] - Box(picture)[0], widths[k], 0.01f);
    }
}

// ---- Ground sprite ----------------------------------------------------------------------

TEST_F(SpritePrimTest, GroundSpriteStandsOnTheGroundUnderItsLauncherRaisedByItsLift)
{
    CEffectPrim& p = Make(168, {Piece(-4, -8)});
    p.alpha = 127.0f;
    p.renderFlags = 257;
    launcher.position = {1.0f, -3.0f, 0.0f};
    env.groundHeight = 1.0f;
    p.screenLift = 5; // the carrier's lift, in pixels
    Run(p, 1);
    p.screenOffsetX = 2;
    const Drawn d = Draw();
    ASSERT_EQ(d.zwrite.size(), 1u);
    const auto box = Box(d.zwrite[0]);
    // Anchor (87, 67); one pixel more to the right and bottom; 5 up; 2 to the right.
    EXPECT_NEAR(box[0], 85.0f, 0.05f);
    EXPECT_NEAR(box[1], 54.0f, 0.05f);
    EXPECT_NEAR(box[2], 94.0f, 0.05f);
    EXPECT_NEAR(box[3], 63.0f, 0.05f);
    // The primitive's alpha share of the piece's alpha, in the piece's colour.
    EXPECT_EQ(d.zwrite[0]->vertices[0].diffuse, 0x7FFFFFFFu);
    // The picture leans back: its top lies deeper than its foot, by the slope per pixel
    // from the anchor's line, with a bias of 0.00001 on the rhw.
    EXPECT_GT(d.zwrite[0]->vertices[0].z, d.zwrite[0]->vertices[2].z);
    const float depth = rig.renderer->focalX / 7.0f;
    EXPECT_NEAR(d.zwrite[0]->vertices[0].z,
                CalcZFromRhw(1.0f / (depth - (54.0f - 67.0f) * g_spriteDepthSlope) + 0.00001f), 1e-7f);
    EXPECT_NEAR(d.zwrite[0]->vertices[2].z,
                CalcZFromRhw(1.0f / (depth - (63.0f - 67.0f) * g_spriteDepthSlope) + 0.00001f), 1e-7f);
    // Only the low byte of the alpha's whole part counts.
    p.alpha = 300.0f;
    EXPECT_EQ(Alpha(Draw().zwrite.at(0)), 44u);
}

TEST_F(SpritePrimTest, GroundSpriteStopsAtTheFirstPieceOffScreenOrWithoutAnImage)
{
    fixtures::ActWriter::Clip none = Piece(0, 0);
    none.sprIndex = -1;
    Make(168, {Piece(-4, -4), Piece(200, 0), Piece(0, 0)}).renderFlags = 5;
    EXPECT_EQ(Draw().Count(), 1u);
    Make(168, {Piece(-4, -4), none, Piece(0, 0)}).renderFlags = 5;
    EXPECT_EQ(Draw().Count(), 1u);
    Make(168, {Piece(-4, -4), Piece(0, 0)}).renderFlags = 5;
    EXPECT_EQ(Draw().Count(), 2u);
}

TEST_F(SpritePrimTest, GroundSpriteGrowsWithItsCarriersBodyOnlyForItsEffect)
{
    CEffectPrim& p = Make(168, {Piece(-4, -4)});
    p.renderFlags = 5;
    CGameActor carrier;
    carrier.objectFlags = 0x10;
    carrier.bodyScale = 2.0f;
    launcher.carrier = &carrier;
    launcher.effectId = 1240;
    Drawn d = Draw();
    ASSERT_EQ(d.custom.size(), 1u);
    EXPECT_NEAR(Box(d.custom[0])[0], 72.0f, 0.05f);
    launcher.effectId = 1241;
    d = Draw();
    ASSERT_EQ(d.custom.size(), 1u);
    EXPECT_NEAR(Box(d.custom[0])[0], 76.0f, 0.05f);

    // Detached, it draws where it last stood, at its own size.
    launcher.effectId = 1240;
    p.position = {2.0f, 0.0f, 0.0f};
    p.HandleMsg(nullptr, IPrimLauncher::kMsgDetach, 0, 0, 0);
    launcher.primList.clear();
    d = Draw();
    ASSERT_EQ(d.custom.size(), 1u);
    EXPECT_NEAR(Box(d.custom[0])[0], 90.0f, 0.05f);
}

} // namespace
