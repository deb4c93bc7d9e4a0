#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CameraFacingLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    // A primitive with its first layer (or all four) on.
    std::unique_ptr<CEffectPrim> Layers(int id, int layersOn = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 5000;
        for (int i = 0; i < layersOn; ++i)
            p->segments[i].state = 1;
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(CameraFacingLayerTest, TheLayersFaceTheCameraByItsTurnAndPitch)
{
    struct Case
    {
        float longitude, latitude;
        int16_t yaw, pitch;
    } cases[] = {
        {0.0f, -45.0f, 360, 135}, {30.0f, 90.0f, 330, 0}, {10.7f, 0.0f, 350, 90}, {0.0f, 45.0f, 360, 45}};
    for (const int id : {54, 68, 131, 171})
        for (const Case& c : cases)
        {
            env.longitude = c.longitude;
            env.latitude = c.latitude;
            auto p = Layers(id);
            p->OnProcess();
            EXPECT_EQ(p->segments[0].angle, c.yaw) << id << " " << c.longitude;
            EXPECT_EQ(p->segments[1].angle, c.pitch) << id << " " << c.latitude;
        }

    // The pulsing light does nothing at all while its layer is off.
    env.latitude = 0.0f;
    auto off = Layers(171, 0);
    off->OnProcess();
    EXPECT_EQ(off->segments[1].angle, 0);
}

TEST_F(CameraFacingLayerTest, FlameTonguesGrowToTheirCapsAndDieDown)
{
    for (const int kind : {2, 0})
    {
        auto p = Layers(68);
        p->segments[0].pointDone[4] = static_cast<uint8_t>(kind);
        p->segments[0].scale = 10.0f;
        float highest[11] = {};
        for (int frame = 1; frame <= 19; ++frame)
        {
            p->OnProcess();
            for (int e = 1; e <= 10; ++e)
                highest[e] = std::max(highest[e], p->segments[0].profile[e]);
        }
        for (int e = 1; e <= 10; ++e)
        {
            const float cap = kind == 2 ? 33.0f + 23.0f * static_cast<float>(e - 1) : 70.0f + 20.0f * (e - 1);
            // 13 a frame for 19 frames reaches every cap but the last default one (247).
            EXPECT_FLOAT_EQ(highest[e], std::min(cap, 247.0f)) << kind << " element " << e;
            EXPECT_FLOAT_EQ(p->segments[0].profile[e], std::min(cap, 247.0f)) << kind << " element " << e;
        }
        p->OnProcess(); // counter 20: dying down
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], kind == 2 ? 31.0f : 65.0f) << kind;
        EXPECT_FLOAT_EQ(p->segments[0].profile[10], kind == 2 ? 240.0f : 247.0f) << kind;
        // Kind 2 keeps its size; the others shrink by 0.1 a frame until counter 50.
        EXPECT_NEAR(p->segments[0].scale, kind == 2 ? 10.0f : 8.0f, 1e-4f) << kind;
    }
}

TEST_F(CameraFacingLayerTest, TheLightPulsesUpByFourAndDownByTwo)
{
    auto p = Layers(171);
    for (int frame = 1; frame <= 63; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 252);
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 255);
    EXPECT_FLOAT_EQ(p->segments[0].profile[9], 1.0f);
    for (int frame = 1; frame <= 127; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 1);
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 0);
    EXPECT_FLOAT_EQ(p->segments[0].profile[9], 0.0f);
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 4);
    // Its anchor circles by elements 0, 2, 4, 6 and 7.
    p->segments[0].profile[0] = 90.0f;
    p->segments[0].profile[6] = 90.0f;
    p->segments[0].profile[7] = -3.0f;
    p->OnProcess();
    EXPECT_NEAR(p->segments[0].corners[0].x, 16.0f, 1e-4f);
    EXPECT_NEAR(p->segments[0].corners[0].z, 0.0f, 1e-4f);
    EXPECT_NEAR(p->segments[0].corners[0].y, -3.0f, 1e-4f);
    EXPECT_EQ(p->position, launcher.position);
}

TEST_F(CameraFacingLayerTest, TextureFramesStepByTheirPeriodAndWrapAtTheTextureCount)
{
    struct Case
    {
        int id;
        uint8_t mode5;
        int32_t textures;
        int frames;
        int frame;
    } cases[] = {
        {128, 0, 3, 8, 1},  {128, 0, 3, 16, 2}, {128, 0, 3, 24, 0}, {128, 1, 3, 6, 1},
        {128, 0, 1, 40, 0}, {133, 0, 2, 4, 1},  {133, 0, 2, 8, 0},  {133, 0, 5, 3, 0},
    };
    for (const Case& c : cases)
    {
        auto p = Layers(c.id);
        p->textureCount = c.textures;
        p->segments[0].pointDone[4] = c.mode5;
        for (int i = 0; i < c.frames; ++i)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].mode(1), c.frame) << c.id << " x" << c.frames << " of " << c.textures;
    }
}

