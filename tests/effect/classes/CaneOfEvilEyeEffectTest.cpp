#include "effect/classes/ground/CCaneOfEvilEyeEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/StrEffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <cmath>
#include <string>

namespace
{

constexpr const char* kEyeStart =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye_start.str";
constexpr const char* kEyeLoop = "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye.str";
constexpr const char* kEyeEnd = "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye\\npc_cane_of_evil_eye_end.str";
constexpr const char* kBeamStart =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye_light\\npc_cane_of_evil_eye_light_03c_start.str";
constexpr const char* kBeamEnd =
    "NPC_CANE_OF_EVIL_EYE\\npc_cane_of_evil_eye_light\\npc_cane_of_evil_eye_light_03c_end.str";

class CaneOfEvilEyeEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kUnit = 600;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        env.AddActor(kUnit, {});
        AddStrClip(kEyeStart, 3);
        AddStrClip(kEyeLoop, 5);
        AddStrClip(kEyeEnd, 4);
        AddStrClip(kBeamStart, 2);
        AddStrClip(kBeamEnd, 2);
        // A camera behind and above the unit, looking down at it.
        env.view = EffectTestView(120.0f, 10.0f, 0.4f);
    }
    CCaneOfEvilEyeEffect* Start() { return Launch<CCaneOfEvilEyeEffect>(2307, kUnit); }
    static int CountPhase(const std::vector<CEZ2STRParticle*>& list, int phase)
    {
        int n = 0;
        for (const CEZ2STRParticle* p : list)
            n += p && p->phaseByte == phase ? 1 : 0;
        return n;
    }
    testsupport::ManualClock clock{10000};
};

TEST_F(CaneOfEvilEyeEffectTest, EyesLoopAndAFanOfBeamsPlaysEverySecond)
{
    auto* cane = Start();
    ASSERT_NE(cane, nullptr);
    ASSERT_EQ(cane->GetEyes().size(), 8u);
    ASSERT_EQ(cane->GetLights().size(), 8u);
    EXPECT_EQ(cane->GetEyes()[4]->offset, (Vec3f{20.0f, -12.0f, 0.0f}));
    EXPECT_EQ(cane->GetLights()[4]->offset2, (Vec3f{20.0f, -8.5f, 0.0f}));
    // Start (3 updates), loop from the 5th tick on.
    Tick(5);
    EXPECT_EQ(CountPhase(cane->GetEyes(), CCaneOfEvilEyeEffect::PHASE_LOOP), 8);
    EXPECT_EQ(cane->GetEyes()[0]->position, (Vec3f{-20.0f, -12.0f, -20.0f}));
    // Beams: start then end, then gone.
    EXPECT_EQ(CountPhase(cane->GetLights(), CCaneOfEvilEyeEffect::PHASE_END), 8);
    Tick(5);
    EXPECT_TRUE(cane->GetLights().empty());
    Tick(100);
    EXPECT_TRUE(cane->GetLights().empty());
    clock.Advance(1000);
    Tick(1);
    EXPECT_EQ(CountPhase(cane->GetLights(), CCaneOfEvilEyeEffect::PHASE_START), 8);
    Tick(1);
    EXPECT_EQ(cane->GetLights().size(), 8u);
    EXPECT_TRUE(cane->IsAlive());
}

TEST_F(CaneOfEvilEyeEffectTest, BeamsTurnTowardTheirEyesOnTheScreen)
{
    auto* cane = Start();
    ASSERT_NE(cane, nullptr);
    Tick(1);
    const auto& lights = cane->GetLights();
    // Eye 3 left of the centre, eye 4 right of it, both above it on the screen: the beam
    // runs from the eye to the centre.
    const float left = lights[3]->rotation;
    const float right = lights[4]->rotation;
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, 90.0f);
    EXPECT_GT(right, 90.0f);
    EXPECT_LT(right, 180.0f);
    EXPECT_NEAR(left + right, 180.0f, 1e-3f);
    EXPECT_GT(lights[3]->zoom, 0.0f);
    EXPECT_FLOAT_EQ(lights[3]->zoom, lights[4]->zoom);
    // Stretched by its eye's distance from the centre on the screen.
    TLVertex eye{}, centre{};
    rig->renderer->ProjectVertexTL(lights[4]->offset2, env.view, eye);
    rig->renderer->ProjectVertexTL(Vec3f{}, env.view, centre);
    EXPECT_NEAR(lights[4]->zoom, std::hypot(eye.x - centre.x, eye.y - centre.y) * 0.0044f, 1e-5f);
    // The eye straight behind the centre on the camera's axis is farther up on the
    // screen: a quarter turn.
    EXPECT_NEAR(lights[6]->rotation, 90.0f, 1e-3f);
    EXPECT_EQ(lights[4]->position, (Vec3f{}));
}

TEST_F(CaneOfEvilEyeEffectTest, AClockStallBringsOneFanAndThenOnePerSecond)
{
    auto* cane = Start();
    ASSERT_NE(cane, nullptr);
    Tick(10);
    ASSERT_TRUE(cane->GetLights().empty());
    clock.Advance(3500);
    Tick(1);
    EXPECT_EQ(cane->GetLights().size(), 8u);
    Tick(10);
    EXPECT_TRUE(cane->GetLights().empty());
    clock.Advance(999);
    Tick(1);
    EXPECT_TRUE(cane->GetLights().empty());
    clock.Advance(1);
    Tick(1);
    EXPECT_EQ(cane->GetLights().size(), 8u);
}

TEST_F(CaneOfEvilEyeEffectTest, TheUnitLeavingEndsEyesAndBeamsAndThenTheEffect)
{
    auto* cane = Start();
    ASSERT_NE(cane, nullptr);
    Tick(4);
    // Beams already ending are left to end.
    ASSERT_EQ(CountPhase(cane->GetLights(), CCaneOfEvilEyeEffect::PHASE_END), 8);
    const CEZ2STRParticle* ending = cane->GetLights()[0];
    CCaneOfEvilEyeEffect::FinishOf(kUnit);
    EXPECT_EQ(cane->GetLights()[0], ending);
    EXPECT_EQ(CountPhase(cane->GetEyes(), CCaneOfEvilEyeEffect::PHASE_END), 8);
    EXPECT_EQ(cane->GetEyes()[0]->filePath, kEyeEnd);
    // The ends play (4 updates), are given back, and then the effect ends.
    Tick(6);
    EXPECT_TRUE(cane->IsAlive());
    Tick(1);
    EXPECT_TRUE(cane->GetEyes().empty());
    EXPECT_TRUE(cane->GetLights().empty());
    EXPECT_FALSE(cane->IsAlive());
    // No fan without eyes.
    clock.Advance(1000);
    Tick(1);
    EXPECT_TRUE(cane->GetLights().empty());
}

} // namespace
