#include "actor/CRenderObject.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{

std::string GoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// A row of sprites standing at the depth where they show at twice their size (an
// identity view), the first at x = spacing / 2, one every spacing pixels, all at the
// screen row y; each gets its styles from the caller.
template <typename Styled>
std::vector<std::unique_ptr<CRenderObject>> StyledRow(const std::string& name, const CRenderer& r,
                                                      size_t count, float spacing, float y, Styled styled)
{
    const float depth = r.focalX / (7.0f * 2.0f);
    std::vector<std::unique_ptr<CRenderObject>> objects;
    for (size_t i = 0; i < count; ++i)
    {
        auto object = std::make_unique<CRenderObject>();
        object->SetSpr((name + ".spr").c_str());
        object->SetAct((name + ".act").c_str());
        object->SetAction(0, 0, 1);
        const float sx = spacing / 2.0f + spacing * static_cast<float>(i);
        object->position = Vec3f{(sx - static_cast<float>(r.centreX)) * depth / r.focalX,
                                 (y - static_cast<float>(r.centreY)) * depth / r.focalY, depth};
        styled(*object, i);
        objects.push_back(std::move(object));
    }
    return objects;
}

// Draws the row on a cleared frame and shows it.
void DrawRow(CRenderer& r, uint32_t ground, const std::vector<std::unique_ptr<CRenderObject>>& objects)
{
    r.SetBackgroundColor(ground);
    r.ClearBackground();
    for (const auto& object : objects)
        object->Render(Matrix{});
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
}

// A render rig with the diamond sprite written for the test.
struct DiamondRig : RenderRig
{
    DiamondRig(int width, int height) : RenderRig(2, width, height) {}
    ActorTestFiles files;
    const std::string name = files.Write("diamond", {1});
};

// The rows' sprite is a white diamond 16 pixels across with an orange rim; the rows
// that probe it stand on a dark blue ground.
constexpr uint32_t kGround = 0x203040, kWhite = 0xFFFFFF;

// A look at a row: the pixel at (dx, dy) from a sprite's foot point and what is seen there.
struct Probe
{
    int sprite, dx, dy;
    const char* what;
    bool (*seen)(uint32_t rgb);
};

// Checks the probes of a row of sprites every spacing pixels from x = spacing / 2 at row y.
void ExpectProbes(RenderRig& rig, int spacing, int y, std::span<const Probe> probes)
{
    for (const Probe& probe : probes)
    {
        const uint32_t seen = rig.Pixel(spacing / 2 + spacing * probe.sprite + probe.dx, y + probe.dy);
        EXPECT_TRUE(probe.seen(seen)) << probe.what << ": 0x" << std::hex << seen;
    }
}

} // namespace

// One sprite per draw style, left to right: plain, bright blend (0x1), blue copies
// (0x2), pulsing glow (0x8), half size (0x10, phase 45), blue overlay (0x4000, level
// 10), red overlay (0x40000, level 30), green copies (0x80000), and a style whose look
// nothing gives (0x400) drawn plain.
TEST(DrawStyleGolden, EachGivenStyleBitDrawsItsLook)
{
    testsupport::ManualClock clock(250); // a quarter into the glow's pulse
    DiamondRig rig(360, 48);
    ASSERT_EQ(rig.result, S_OK);
    CRenderer& r = *rig.renderer;

    struct Style
    {
        uint32_t bits;
        uint8_t value; // the byte the style reads
    } styles[] = {{0, 0},
                  {CRenderObject::kStyleBright, 0},
                  {CRenderObject::kStyleBlueImages, 160},
                  {CRenderObject::kStylePulseGlow, 0},
                  {CRenderObject::kStyleSizePulse, 45},
                  {CRenderObject::kStyleBlueGlow, 10},
                  {CRenderObject::kStyleRedGlow, 30},
                  {CRenderObject::kStyleGreenImages, 160},
                  {CRenderObject::kStyleValue400, 0}};
    auto objects = StyledRow(rig.name, r, std::size(styles), 40.0f, 24.0f,
                             [&](CRenderObject& object, size_t i)
                             {
                                 object.drawStyle = styles[i].bits;
                                 object.doubleImageAlpha = object.glowLevel = object.sizePhase =
                                     styles[i].value;
                             });
    DrawRow(r, 0xFF404040, objects);
    for (auto& object : objects)
    {
        EXPECT_EQ(object->drawnSinceTick, 1);
        EXPECT_NEAR(object->zoom, 2.0f, 1e-4);
    }
    ExpectMatchesGolden(rig.window, GoldenPath("drawstyles.png"));

    // A glow level above 50 draws no overlay: the same as the plain sprite.
    const uint32_t plain = rig.Pixel(20, 24);
    objects[5]->glowLevel = 51;
    r.ClearBackground();
    objects[5]->Render(Matrix{});
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    EXPECT_EQ(rig.Pixel(220, 24), plain);
    objects.clear();
}

