#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/CalcAngleFromDelta.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/actor/ActorTestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A primitive bound to a launcher that outlives it, so the launcher fade stays out.
struct BoundPrim
{
    BoundPrim()
    {
        launcher.duration = 100000;
        prim.reset(launcher.Launch(26));
    }
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim;
};

TEST(EffectPrimFade, KeyFramesSetAlphaOnTheirFramesOnly)
{
    BoundPrim b;
    CEffectPrim& p = *b.prim;
    p.keyTimes = {0.0f, 10.0f, 20.0f, 25.5f};
    p.keyValues = {100.0f, 50.0f, 200.0f, 7.0f};
    p.keyValues2 = {150.0f, 250.0f, 220.0f, 7.0f};
    p.keyAlpha = 1;
    p.alphaSpeed = 2.0f;
    for (int frame = 0; frame <= 30; ++frame)
    {
        p.frameCounter = frame;
        p.UpdateFade();
        if (frame == 0)
        {
            EXPECT_FLOAT_EQ(p.alpha, 102.0f); // key value, then the step
        }
        if (frame == 9)
        {
            EXPECT_FLOAT_EQ(p.alpha, 120.0f);
        }
        if (frame == 10)
        {
            EXPECT_FLOAT_EQ(p.alpha, 52.0f);
            EXPECT_FLOAT_EQ(p.maxAlpha, 250.0f);
        }
        if (frame == 20)
        {
            EXPECT_FLOAT_EQ(p.alpha, 202.0f);
        }
    }
    // 25.5 never matched: the alpha went on rising to the key's cap.
    EXPECT_FLOAT_EQ(p.alpha, 220.0f);
    EXPECT_EQ(p.keyIndex, 3);
}

TEST(EffectPrimFade, BounceClampsThenTurnsBack)
{
    BoundPrim b;
    CEffectPrim& p = *b.prim;
    p.flags = 0x80;
    p.alpha = 250.0f;
    p.alphaSpeed = 10.0f;
    p.UpdateFade();
    EXPECT_FLOAT_EQ(p.alpha, 254.0f);
    p.UpdateFade();
    EXPECT_FLOAT_EQ(p.alphaSpeed, -10.0f);
    EXPECT_FLOAT_EQ(p.alpha, 244.0f);
    EXPECT_EQ(p.argb >> 24, 244u);
}

TEST(EffectPrimFade, FadeOutFrameSpreadsTheAlphaOverTheFramesLeft)
{
    BoundPrim b;
    CEffectPrim& p = *b.prim;
    p.flags = 0x80;
    p.fadeOutFrame = 40;
    p.duration = 60;
    p.alpha = 200.0f;
    p.frameCounter = 40;
    p.UpdateFade();
    EXPECT_FLOAT_EQ(p.alphaSpeed, -10.0f);
    EXPECT_EQ(p.flags & 0x80u, 0u);
    EXPECT_FLOAT_EQ(p.alpha, 190.0f);
}

TEST(EffectPrimFade, FadesWithALauncherThatEndsFirst)
{
    FakePrimLauncher launcher;
    launcher.duration = 30;
    launcher.frameCounter = 20; // 10 frames left
    std::unique_ptr<CEffectPrim> p(launcher.Launch(26));
    p->flags = 0x80;
    p->alpha = 200.0f;
    p->UpdateFade();
    EXPECT_EQ(p->fadeOutStarted, 1);
    EXPECT_EQ(p->flags & 0x80u, 0u);
    EXPECT_FLOAT_EQ(p->alphaSpeed, -20.0f);
    EXPECT_FLOAT_EQ(p->alpha, 180.0f);
    p->UpdateFade(); // started once only
    EXPECT_FLOAT_EQ(p->alphaSpeed, -20.0f);
}

// The fade starts only when the primitive would outlive its launcher by more than one
// frame: with 10 launcher frames left, 11 of the primitive's own keep it, 12 start it.
TEST(EffectPrimFade, TheLauncherFadeStartsPastOneFrameMoreThanTheLauncherHasLeft)
{
    for (int left : {10, 11, 12})
    {
        FakePrimLauncher launcher;
        launcher.duration = 30;
        launcher.frameCounter = 20;
        std::unique_ptr<CEffectPrim> p(launcher.Launch(26));
        p->duration = 40 + left;
        p->frameCounter = 40;
        p->alpha = 200.0f;
        p->UpdateFade();
        EXPECT_EQ(p->fadeOutStarted, left > 11 ? 1 : 0) << left;
    }
}

