#include "3dlib/CTexMgr.h"
#include "actor/ActorFunctions.h"
#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"
#include "actor/ScreenWave.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{

class RenderObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { g_actorHooks = ActorHooks{}; }
    void TearDown() override { g_actorHooks = ActorHooks{}; }

    void ViewTurn(float turn)
    {
        g_actorHooks.viewTurn = [turn](float& out)
        {
            out = turn;
            return true;
        };
    }

    ActorTestFiles files;
    testsupport::ManualClock clock{10000};
};

} // namespace

TEST_F(RenderObjectTest, SetActionTakesTheDelayFromTheTablesThenTheFileThenItsFactors)
{
    // Entries 0..9; the file's delay of entry 8 is 6, of entry 9 a half.
    std::vector<float> delays(10, 4.0f);
    delays[8] = 6.0f;
    delays[9] = 0.5f;
    const std::string name = files.Write("delays", std::vector<int>(10, 1), delays);

    struct Case
    {
        const char* what;
        int index;
        float table;                 // the sprite tables' answer
        std::optional<float> replay; // the playback delay factor while a replay plays
        float motionSpeed;
        float expected;
    } cases[] = {
        {"no table entry: the file's delay", 8, 0.0f, {}, 1.0f, 6.0f},
        {"a table entry wins", 8, 3.0f, {}, 1.0f, 3.0f},
        {"a negative table value counts as none", 8, -2.0f, {}, 1.0f, 6.0f},
        {"raised to 1.0", 9, 0.0f, {}, 1.0f, 1.0f},
        {"a table value below 1.0 is raised too", 8, 0.25f, {}, 1.0f, 1.0f},
        {"the motion-speed factor multiplies", 8, 0.0f, {}, 2.0f, 12.0f},
        {"the motion-speed factor applies after the floor", 9, 0.0f, {}, 3.0f, 3.0f},
        {"playback scales twice", 8, 0.0f, 2.0f, 1.0f, 24.0f},
        {"playback raises to its own factor", 9, 0.0f, 0.5f, 1.0f, 0.25f},
        {"playback with the motion-speed factor", 8, 3.0f, 0.5f, 2.0f, 1.5f},
    };
    for (const Case& c : cases)
    {
        std::vector<std::pair<std::string, int>> asked;
        g_actorHooks.frameDelay = [&](const std::string& act, int index)
        {
            asked.emplace_back(act, index);
            return c.table;
        };
        if (c.replay)
            g_actorHooks.replayDelayFactor = [&](float& factor)
            {
                factor = *c.replay;
                return true;
            };
        else
            g_actorHooks.replayDelayFactor = nullptr;
        CRenderObject object;
        object.SetAct((name + ".act").c_str());
        object.SetMotionSpeedFactor(c.motionSpeed);
        object.direction = 3;
        object.motionIndex = 5;
        object.SetAction(c.index, 10, 1);
        EXPECT_FLOAT_EQ(object.GetFrameDelay(), c.expected) << c.what;
        // The tables are asked by file name without folder and the index as given.
        ASSERT_EQ(asked.size(), 1u) << c.what;
        EXPECT_EQ(asked[0], std::make_pair(std::string("delays.act"), c.index)) << c.what;
        EXPECT_EQ(object.baseAction, c.index);
        EXPECT_EQ(object.actionIndex, c.index + 3);
        EXPECT_EQ(object.motionIndex, 0);
        EXPECT_EQ(object.GetMotionStartTime(), clock.Now());
    }
}

TEST_F(RenderObjectTest, WithoutAnActionFileTheActionStillRestartsAndNothingElseHappens)
{
    bool asked = false;
    g_actorHooks.frameDelay = [&](const std::string&, int)
    {
        asked = true;
        return 2.0f;
    };
    CRenderObject object;
    object.motionIndex = 4;
    object.SetAction(16, 1, 1);
    EXPECT_FALSE(asked);
    EXPECT_FLOAT_EQ(object.GetFrameDelay(), 4.0f);
    EXPECT_EQ(object.baseAction, 16);
    EXPECT_EQ(object.motionIndex, 0);
    clock.Advance(1000);
    object.UpdateMotion();
    EXPECT_EQ(object.motionIndex, 0);
    EXPECT_EQ(object.GetMotionCount(), 1);
}

