// The healing ring, the light sphere and the storm kick as a map shows them: each drawn
// over a flat field of grass tiles made here, seen from above at a slant, and compared
// with its golden picture.
#include "effect/classes/auras/CHealEffect.h"
#include "effect/classes/auras/CStormKickEffect.h"
#include "effect/classes/particles/CLightSphereEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace
{

// The made-up pictures of these effects by name (16 x 16): ring walls bright at their
// foot and clear at the top, round sparks and cores, soft clouds and a swirl.
uint32_t SkillRingTexel(const std::string& name, int x, int y)
{
    const float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f) / 8.0f;
    auto withAlpha = [](float a, uint32_t rgb)
    {
        const auto alpha = static_cast<uint32_t>(std::fmax(0.0f, std::fmin(1.0f, a)) * 255.0f);
        return alpha << 24 | rgb;
    };
    if (name.find("ring_") != std::string::npos || name.find("alpha_down") != std::string::npos)
        return withAlpha(static_cast<float>(y) / 15.0f, (x % 4 < 2) ? 0xFFFFFFu : 0xC0C0C0u);
    if (name.find("pok") != std::string::npos || name.find("thunder_center") != std::string::npos)
        return withAlpha(1.0f - d, 0xFFFFFFu);
    if (name.find("cloud11") != std::string::npos)
        return withAlpha((1.0f - d) * 0.8f, 0xE0E0E0u);
    if (name.find("storm2") != std::string::npos)
        return withAlpha(((x + y) % 6 < 3 ? 0.9f : 0.3f) * (1.0f - d), 0xFFFFFFu);
    return 0xFFFFFFFFu;
}

struct RingGoldenCase
{
    const char* golden;
    int effectId;
    int ticks;
    float back, down, tilt;
    bool field; // over the grass, else over the dark background
};

void PrintTo(const RingGoldenCase& c, std::ostream* out) { *out << c.golden; }

class SkillRingGoldenTest : public EffectClassTest, public ::testing::WithParamInterface<RingGoldenCase>
{
};

const RingGoldenCase kCases[] = {
    // The healing rings at frame 45: both walls up, the sparks rising.
    {"heal_ring.png", CHealEffect::kHealId, 46, 140.0f, 25.0f, 0.45f, true},
    // The light sphere once its rays have grown, its core bright.
    {"light_sphere.png", CLightSphereEffect::kRedId, 150, 130.0f, 10.0f, 0.35f, true},
    // The storm kick at its brightest: the faint blue funnel around the cloud bands, over
    // the dark background where they show.
    {"storm_kick.png", CStormKickEffect::kKickId, 41, 200.0f, 30.0f, 0.4f, false},
};

TEST_P(SkillRingGoldenTest, TheEffectOverAFlatFieldMatchesItsGolden)
{
    const RingGoldenCase& c = GetParam();
    testsupport::ManualClock clock(0);
    ServeTextures(SkillRingTexel);
    CEffect* effect = Launch<CEffect>(c.effectId);
    ASSERT_NE(effect, nullptr);
    effect->m_cullDistance = 1000.0f;
    if (c.field)
        ShowField();
    ExpectGolden(c.golden, c.ticks, EffectTestView(c.back, c.down, c.tilt));
}

INSTANTIATE_TEST_SUITE_P(Effects, SkillRingGoldenTest, ::testing::ValuesIn(kCases));

} // namespace