// A launcher or a primitive with no frames left brings the alpha to its floor at once
// instead of dividing by zero.
TEST(EffectPrimFade, NoFramesLeftGoesStraightToTheFloor)
{
    FakePrimLauncher launcher;
    launcher.duration = 30;
    launcher.frameCounter = 30;
    std::unique_ptr<CEffectPrim> p(launcher.Launch(26));
    p->alpha = 200.0f;
    p->minAlpha = 12.0f;
    p->UpdateFade();
    EXPECT_FLOAT_EQ(p->alpha, 12.0f);
    EXPECT_EQ(p->argb >> 24, 12u);

    BoundPrim b;
    b.prim->duration = 50;
    b.prim->fadeOutFrame = 50;
    b.prim->frameCounter = 50;
    b.prim->alpha = 90.0f;
    b.prim->minAlpha = 5.0f;
    b.prim->UpdateFade();
    EXPECT_FLOAT_EQ(b.prim->alpha, 5.0f);
}

TEST(EffectPrimFrames, TexturesLoopOrEndOnFramesThatAreMultiplesOfTheInterval)
{
    CEffectPrim p;
    p.AllocTextures(3);
    p.frameInterval = 2;
    std::vector<int> seen;
    for (int frame = 0; frame < 8; ++frame)
    {
        p.frameCounter = frame;
        EXPECT_TRUE(p.AdvanceTextureFrame());
        seen.push_back(p.motionIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 0, 0, 1, 1}));

    p.loopFrames = 0;
    p.motionIndex = 1;
    p.frameCounter = 2;
    EXPECT_TRUE(p.AdvanceTextureFrame());
    p.frameCounter = 4;
    p.flags = 0x800; // no hold for textures
    EXPECT_FALSE(p.AdvanceTextureFrame());
}

TEST(EffectPrimFrames, SpriteStepsThroughTheMotionsOfAGeneratedAct)
{
    ActorTestFiles files;
    const std::string name = files.Write("primsteps", {6, 2});
    CEffectPrim p;
    p.SetSpr((name + ".spr").c_str());
    p.SetAct((name + ".act").c_str());
    ASSERT_NE(p.GetAct(), nullptr);
    p.frameInterval = 1;
    std::vector<int> seen;
    for (int frame = 0; frame < 7; ++frame)
    {
        p.frameCounter = frame;
        EXPECT_TRUE(p.AdvanceSpriteFrame());
        seen.push_back(p.motionIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));

    p.loopFrames = 0;
    p.motionIndex = 4;
    EXPECT_TRUE(p.AdvanceSpriteFrame());
    EXPECT_EQ(p.motionIndex, 5);
    EXPECT_FALSE(p.AdvanceSpriteFrame()); // played out
    p.motionIndex = 5;
    p.flags = 0x800;
    EXPECT_TRUE(p.AdvanceSpriteFrame());
    EXPECT_EQ(p.motionIndex, 5); // holds its last motion
    p.actionIndex = 1;           // two motions in the second action
    p.motionIndex = 1;
    EXPECT_TRUE(p.AdvanceSpriteFrame());
    EXPECT_EQ(p.motionIndex, 1);
}

TEST(EffectPrimServices, ColourOverridesReplaceOnlyTheirBytes)
{
    FakePrimLauncher launcher;
    launcher.colorOverride = {-1, 128, -1, -1};
    std::unique_ptr<CEffectPrim> p(launcher.Launch(26));
    uint8_t r = 1, g = 2, b = 3;
    p->GetColorOverride(&r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 3);
    launcher.colorOverride = {300, -1, -1, -1}; // the low byte
    p->GetColorOverride(&r, &g, &b);
    EXPECT_EQ(r, 44);
}

TEST(EffectPrimServices, AngleFromDeltaReadsTheStoredCosines)
{
    struct Case
    {
        float dx, dz;
        int16_t angle;
    };
    const Case cases[] = {
        {1, 0, 0},     {0, 1, 91},  {-1, 0, 180}, {0, -1, 269},         {1, 1, 46},
        {3, 4, 54},    {0, 0, 180}, {1, 1e-9f, 0}, {1, -1e-9f, 360},
    };
    for (const Case& c : cases)
    {
        int16_t angle = -1;
        CalcAngleFromDelta(c.dx, c.dz, &angle);
        EXPECT_EQ(angle, c.angle) << c.dx << ", " << c.dz;
    }
}

// ---- Quad operations ---------------------------------------------------------------------

TEST(EffectPrimQuads, ThreeHundredQuadsQueueFiveHundredAndTenFaces)
{
    PrimTestRenderer renderer;
    CEffectPrim p;
    int count = 0;
    const Matrix view = PrimViewAt(100.0f);
    for (int i = 0; i < 300; ++i)
        p.AddQuad(&count, 200, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, view, 0, 0, false, 255, 255, 255, 0, 1, 0,
                  1, 0);
    EXPECT_EQ(count, CEffectPrim::kQuadFaceLimit);
    EXPECT_EQ(renderer.QueuedCount(), 510u);
    for (int i = 0; i < 5; ++i)
        p.PushPresetQuad(&count, 0, 100, {}, {}, {}, {}, view, 0);
    EXPECT_EQ(count, 510);
}