TEST_F(RenderObjectTest, TheMotionFollowsTheClockAndAnActionPlayedOnceHoldsItsLastFrame)
{
    // Entries 0..7 with 3 frames each at a delay of 2 (48 ms a frame).
    const std::string name = files.Write("motion", std::vector<int>(8, 3), std::vector<float>(8, 2.0f));
    struct Case
    {
        int playMode;
        uint32_t ms;
        int frame;
    } cases[] = {
        {1, 0, 0}, {1, 47, 0},  {1, 48, 1},  {1, 100, 2}, {1, 144, 0},  {1, 200, 1},
        {0, 0, 0}, {0, 100, 2}, {0, 143, 2}, {0, 144, 2}, {0, 5000, 2},
    };
    for (const Case& c : cases)
    {
        CRenderObject object;
        object.SetAct((name + ".act").c_str());
        object.direction = 10; // taken modulo 8
        object.SetAction(0, 1, c.playMode);
        clock.Advance(c.ms);
        object.UpdateMotion();
        EXPECT_EQ(object.actionIndex, 2);
        EXPECT_EQ(object.motionIndex, c.frame) << "mode " << c.playMode << " at " << c.ms;
        clock.Set(10000);
    }

    // Played once, the frame count comes from the tables while the action runs, and
    // they are not asked again once it is done.
    int asked = 0;
    g_actorHooks.frameCount = [&](const std::string& act, int index)
    {
        EXPECT_EQ(act, "motion.act");
        EXPECT_EQ(index, 1);
        ++asked;
        return 2;
    };
    CRenderObject object;
    object.SetAct((name + ".act").c_str());
    object.direction = 1;
    object.SetAction(0, 1, CRenderObject::kPlayOnce);
    clock.Advance(50);
    object.UpdateMotion();
    EXPECT_EQ(object.motionIndex, 1);
    clock.Advance(50);
    object.UpdateMotion();
    EXPECT_EQ(object.motionIndex, 1);
    object.UpdateMotion();
    EXPECT_EQ(asked, 2);
    // A looping action never asks.
    object.SetAction(0, 1, 1);
    clock.Advance(50);
    object.UpdateMotion();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(object.motionIndex, 1);
    EXPECT_EQ(object.GetMotionCount(), 3);
}

TEST_F(RenderObjectTest, AngleToScreenDirTurnsWithTheCameraInEightSectors)
{
    struct Case
    {
        float turn;
        float angle;
        int rounded;
        int truncated;
    } cases[] = {
        {0, 0, 0, 0},    {0, 22, 0, 7},   {0, 23, 7, 7},     {0, 45, 7, 7},   {0, 67, 7, 6},
        {0, 90, 6, 6},   {0, 135, 5, 5},  {0, 180, 4, 4},    {0, 225, 3, 3},  {0, 270, 2, 2},
        {0, 315, 1, 1},  {0, 337, 1, 0},  {0, 340, 0, 0},    {0, 359, 0, 0},  {0, 360, 0, 0},
        {45, 0, 7, 7},   {45, 315, 0, 0}, {45, 300, 0, 0},   {45, 270, 1, 1}, {90, 0, 6, 6},
        {90, 270, 0, 0}, {90, 180, 2, 2}, {270, 0, 2, 2},    {270, 90, 0, 0}, {270, 180, 6, 6},
        {0, -90, 2, 2},  {0, 720, 0, 0},  {45, 22.4f, 7, 6},
    };
    for (const Case& c : cases)
    {
        ViewTurn(c.turn);
        EXPECT_EQ(CRenderObject::AngleToScreenDir(c.angle, 1), c.rounded) << c.turn << " " << c.angle;
        EXPECT_EQ(CRenderObject::AngleToScreenDir(c.angle, 0), c.truncated) << c.turn << " " << c.angle;
    }
    // An object turned toward the camera faces the viewer at every camera turn.
    for (float turn : {0.0f, 45.0f, 90.0f, 270.0f, 123.0f})
    {
        ViewTurn(turn);
        CRenderObject object;
        object.angle = std::fmod(360.0f - turn, 360.0f);
        EXPECT_EQ(object.GetDirection(object.angle), 0) << turn;
    }
    g_actorHooks.viewTurn = nullptr;
    EXPECT_EQ(CRenderObject::AngleToScreenDir(180.0f, 1), 0);
    g_actorHooks.viewTurn = [](float&) { return false; };
    EXPECT_EQ(CRenderObject::AngleToScreenDir(180.0f, 0), 0);
}