TEST_F(CameraFacingLayerTest, FadersRiseAndFallByTheirOwnSteps)
{
    struct Case
    {
        int id;
        int frames;
        int16_t alpha;
    } cases[] = {
        {54, 10, 180},  {54, 20, 180},  {54, 21, 165},  {54, 40, 0},   // +18 to 10, -15 after 20
        {55, 20, 80},   {55, 51, 78},   {55, 200, 0},                  // +4 to 20, -2 after 50
        {71, 300, 255},                                                // +1 up to 255
        {134, 9, 225},  {134, 40, 225}, {134, 41, 220}, {134, 100, 0}, // +25 below 10, -5 after 40
        {58, 20, 80},   {58, 101, 79},                                 // +4 to 20, -1 after 100
        {95, 30, 255},  {95, 31, 252},                                 // +10 held at 255, -3 after 30
        {133, 29, 255}, {133, 81, 252},                                // +10 below 30, -3 after 80
    };
    for (const Case& c : cases)
    {
        auto p = Layers(c.id);
        for (int i = 0; i < c.frames; ++i)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].alpha, c.alpha) << c.id << " x" << c.frames;
    }

    // Id 95's light stands at its reference height; 128 stands on the launcher.
    auto torch = Layers(95);
    torch->segments[0].corners[2].y = -12.0f;
    torch->OnProcess();
    EXPECT_FLOAT_EQ(torch->segments[0].corners[0].y, -12.0f);
    auto lamp = Layers(128);
    lamp->segments[0].corners[2].y = -9.0f;
    lamp->OnProcess();
    EXPECT_EQ(lamp->segments[0].corners[0], (Vec3f{5.0f, -9.0f, 7.0f}));

    // Id 134 turns its layers a degree a frame, round past 359.
    auto ring = Layers(134, 4);
    ring->segments[3].angle2 = 359;
    ring->OnProcess();
    EXPECT_EQ(ring->segments[3].angle2, 0);
    EXPECT_EQ(ring->segments[0].angle2, 1);
}

TEST_F(CameraFacingLayerTest, ABurntOutEmberStartsAgainFromTheCarriersHeight)
{
    auto p = Layers(49);
    p->segments[0].pointDone[1] = 1; // mode2: 5 above, and turning
    for (int i = 0; i < 10; ++i)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 250);
    EXPECT_EQ(p->segments[0].angle2, 50);
    // 50 frames of decay by 5; the last one starts it again.
    for (int i = 0; i < 50; ++i)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 0);
    EXPECT_EQ(p->segments[0].frameCounter, 0);
    EXPECT_NEAR(p->segments[0].corners[0].y, -2.0f - 5.0f - 0.2f, 1e-4f);
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 25);
}

TEST_F(CameraFacingLayerTest, NotesTrailOnlyIntoLayersThatAreOn)
{
    auto p = Layers(47);
    p->segments[1].state = 1;
    p->segments[3].state = 1; // layer 2 off: the chain breaks behind it
    p->segments[0].alpha = 200;
    p->segments[0].scale = 2.0f;
    p->segments[0].pointDone[0] = 4;
    p->segments[2].alpha = 77;
    for (int i = 0; i < 5; ++i)
        p->OnProcess();
    EXPECT_EQ(p->segments[1].alpha, 0);
    p->OnProcess(); // counter 6: one step of the chain
    const SPrimSegment& first = p->segments[1];
    EXPECT_EQ(first.alpha, 150);
    EXPECT_FLOAT_EQ(first.scale, 2.5f);
    EXPECT_EQ(first.mode(1), 4);
    EXPECT_EQ(first.mode(3), 2);
    // It took layer 0's anchor as it stood before this frame's bob.
    EXPECT_NEAR(first.corners[0].y, -8.0f + 3.0f * SinDeg(5), 1e-5f);
    EXPECT_EQ(p->segments[2].state, 0);
    EXPECT_EQ(p->segments[2].alpha, 77);
    EXPECT_EQ(p->segments[3].alpha, 27); // from the layer that is off
    // Layer 0 bobs on the carrier, 6 above its feet.
    EXPECT_FLOAT_EQ(p->segments[0].corners[2].y, -8.0f);
    EXPECT_NEAR(p->segments[0].corners[0].y, -8.0f + 3.0f * SinDeg(6), 1e-5f);
}