TEST(EffectPrimQuads, ColoursBlendsAndTextureCornersFollowTheArguments)
{
    PrimTestRenderer renderer;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> p(launcher.Launch(26));
    p->position = {10.0f, 0.0f, 0.0f};
    const Matrix view = PrimViewAt(100.0f);
    struct Case
    {
        int16_t blendKind;
        int32_t destOverride;
        uint32_t src, dest;
    };
    const Case cases[] = {
        {0, -1, 5, 2}, {1, -1, 5, 6}, {10, 6, 2, 1}, {99, 2, 5, 6}, {0, 6, 5, 6}, {1, 2, 5, 2},
    };
    for (const Case& c : cases)
    {
        launcher.colorOverride[IPrimLauncher::kOverrideDestBlend] = c.destOverride;
        int count = 0;
        p->AddQuad(&count, 200, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, view, c.blendKind, 0, false, 1, 2, 3,
                   0.25f, 0.75f, 0.1f, 0.9f, 0);
        EXPECT_EQ(p->faces[0].srcBlend, c.src) << c.blendKind;
        EXPECT_EQ(p->faces[1].destBlend, c.dest) << c.blendKind << " override " << c.destOverride;
    }
    launcher.colorOverride = {300, -1, -1, -1};
    int count = 0;
    p->AddQuad(&count, -1, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, view, 0, 0, false, 1, 2, 3, 0.25f, 0.75f,
               0.1f, 0.9f, 0);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0xFF2C0203u); // alpha -1 packs 255, red override 300 -> 44
    count = 0;
    p->AddQuad(&count, 256, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, view, 0, 0, true, 1, 2, 3, 0.25f, 0.75f,
               0.1f, 0.9f, 0);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse >> 24, 0u);
    // Face one is p1 p2 p3, face two p4 p3 p1; p1 and p2 take the second v argument.
    const SPrimFace& f0 = p->faces[0];
    const SPrimFace& f1 = p->faces[1];
    EXPECT_FLOAT_EQ(f0.vertices[0].u, 0.1f);
    EXPECT_FLOAT_EQ(f0.vertices[0].v, 0.75f);
    EXPECT_FLOAT_EQ(f0.vertices[1].u, 0.9f);
    EXPECT_FLOAT_EQ(f0.vertices[2].v, 0.25f);
    EXPECT_FLOAT_EQ(f1.vertices[0].u, 0.1f);
    EXPECT_FLOAT_EQ(f1.vertices[0].v, 0.25f);
    // World space: p2 projects at x 1 (not 11) from the centre.
    EXPECT_NEAR(f0.vertices[1].x - f0.vertices[0].x, renderer.focalX / 100.0f, 1e-3f);
    EXPECT_NEAR(f0.vertices[0].x, 320.0f, 1e-3f);
}