TEST_F(RenderObjectTest, DirectionsRunClockwiseOnTheScreenFromTheViewer)
{
    // At camera turn 0 the viewer looks along +z: -z is toward the bottom of the screen
    // and +x to the right.
    ViewTurn(0.0f);
    struct Case
    {
        float x, z;
        int direction;
        const char* where;
    } cases[] = {
        {0, -10, 0, "toward the viewer"},
        {-10, -10, 1, "down and left"},
        {-10, 0, 2, "left"},
        {-10, 10, 3, "up and left"},
        {0, 10, 4, "away"},
        {10, 10, 5, "up and right"},
        {10, 0, 6, "right"},
        {10, -10, 7, "down and right"},
    };
    for (const Case& c : cases)
    {
        CRenderObject object;
        object.position = Vec3f{100, 0, 100};
        object.FaceTo(100 + c.x, 100 + c.z);
        EXPECT_EQ(object.GetDirection(object.angle), c.direction) << c.where;
        EXPECT_NEAR(object.GetDistanceTo(100 + c.x, 100 + c.z), std::sqrt(c.x * c.x + c.z * c.z), 1e-4)
            << c.where;
    }
    EXPECT_NEAR(CalcAngleBetween(0, 0, 0, -1), 0.0f, 1e-4);
    EXPECT_NEAR(CalcAngleBetween(0, 0, 1, 0), 90.0f, 1e-4);
    EXPECT_NEAR(CalcAngleBetween(0, 0, 0, 1), 180.0f, 1e-3);
    EXPECT_NEAR(CalcAngleBetween(0, 0, -1, 0), 270.0f, 1e-3);
    EXPECT_TRUE(IsMonsterJob(1001));
    EXPECT_TRUE(IsMonsterJob(31999));
    EXPECT_FALSE(IsMonsterJob(4000));
}

TEST_F(RenderObjectTest, ColourBytesKeepWhatMinusOneSkips)
{
    CRenderObject object;
    EXPECT_EQ(object.GetArgb(), 0xFFFFFFFFu);
    object.SetArgb(-1, 10, -1, 30);
    EXPECT_EQ(object.GetArgb(), 0xFF0AFF1Eu);
    object.SetArgb(50, -1, 0, -1);
    EXPECT_EQ(object.GetArgb(), 0x320A001Eu);
    object.ResetColourWord();
    EXPECT_EQ(object.GetArgb(), 0xFFFFFFFFu);
}

TEST_F(RenderObjectTest, TheOneTickDrawStyleWordIsClearedOncePerTickAfterADraw)
{
    CRenderObject object;
    EXPECT_EQ(object.isVisible, 1);
    EXPECT_EQ(object.isVisible2, 1);
    EXPECT_FLOAT_EQ(object.scale, 1.0f);
    struct Case
    {
        int ticks;
        uint8_t drawn;
        bool cleared;
    } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}, {3, 1, true}};
    for (const Case& c : cases)
    {
        object.drawStyle = CRenderObject::kStyleBright | CRenderObject::kStyleShake;
        object.drawnSinceTick = c.drawn;
        object.EndTickStyles(c.ticks);
        EXPECT_EQ(object.drawStyle == 0, c.cleared) << c.ticks << " " << int(c.drawn);
        EXPECT_EQ(object.drawnSinceTick, c.cleared ? 0 : c.drawn);
    }
    // The object's own step takes the ticks of the frame from the game mode.
    int ticks = 0;
    g_actorHooks.elapsedTicks = [&] { return ticks; };
    object.drawStyle = 0x1;
    object.drawnSinceTick = 1;
    object.OnProcess();
    EXPECT_EQ(object.drawStyle, 0x1u);
    ticks = 2;
    object.OnProcess();
    EXPECT_EQ(object.drawStyle, 0u);
}