// The styles whose looks are the client's own, one sprite each every 60 pixels, left
// to right: plain, half transparent (0x4), a hop a quarter up (0x20, timer 8), the
// deepest squash (0x80, timer 4), a lean of 45 degrees (0x100, timer 15), a fade
// (0x800, double-image alpha 160), the widest sidestep to the right (0x10000, timer 4),
// a white overlay (0x20000, level 10) and a shadow (0x100000).
TEST(DrawStyleGolden, TheClientsOwnStyleLooksMoveAndTintTheSprite)
{
    testsupport::ManualClock clock(0);
    DiamondRig rig(540, 96);
    ASSERT_EQ(rig.result, S_OK);
    CRenderer& r = *rig.renderer;

    struct Style
    {
        uint32_t bits;
        uint16_t timer;
        uint8_t value; // the glow level or the double-image alpha
    } styles[] = {{0, 0, 0},
                  {CRenderObject::kStyleTranslucent, 0, 0},
                  {CRenderObject::kStyleHop, 8, 0},
                  {CRenderObject::kStyleSquash, 4, 0},
                  {CRenderObject::kStyleLean, 15, 0},
                  {CRenderObject::kStyleFade, 0, 160},
                  {CRenderObject::kStyleSidestep, 4, 0},
                  {CRenderObject::kStyleWhiteGlow, 0, 10},
                  {CRenderObject::kStyleShadow, 0, 0}};
    auto objects = StyledRow(rig.name, r, std::size(styles), 60.0f, 64.0f,
                             [&](CRenderObject& object, size_t i)
                             {
                                 object.drawStyle = styles[i].bits;
                                 object.effectTimer = styles[i].timer;
                                 object.doubleImageAlpha = object.glowLevel = styles[i].value;
                             });
    DrawRow(r, 0xFF203040, objects);
    ExpectMatchesGolden(rig.window, GoldenPath("ownstyles.png"));

    auto channel = [](uint32_t rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); };
    const Probe probes[] = {
        {0, 0, 0, "plain: white", [](uint32_t c) { return c == kWhite; }},
        {0, 0, -7, "plain: the top tip", [](uint32_t c) { return c != kGround; }},
        {0, 5, 5, "plain: outside the diamond", [](uint32_t c) { return c == kGround; }},
        {1, 0, 0, "half transparent: between white and ground",
         [](uint32_t c) { return c != kWhite && (c & 0xFF) > 0x80 && (c & 0xFF) < 0xC0; }},
        {2, 0, 0, "hop: left the foot point", [](uint32_t c) { return c == kGround; }},
        {2, 0, -34, "hop: up 24 x 2 x sin 45 degrees", [](uint32_t c) { return c == kWhite; }},
        {3, 0, -7, "squash: the top tip is gone", [](uint32_t c) { return c == kGround; }},
        {3, 0, 0, "squash: still standing", [](uint32_t c) { return c == kWhite; }},
        {4, 5, 5, "lean 45: the diamond is a square", [](uint32_t c) { return c != kGround; }},
        {5, 0, 0, "fade: mostly ground", [](uint32_t c) { return (c & 0xFF) > 0x40 && (c & 0xFF) < 0x9A; }},
        {6, 24, 0, "sidestep: the sprite 24 to the right", [](uint32_t c) { return c == kWhite; }},
        {6, 0, 0, "sidestep: nothing at the foot point", [](uint32_t c) { return c == kGround; }},
        {6, -24, 0, "sidestep: a faint copy 24 to the left",
         [](uint32_t c) { return c != kGround && c != kWhite; }},
        {8, 0, 0, "shadow: a quarter of white", [](uint32_t c) { return c == 0x404040; }},
    };
    ExpectProbes(rig, 60, 64, probes);
    // The white overlay brightens the orange rim: its green and blue grow.
    const uint32_t rim = rig.Pixel(30 + 7, 64), glowingRim = rig.Pixel(30 + 7 * 60 + 7, 64);
    EXPECT_EQ(channel(rim, 16), 0xFF);
    EXPECT_GT(channel(glowingRim, 8), channel(rim, 8));
    EXPECT_GT(channel(glowingRim, 0), channel(rim, 0));
    objects.clear();
}

