#include "actor/CRenderObject.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string GoldenPath(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

// One sprite per draw style, left to right: plain, bright blend (0x1), blue copies
// (0x2), pulsing glow (0x8), half size (0x10, phase 45), blue overlay (0x4000, level
// 10), red overlay (0x40000, level 30), green copies (0x80000), and a style whose look
// nothing gives (0x2000) drawn plain.
TEST(DrawStyleGolden, EachGivenStyleBitDrawsItsLook)
{
    platform::ManualClock clock(250); // a quarter into the glow's pulse
    ActorTestFiles files;
    const std::string name = files.Write("diamond", {1});
    RenderRig rig(2, 360, 48);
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
                  {CRenderObject::kStyleShake, 0}};
    // An identity view: the objects stand at the depth where sprites show at twice
    // their size, one every 40 pixels.
    const Matrix view;
    const float depth = r.focalX / (7.0f * 2.0f);
    std::vector<std::unique_ptr<CRenderObject>> objects;
    for (size_t i = 0; i < std::size(styles); ++i)
    {
        auto object = std::make_unique<CRenderObject>();
        object->SetSpr((name + ".spr").c_str());
        object->SetAct((name + ".act").c_str());
        object->SetAction(0, 0, 1);
        const float sx = 20.0f + 40.0f * static_cast<float>(i);
        object->position = Vec3f{(sx - static_cast<float>(r.centreX)) * depth / r.focalX,
                                 (24.0f - static_cast<float>(r.centreY)) * depth / r.focalY, depth};
        object->drawStyle = styles[i].bits;
        object->doubleImageAlpha = object->glowLevel = object->sizePhase = styles[i].value;
        objects.push_back(std::move(object));
    }

    r.SetBackgroundColor(0xFF404040);
    r.ClearBackground();
    for (auto& object : objects)
        object->Render(view);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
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
    objects[5]->Render(view);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    EXPECT_EQ(rig.Pixel(220, 24), plain);
    objects.clear();
}