TEST_F(RenderObjectTest, RenderSpritePlacesTheClipsCornerFromTheScreenPoint)
{
    SprImg image;
    image.width = 8;
    image.height = 4;
    image.halvedHeight = 1; // stored at half height: drawn at 8
    CRenderObject object;
    object.screenX = 100;
    object.screenY = 50;
    object.scale = 1.5f;
    object.drawLift = 10;
    object.SetArgb(128, -1, -1, -1);
    CSprClip clip;
    clip.x = 2;
    clip.y = -3;
    clip.xZoom = 2.0f;
    clip.flags = 1; // mirrored
    clip.color[0] = 255;
    clip.color[1] = 128;
    clip.color[2] = 0;

    LayerQuad quad;
    ASSERT_TRUE(object.RenderSprite(image, clip, 0, 0, quad));
    // 24 x 12 from the clip's corner: x 100 + 2 x 2 (zoom) x 1.5, y 50 - 3 x 1.5 - 10;
    // mirrored, the image's left edge is on the right.
    const float xs[4] = {130, 106, 106, 130}, ys[4] = {35.5f, 35.5f, 47.5f, 47.5f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(quad.x[i], xs[i]) << i;
        EXPECT_FLOAT_EQ(quad.y[i], ys[i]) << i;
    }
    EXPECT_EQ(quad.color, 0x80FF8000u);
    object.bounds.Init(1000, 1000, -1000, -1000, 0);
    object.bounds.Extend(quad);
    EXPECT_FLOAT_EQ(object.bounds.minX, 106);
    EXPECT_FLOAT_EQ(object.bounds.maxY, 47.5f);

    // A quarter turn about the image's middle; the sprite offset, like the position, is
    // zoomed: the corner moves to 100 + (2 + 4) x 2 x 1.5 = 118, the middle to (130, 41.5).
    clip.flags = 0;
    clip.angle = 90;
    ASSERT_TRUE(object.RenderSprite(image, clip, 4, 0, quad));
    EXPECT_NEAR(quad.x[0], 130.0f + 6.0f, 1e-3);
    EXPECT_NEAR(quad.y[0], 41.5f - 12.0f, 1e-3);

    // Half size while the size pulse is past its middle; nothing for a clear colour.
    clip.angle = 0;
    object.drawStyle = CRenderObject::kStyleSizePulse;
    object.sizePhase = 44;
    ASSERT_TRUE(object.RenderSprite(image, clip, 0, 0, quad));
    EXPECT_FLOAT_EQ(quad.x[1] - quad.x[0], 24.0f);
    object.sizePhase = 45;
    ASSERT_TRUE(object.RenderSprite(image, clip, 0, 0, quad));
    EXPECT_FLOAT_EQ(quad.x[1] - quad.x[0], 12.0f);
    clip.color[3] = 0;
    EXPECT_FALSE(object.RenderSprite(image, clip, 0, 0, quad));
}

TEST_F(RenderObjectTest, WhileTheScreenWaveIsHeldQuadsAreMirroredAboutTheScreenPoint)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    const std::string name = files.Write("wave", {1});
    CRenderObject object;
    object.SetSpr((name + ".spr").c_str());
    ASSERT_NE(object.GetSpr(), nullptr);
    const SprImg& image = *object.GetSpr()->GetImage(CSprRes::kPaletteImage, 0);
    object.screenX = 20;
    LayerQuad quad;
    const float xs[4] = {30, 38, 38, 30};
    for (int i = 0; i < 4; ++i)
    {
        quad.x[i] = xs[i];
        quad.y[i] = i < 2 ? 10.0f : 18.0f;
    }
    for (const bool held : {false, true})
    {
        g_screenWave = ScreenWave{held ? 5 : 0, 2};
        object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
        ASSERT_EQ(rig.renderer->alphaZWriteList.size(), 1u);
        const TLVertex* v = rig.renderer->alphaZWriteList[0].second->vertices;
        // Strip order: left-top, right-top, left-bottom, right-bottom of the image.
        EXPECT_FLOAT_EQ(v[0].x, held ? 10.0f : 30.0f);
        EXPECT_FLOAT_EQ(v[1].x, held ? 2.0f : 38.0f);
        EXPECT_FLOAT_EQ(v[2].y, 18.0f);
        rig.renderer->ClearRenderLists();
    }
    g_screenWave = ScreenWave{};

    // The styles land on the lists that draw them in order: glow and copies behind,
    // the bright sprite with depth writes, overlays after.
    object.drawStyle = CRenderObject::kStyleBright | CRenderObject::kStylePulseGlow |
                       CRenderObject::kStyleBlueImages | CRenderObject::kStyleRedGlow;
    object.doubleImageAlpha = 100;
    object.glowLevel = 60; // above 50: no overlay
    object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
    EXPECT_EQ(rig.renderer->additiveZWriteList.size(), 1u);
    EXPECT_EQ(rig.renderer->additiveList.size(), 1u);
    EXPECT_EQ(rig.renderer->twoPassList.size(), 2u);
    rig.renderer->ClearRenderLists();
    object.glowLevel = 20;
    object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
    EXPECT_EQ(rig.renderer->twoPassList.size(), 4u);
    rig.renderer->ClearRenderLists();
}