TEST(EffectPrimQuads, DepthModesPullTheFaceForward)
{
    PrimTestRenderer renderer;
    CEffectPrim p;
    const Matrix view = PrimViewAt(100.0f);
    int count = 0;
    p.AddQuad(&count, 200, {-1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, view, 0, 0, false, 255, 255, 255, 0, 1, 0, 1,
              1);
    EXPECT_FLOAT_EQ(p.faces[0].vertices[2].rhw, 1.0f);
    EXPECT_FLOAT_EQ(p.faces[1].vertices[0].z, 0.000000001f);
    count = 0;
    p.AddQuad(&count, 200, {-1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, view, 0, 0, false, 255, 255, 255, 0, 1, 0, 1,
              2);
    EXPECT_FLOAT_EQ(p.faces[0].vertices[0].rhw, 0.01f + 0.000045f);
    EXPECT_FLOAT_EQ(p.faces[0].vertices[0].z, CalcZFromRhw(0.01f + 0.000045f));
    // Screen-aligned: centred on the projected position, lifted 30 pixels per 480 lines.
    p.position = {50.0f, 0.0f, 0.0f};
    count = 0;
    p.AddQuad(&count, 200, {-1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, view, 0, 0, false, 255, 255, 255, 0, 1, 0, 1,
              3);
    float px = 0, py = 0, rhw = 0;
    renderer.ProjectVertex(p.position, view, px, py, rhw);
    const float half = renderer.focalX / 100.0f;
    EXPECT_NEAR(p.faces[0].vertices[0].x, px + half, 1e-3f);
    EXPECT_NEAR(p.faces[0].vertices[1].x, px - half, 1e-3f);
    EXPECT_NEAR(p.faces[0].vertices[2].x, px - half, 1e-3f);
    EXPECT_NEAR(p.faces[1].vertices[0].x, px + half, 1e-3f);
    EXPECT_NEAR(p.faces[1].vertices[2].x, px + half, 1e-3f);
    EXPECT_NEAR(p.faces[0].vertices[0].y, py - 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.faces[1].vertices[1].rhw, 1.0f);
}

TEST(EffectPrimQuads, ColourModesPickPresetsAndTextureColumns)
{
    PrimTestRenderer renderer;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> p(launcher.Launch(23));
    const Matrix view = PrimViewAt(100.0f);
    struct Case
    {
        float mode;
        int32_t frame;
        uint32_t colour;
        uint32_t dest;
        float u0, u1, topV;
    };
    const Case cases[] = {
        {2.9f, 0, 0x64C3C3FF, 6, 0.0f, 1.0f / 21.0f, 1.0f},
        {-0.5f, 3, 0x64FFFFFF, 6, 3.0f / 21.0f, 4.0f / 21.0f, 1.0f}, // mode 0
        {-1.5f, 100, 0x64FFFFFF, 2, 0.35f, 0.45f, 1.0f},             // no such mode
        {3.0f, 101, 0x50FFFFFF, 6, 0.45f, 0.55f, 1.0f},              // alpha 80
        {100.5f, 102, 0x64FAFAFF, 6, 0.55f, 0.65f, 0.9f},
        {36.0f, 5000, 0x64FFFFFF, 2, 0.55f, 0.65f, 1.0f},
        {50.0f, 1, 0x64FFC65B, 2, 1.0f / 21.0f, 2.0f / 21.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        p->height = c.mode;
        int count = 0;
        p->AddQuadByColorMode(&count, c.frame, 100, 0, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, view, 0);
        ASSERT_EQ(count, 2);
        const SPrimFace& f = p->faces[0];
        EXPECT_EQ(f.vertices[0].diffuse, c.colour) << c.mode;
        EXPECT_EQ(f.srcBlend, 5u);
        EXPECT_EQ(f.destBlend, c.dest) << c.mode;
        EXPECT_FLOAT_EQ(f.vertices[0].u, c.u0) << c.mode;
        EXPECT_FLOAT_EQ(f.vertices[1].u, c.u1) << c.mode;
        EXPECT_FLOAT_EQ(f.vertices[0].v, c.topV) << c.mode;
        EXPECT_FLOAT_EQ(f.vertices[2].v, 0.0f);
    }
    // The launcher's overrides still apply.
    launcher.colorOverride = {-1, -1, 7, 1};
    p->height = 2.0f;
    int count = 0;
    p->AddQuadByColorMode(&count, 0, 100, 0, {}, {}, {}, {}, view, 0);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0x64C3C307u);
    EXPECT_EQ(p->faces[0].destBlend, 1u);
}

TEST(EffectPrimQuads, RotationTurnsAboutXThenY)
{
    Vec3f a{0, 0, 1}, b{1, 0, 0}, c{0, -1, 0}, d{1, 1, 1};
    CEffectPrim::RotateQuadPoints(&a, &b, &c, &d, 90, 0);
    EXPECT_NEAR(a.x, -1.0f, 1e-5f); // about Y by 90: +z goes to -x
    EXPECT_NEAR(b.z, 1.0f, 1e-5f);
    a = {0, 0, 1};
    c = {0, -1, 0};
    CEffectPrim::RotateQuadPoints(&a, &b, &c, &d, 0, 90);
    EXPECT_NEAR(a.y, 1.0f, 1e-5f); // about X by 90: +z goes to +y
    EXPECT_NEAR(c.z, 1.0f, 1e-5f);
}

TEST(EffectPrimQuads, SquareOfId172SwapsRedAndBlue)
{
    PrimTestRenderer renderer;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> p(launcher.Launch(172));
    p->position = {0.0f, 0.0f, 0.0f};
    p->argb = 0xFFC86432; // red 200, green 100, blue 50
    const Matrix view = PrimViewAt(1000.0f);
    p->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 0u); // first segment off
    p->segments[0].state = 1;
    p->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 0u); // on, but alpha 0
    p->segments[0].alpha = 120;
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 2u);
    EXPECT_EQ(p->faces[0].vertices[0].diffuse, 0x783264C8u); // alpha 120, red 50, green 100, blue 200
    EXPECT_EQ(p->faces[0].destBlend, 6u);
    // The square spans 400 x 400 ten units above the position.
    float x0 = 0, y0 = 0, r0 = 0;
    renderer.ProjectVertex({-200.0f, -10.0f, -200.0f}, view, x0, y0, r0);
    EXPECT_NEAR(p->faces[0].vertices[0].x, x0, 1e-3f);
    EXPECT_NEAR(p->faces[0].vertices[0].y, y0, 1e-3f);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[2].v, 0.0f);
}

} // namespace