TEST_F(CameraFacingLayerTest, ALightTakesItsLookFromItsKind)
{
    struct Case
    {
        uint8_t kind;
        int frames;
        int16_t alpha;
        int16_t angle2;
    } cases[] = {
        {14, 1, 50, 0},     {14, 299, 50, 149}, {14, 400, 50, 200}, // held at 50, turning on even counters
        {11, 10, 150, 355}, {30, 10, 250, 0},   {0, 10, 10, 0},     // turning back; above 20 no turn
        {1, 199, 220, 0},   {1, 210, 165, 0},                       // up to 220, then down by 5
        {2, 50, 80, 0},     {5, 310, 0, 0},                         // the late flash of kind 2
    };
    for (const Case& c : cases)
    {
        auto p = Layers(82);
        p->segments[0].pointDone[4] = c.kind;
        for (int i = 0; i < c.frames; ++i)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].alpha, c.alpha) << int{c.kind} << " x" << c.frames;
        EXPECT_EQ(p->segments[0].angle2, c.angle2) << int{c.kind} << " x" << c.frames;
    }
    auto flash = Layers(82);
    flash->segments[0].pointDone[4] = 2;
    flash->segments[0].profile[15] = 4.0f;
    for (int i = 0; i < 45; ++i)
        flash->OnProcess();
    EXPECT_NEAR(flash->segments[0].scale, 5 * 0.7f, 1e-4f);
    EXPECT_EQ(flash->segments[0].corners[0], (Vec3f{5.0f, -6.0f, 7.0f}));
}

TEST_F(CameraFacingLayerTest, ImagesTrailBehindTheRisingFirstLayer)
{
    auto p = Layers(127);
    p->segments[0].pointDone[4] = 20; // rising until counter 20
    p->segments[0].profile[1] = -1.0f;
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 20);
    EXPECT_EQ(p->segments[0].angle2, 345);
    EXPECT_EQ(p->segments[0].corners[0], (Vec3f{5.0f, -3.0f, 7.0f}));
    p->OnProcess();
    EXPECT_EQ(p->segments[1].alpha, 0); // 20 - 100, at least 0
    EXPECT_EQ(p->segments[1].angle2, 345);
    for (int i = 0; i < 8; ++i)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 200);
    EXPECT_EQ(p->segments[1].alpha, 80);
    EXPECT_EQ(p->segments[2].alpha, 35);
    EXPECT_EQ(p->segments[3].alpha, 0);
    for (int i = 0; i < 10; ++i)
        p->OnProcess();
    // From counter 20 on it only fades.
    EXPECT_EQ(p->segments[0].alpha, 190);
    EXPECT_EQ(p->segments[0].corners[2].y, -19.0f);
}

TEST_F(CameraFacingLayerTest, SparksFlareAndRestartAtARandomAngleAndHeight)
{
    for (const int id : {35, 99})
    {
        auto p = Layers(id);
        for (int i = 0; i < 9; ++i)
            p->OnProcess();
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], 225.0f) << id;
        // 225 less 12 a frame falls below 12 on the 18th frame after.
        for (int i = 0; i < 17; ++i)
            p->OnProcess();
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], 21.0f) << id;
        platform::Random::Seed(21);
        p->OnProcess();
        platform::Random::Seed(21);
        const int angle = platform::Random::Next() % 360;
        const int jitter = platform::Random::Next() % 5;
        const int height = -3 - platform::Random::Next() % 8;
        EXPECT_FLOAT_EQ(p->segments[0].profile[0], 0.0f) << id;
        EXPECT_FLOAT_EQ(p->segments[0].profile[1], 0.0f) << id;
        EXPECT_FLOAT_EQ(p->segments[0].profile[3], static_cast<float>(angle)) << id;
        EXPECT_FLOAT_EQ(p->segments[0].profile[2], static_cast<float>(jitter)) << id;
        EXPECT_FLOAT_EQ(p->segments[0].corners[2].y, static_cast<float>(height)) << id;
    }
}

TEST_F(CameraFacingLayerTest, GlyphsCircleByTheirKindAndVariant)
{
    struct Case
    {
        int8_t kind;
        int32_t variant;
        int frames;
        float orbit;
        float lift;
    } cases[] =
        {
            {0, 0, 6, 6.0f, 0.0f},    {25, 0, 6, 6.0f, 0.0f},   {4, 0, 6, 3.0f, 0.0f},
            {12, 0, 6, 2.0f, -15.0f}, {12, 1, 6, 30.0f, -0.6f}, {12, 2, 6, 0.0f, 0.0f},
            {12, 1, 72, 0.0f, -7.2f}, // 24 beats of 15: once round
        };
    for (const Case& c : cases)
    {
        auto p = Layers(32);
        p->variant = c.variant;
        p->segments[0].pointDone[0] = static_cast<uint8_t>(c.kind);
        for (int i = 0; i < c.frames; ++i)
            p->OnProcess();
        EXPECT_NEAR(p->segments[0].profile[6], c.orbit, 1e-3f) << int{c.kind} << " " << c.variant;
        EXPECT_NEAR(p->segments[0].profile[7], c.lift, 1e-3f) << int{c.kind} << " " << c.variant;
        EXPECT_EQ(p->segments[0].alpha, c.frames);
    }
}

} // namespace