TEST_F(RenderObjectTest, OnAMapDrawnInTwoPassesASpriteShowsOverTheTranslucentFaceBeforeIt)
{
    // A white sprite far behind a half-transparent red face that covers the screen. On a
    // map drawn in two passes the sprite is blended after both passes and shows whole; on
    // a map drawn in one pass it lies under the face, tinted but drawn.
    RenderRig rig(1, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    const std::string name = files.Write("twopass", {1});
    CRenderObject object;
    object.SetSpr((name + ".spr").c_str());
    ASSERT_NE(object.GetSpr(), nullptr);
    const SprImg& image = *object.GetSpr()->GetImage(CSprRes::kPaletteImage, 0);
    LayerQuad sprite;
    const float xs[4] = {30, 38, 38, 30};
    for (int i = 0; i < 4; ++i)
    {
        sprite.x[i] = xs[i];
        sprite.y[i] = i < 2 ? 10.0f : 18.0f;
        sprite.z[i] = 0.9f;
    }
    struct Case
    {
        uint8_t twoPassAlpha;
        bool spriteWhole;
    };
    for (const Case c : {Case{1, true}, Case{0, false}})
    {
        rig.renderer->twoPassAlpha = c.twoPassAlpha;
        rig.renderer->ClearBackground();
        object.DrawQuad(sprite, image, nullptr, RPF_ALPHA, 0, 0, 0);
        RenderPrimitive* face = rig.renderer->GetPooledQuad();
        const float fx[4] = {0, 64, 0, 64}, fy[4] = {0, 0, 48, 48};
        for (int i = 0; i < 4; ++i)
            face->vertices[i] = TLVertex{fx[i], fy[i], 0.1f, 0.5f, 0x80FF0000, 0xFFFFFFFF, 0, 0};
        face->texture = GetNullTexture();
        rig.renderer->AddRP(face, RPF_ALPHA);
        ASSERT_TRUE(rig.renderer->DrawScene());
        rig.renderer->Flip(false);
        const uint32_t centre = rig.Pixel(34, 14);
        if (c.spriteWhole)
            EXPECT_EQ(centre, 0xFFFFFFu) << "two passes";
        else
        {
            // Red over white: full red, green and blue halved; not red over the black
            // background, which would leave green at 0.
            EXPECT_EQ(centre >> 16, 0xFFu) << std::hex << centre;
            EXPECT_GT(centre >> 8 & 0xFF, 0x40u) << std::hex << centre;
            EXPECT_LT(centre >> 8 & 0xFF, 0xC0u) << std::hex << centre;
        }
        // Outside the sprite the face lies over the black background.
        EXPECT_LT(rig.Pixel(2, 2) >> 8 & 0xFF, 0x10u);
        EXPECT_GT(rig.Pixel(2, 2) >> 16, 0x60u);
    }
}

TEST_F(RenderObjectTest, StyleMovesTurnEveryQuadAboutTheScreenPointSoAFigureMovesAsOne)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    const std::string name = files.Write("figure", {1});
    CRenderObject object;
    object.SetSpr((name + ".spr").c_str());
    ASSERT_NE(object.GetSpr(), nullptr);
    const SprImg& image = *object.GetSpr()->GetImage(CSprRes::kPaletteImage, 0);
    object.screenX = 20;
    object.screenY = 30;
    // Two layers of one figure: a 4 x 4 body right of the foot point, a head above it.
    auto square = [](float left, float top)
    {
        LayerQuad quad;
        const float xs[4] = {left, left + 4, left + 4, left}, ys[4] = {top, top, top + 4, top + 4};
        for (int i = 0; i < 4; ++i)
        {
            quad.x[i] = xs[i];
            quad.y[i] = ys[i];
        }
        quad.color = 0xFFFFFFFFu;
        return quad;
    };
    const LayerQuad layers[2] = {square(24, 26), square(18, 10)};

    struct Case
    {
        uint32_t style;
        uint16_t timer;
        // Where the left-top corner of each layer goes.
        float x0, y0, x1, y1;
    } cases[] = {
        {0, 0, 24, 26, 18, 10},
        // Tipped the most: a quarter turn clockwise, the same for a longer timer.
        {CRenderObject::kStyleLean, 30, 24, 34, 40, 28},
        {CRenderObject::kStyleLean, 300, 24, 34, 40, 28},
        // At the top of the hop both layers are 24 pixels up.
        {CRenderObject::kStyleHop, 16, 24, 2, 18, -14},
        // The next hop starts on the ground again.
        {CRenderObject::kStyleHop, 32, 24, 26, 18, 10},
        // The deepest squash: 1.125 as wide and 0.75 as high, feet kept.
        {CRenderObject::kStyleSquash, 4, 24.5f, 27, 17.75f, 15},
        // The widest sidestep to the left, three quarters into its sway.
        {CRenderObject::kStyleSidestep, 12, 12, 26, 6, 10},
        // The arc swing: upright at the start and halfway, 20 degrees clockwise a
        // quarter into its 36 ticks, 20 degrees the other way at three quarters.
        {CRenderObject::kStyleArcSwing, 0, 24, 26, 18, 10},
        {CRenderObject::kStyleArcSwing, 9, 25.1268f, 27.6093f, 24.9610f, 10.5221f},
        {CRenderObject::kStyleArcSwing, 18, 24, 26, 18, 10},
        {CRenderObject::kStyleArcSwing, 27, 22.3907f, 24.8732f, 11.2802f, 11.8902f},
        {CRenderObject::kStyleArcSwing, 45, 25.1268f, 27.6093f, 24.9610f, 10.5221f},
        // The corner shake: the top goes 0.08 of its height right, left, right, left
        // on the ticks, and the figure is 0.04 taller for two ticks, then shorter for two.
        {CRenderObject::kStyleShake, 0, 24.32f, 25.84f, 19.6f, 9.2f},
        {CRenderObject::kStyleShake, 1, 23.68f, 25.84f, 16.4f, 9.2f},
        {CRenderObject::kStyleShake, 2, 24.32f, 26.16f, 19.6f, 10.8f},
        {CRenderObject::kStyleShake, 3, 23.68f, 26.16f, 16.4f, 10.8f},
        {CRenderObject::kStyleShake, 602, 24.32f, 26.16f, 19.6f, 10.8f},
        // Styles that draw no look of their own leave the figure where it stands.
        {CRenderObject::kStyleValue400 | CRenderObject::kStyleCounter8000, 9, 24, 26, 18, 10},
    };
    for (const Case& c : cases)
    {
        object.drawStyle = c.style;
        object.effectTimer = c.timer;
        for (int layer = 0; layer < 2; ++layer)
            object.DrawStyledQuad(layers[layer], image, nullptr, CRenderObject::kSpriteRenderFlags, layer);
        auto& list = rig.renderer->alphaZWriteList;
        ASSERT_GE(list.size(), 2u) << c.style;
        const TLVertex* body = list[list.size() - 2].second->vertices;
        const TLVertex* head = list[list.size() - 1].second->vertices;
        EXPECT_NEAR(body[0].x, c.x0, 1e-3) << std::hex << c.style << std::dec << " " << c.timer;
        EXPECT_NEAR(body[0].y, c.y0, 1e-3) << std::hex << c.style << std::dec << " " << c.timer;
        EXPECT_NEAR(head[0].x, c.x1, 1e-3) << std::hex << c.style << std::dec << " " << c.timer;
        EXPECT_NEAR(head[0].y, c.y1, 1e-3) << std::hex << c.style << std::dec << " " << c.timer;
        rig.renderer->ClearRenderLists();
    }
}