// The styles that move the sprite or copy it by the effect timer or the clock, one
// sprite each every 80 pixels, left to right: plain, the arc swing out to the right
// (0x40, timer 9) and to the left (timer 27), the corner shake (0x2000, timer 1), the
// after-images of a sprite facing left (0x1000, timer 5) and the rotating copies (0x200)
// a quarter second into their turn.
TEST(DrawStyleGolden, SwingShakeAfterImagesAndRotatingCopiesMoveAndCopyTheSprite)
{
    testsupport::ManualClock clock(250);
    DiamondRig rig(480, 96);
    ASSERT_EQ(rig.result, S_OK);
    CRenderer& r = *rig.renderer;

    struct Style
    {
        uint32_t bits;
        uint16_t timer;
    } styles[] = {{0, 0},
                  {CRenderObject::kStyleArcSwing, 9},
                  {CRenderObject::kStyleArcSwing, 27},
                  {CRenderObject::kStyleShake, 1},
                  {CRenderObject::kStyleAfterImages, 5},
                  {CRenderObject::kStyleSpin, 0}};
    auto objects = StyledRow(rig.name, r, std::size(styles), 80.0f, 48.0f,
                             [&](CRenderObject& object, size_t i)
                             {
                                 object.drawStyle = styles[i].bits;
                                 object.effectTimer = styles[i].timer;
                                 object.direction = 2; // facing left
                             });
    DrawRow(r, 0xFF203040, objects);
    ExpectMatchesGolden(rig.window, GoldenPath("movingstyles.png"));

    auto ground = [](uint32_t c) { return c == kGround; };
    auto white = [](uint32_t c) { return c == kWhite; };
    // The rim's blue, the darkest of its channels, tells how much of the white is there.
    auto bright = [](uint32_t c) { return (c & 0xFF) >= 0xC0; };
    auto dim = [](uint32_t c) { return (c & 0xFF) < 0x80; };
    auto faint = [](uint32_t c) { return c != kGround && c != kWhite && (c & 0xFF) < 0xC0; };
    const Probe probes[] = {
        {0, 3, -5, "plain: right of the top tip", dim},
        {0, -3, -5, "plain: left of the top tip", dim},
        {0, 2, -5, "plain: the top tip's right rim",
         [](uint32_t c) { return (c & 0xFF) >= 0x80 && (c & 0xFF) < 0xC0; }},
        {1, 2, -5, "swung right: the top tip leans right", bright},
        {1, -3, -5, "swung right: nothing left of it", dim},
        {2, -2, -5, "swung left: the top tip leans left", bright},
        {2, 3, -5, "swung left: nothing right of it", dim},
        {3, -2, -5, "shaken: the top goes left", bright},
        {3, 2, -5, "shaken: away from the top's right rim", dim},
        {3, 2, 5, "shaken: the foot goes right", bright},
        {3, -2, 5, "shaken: away from the foot's left rim", dim},
        {3, 0, 0, "shaken: still on its feet", white},
        {4, 0, 0, "after-images: the sprite stands", white},
        {4, 20, 0, "after-images: one 20 pixels behind", faint},
        {4, 36, 0, "after-images: one 36 pixels behind", faint},
        {4, -20, 0, "after-images: none ahead", ground},
        {4, 0, -20, "after-images: none above", ground},
        {5, 0, 0, "rotating copies: the sprite stands", white},
        {5, 0, 20, "rotating copies: one in front", faint},
        {5, 28, -8, "rotating copies: one behind on the right", faint},
        {5, -28, -8, "rotating copies: one behind on the left", faint},
        {5, 28, 8, "rotating copies: nothing in front on the right", ground},
    };
    ExpectProbes(rig, 80, 48, probes);
    objects.clear();
}