TEST_F(RenderObjectTest, AfterImagesDriftBehindByTheTimerAndCopiesCircleByTheClock)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    const std::string name = files.Write("copies", {1});
    CRenderObject object;
    object.SetSpr((name + ".spr").c_str());
    ASSERT_NE(object.GetSpr(), nullptr);
    const SprImg& image = *object.GetSpr()->GetImage(CSprRes::kPaletteImage, 0);
    object.screenX = 12;
    object.screenY = 14;
    LayerQuad quad;
    const float xs[4] = {10, 14, 14, 10}, ys[4] = {10, 10, 14, 14};
    for (int i = 0; i < 4; ++i)
    {
        quad.x[i] = xs[i];
        quad.y[i] = ys[i];
        quad.z[i] = 0.5f;
    }
    quad.color = 0xC8FF8040u; // alpha 200

    struct Copy
    {
        float dx, dy; // from the sprite
        uint32_t alpha;
    };
    struct Case
    {
        const char* what;
        uint32_t style;
        int direction;
        uint16_t timer;
        uint32_t clockMs;
        float zoom;
        std::vector<Copy> copies; // in the order drawn, all behind the sprite
    } cases[] = {
        {"no copies without the bits", 0, 2, 5, 250, 1.0f, {}},
        // Three after-images 4 ticks apart on their 12-tick way 24 pixels back, from
        // 160/255 of the sprite's alpha down to nothing.
        {"facing left, the images go right",
         CRenderObject::kStyleAfterImages,
         2,
         0,
         0,
         1.0f,
         {{0, 0, 125}, {8, 0, 83}, {16, 0, 41}}},
        {"five ticks on",
         CRenderObject::kStyleAfterImages,
         2,
         5,
         0,
         1.0f,
         {{10, 0, 72}, {18, 0, 31}, {2, 0, 114}}},
        {"a whole way on, as at the start",
         CRenderObject::kStyleAfterImages,
         2,
         12,
         0,
         1.0f,
         {{0, 0, 125}, {8, 0, 83}, {16, 0, 41}}},
        {"facing right, the images go left",
         CRenderObject::kStyleAfterImages,
         6,
         5,
         0,
         1.0f,
         {{-10, 0, 72}, {-18, 0, 31}, {-2, 0, 114}}},
        {"facing the viewer, the images go up",
         CRenderObject::kStyleAfterImages,
         0,
         5,
         0,
         1.0f,
         {{0, -10, 72}, {0, -18, 31}, {0, -2, 114}}},
        {"facing away up-left, the images go down-right",
         CRenderObject::kStyleAfterImages,
         11,
         6,
         0,
         1.0f,
         {{8.4853f, 8.4853f, 62}, {14.1421f, 14.1421f, 20}, {2.8284f, 2.8284f, 104}}},
        {"twice the zoom, twice as far",
         CRenderObject::kStyleAfterImages,
         2,
         5,
         0,
         2.0f,
         {{20, 0, 72}, {36, 0, 31}, {4, 0, 114}}},
        // Three copies a third of a turn apart on a ring 16 wide and 8 high to each
        // side, once a second, at 96/255 of the sprite's alpha; the timer plays no part.
        {"the ring at its start",
         CRenderObject::kStyleSpin,
         2,
         5,
         10000,
         1.0f,
         {{16, 0, 75}, {-8, 6.9282f, 75}, {-8, -6.9282f, 75}}},
        {"a quarter second on",
         CRenderObject::kStyleSpin,
         2,
         900,
         10250,
         1.0f,
         {{0, 8, 75}, {-13.8564f, -4, 75}, {13.8564f, -4, 75}}},
        {"twice the zoom",
         CRenderObject::kStyleSpin,
         2,
         5,
         10250,
         2.0f,
         {{0, 16, 75}, {-27.7128f, -8, 75}, {27.7128f, -8, 75}}},
    };
    for (const Case& c : cases)
    {
        object.drawStyle = c.style;
        object.direction = c.direction;
        object.effectTimer = c.timer;
        object.zoom = c.zoom;
        clock.Set(c.clockMs);
        object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
        // The sprite itself is drawn where it stands, in its own colour.
        ASSERT_EQ(rig.renderer->alphaZWriteList.size(), 1u) << c.what;
        const TLVertex* sprite = rig.renderer->alphaZWriteList[0].second->vertices;
        EXPECT_FLOAT_EQ(sprite[0].x, 10.0f) << c.what;
        EXPECT_FLOAT_EQ(sprite[0].y, 10.0f) << c.what;
        EXPECT_EQ(sprite[0].diffuse, 0xC8FF8040u) << c.what;
        const auto& copies = rig.renderer->twoPassList;
        ASSERT_EQ(copies.size(), c.copies.size()) << c.what;
        for (size_t k = 0; k < copies.size(); ++k)
        {
            const TLVertex* v = copies[k].second->vertices;
            // Strip order: left-top, right-top, left-bottom, right-bottom.
            EXPECT_NEAR(v[0].x, 10.0f + c.copies[k].dx, 1e-3) << c.what << " " << k;
            EXPECT_NEAR(v[0].y, 10.0f + c.copies[k].dy, 1e-3) << c.what << " " << k;
            EXPECT_NEAR(v[3].x, 14.0f + c.copies[k].dx, 1e-3) << c.what << " " << k;
            EXPECT_NEAR(v[3].y, 14.0f + c.copies[k].dy, 1e-3) << c.what << " " << k;
            EXPECT_EQ(v[0].diffuse, c.copies[k].alpha << 24 | 0xFF8040u) << c.what << " " << k;
            // Behind the sprite.
            EXPECT_GT(v[0].z, sprite[0].z) << c.what << " " << k;
        }
        rig.renderer->ClearRenderLists();
    }
}

TEST_F(RenderObjectTest, StyleColoursScaleTheAlphaAndDarkenTheSprite)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, S_OK);
    const std::string name = files.Write("tint", {1});
    CRenderObject object;
    object.SetSpr((name + ".spr").c_str());
    ASSERT_NE(object.GetSpr(), nullptr);
    const SprImg& image = *object.GetSpr()->GetImage(CSprRes::kPaletteImage, 0);
    LayerQuad quad;
    const float xs[4] = {10, 14, 14, 10}, ys[4] = {10, 10, 14, 14};
    for (int i = 0; i < 4; ++i)
    {
        quad.x[i] = xs[i];
        quad.y[i] = ys[i];
    }
    quad.color = 0xC8FF8040u;

    struct Case
    {
        uint32_t style;
        uint8_t doubleImageAlpha;
        uint32_t colour;
    } cases[] = {
        {0, 0, 0xC8FF8040u},
        {CRenderObject::kStyleTranslucent, 0, 0x64FF8040u},
        {CRenderObject::kStyleFade, 0, 0xC8FF8040u},
        {CRenderObject::kStyleFade, 255, 0x00FF8040u},
        {CRenderObject::kStyleFade, 155, 0x4EFF8040u},
        {CRenderObject::kStyleTranslucent | CRenderObject::kStyleFade, 155, 0x27FF8040u},
        {CRenderObject::kStyleShadow, 0, 0xC8402010u},
    };
    for (const Case& c : cases)
    {
        object.drawStyle = c.style;
        object.doubleImageAlpha = c.doubleImageAlpha;
        object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
        auto& list = rig.renderer->alphaZWriteList;
        ASSERT_EQ(list.size(), 1u) << std::hex << c.style;
        EXPECT_EQ(list[0].second->vertices[0].diffuse, c.colour) << std::hex << c.style;
        rig.renderer->ClearRenderLists();
    }

    // The sidestep adds its faint copy behind; the white overlay goes over, twice and
    // additive, and not at all above glow level 50.
    object.drawStyle = CRenderObject::kStyleSidestep | CRenderObject::kStyleWhiteGlow;
    object.glowLevel = 10;
    object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
    EXPECT_EQ(rig.renderer->alphaZWriteList.size(), 1u);
    EXPECT_EQ(rig.renderer->twoPassList.size(), 1u);
    ASSERT_EQ(rig.renderer->additiveList.size(), 2u);
    EXPECT_EQ(rig.renderer->additiveList[0].second->vertices[0].diffuse, 0x96FFFFFFu);
    rig.renderer->ClearRenderLists();
    object.glowLevel = 51;
    object.DrawStyledQuad(quad, image, nullptr, CRenderObject::kSpriteRenderFlags, 0);
    EXPECT_TRUE(rig.renderer->additiveList.empty());
    rig.renderer->ClearRenderLists();
}
