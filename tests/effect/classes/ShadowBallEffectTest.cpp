#include "effect/CEffectSkillHost.h"
#include "effect/EffectClassCalls.h"
#include "effect/classes/auras/CFromTheAbyssEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"

namespace
{

constexpr const char* kCreate =
    "from_the_abyss\\from_the_abyss_shadowball_create\\from_the_abyss_shadowball_create.str";
constexpr const char* kIdle = "from_the_abyss\\from_the_abyss_shadowball\\from_the_abyss_shadowball.str";
constexpr const char* kDie =
    "from_the_abyss\\from_the_abyss_shadowball_die\\from_the_abyss_shadowball_die.str";

class ShadowBallEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 700;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {5.0f, 0.0f, 5.0f});
        AddStrClip(kCreate, 3);
        AddStrClip(kIdle, 6);
        AddStrClip(kDie, 4);
    }
    CFromTheAbyssEffect* Start() { return Launch<CFromTheAbyssEffect>(2109, kOwner); }
    static int CountState(const CFromTheAbyssEffect& e, int state)
    {
        int n = 0;
        for (const auto& [index, ball] : e.GetBalls())
            n += ball.particle && ball.state == state ? 1 : 0;
        return n;
    }
    CGameActor* owner = nullptr;
};

TEST_F(ShadowBallEffectTest, BallsAreCreatedIdleAndDieByTheCount)
{
    auto* abyss = Start();
    ASSERT_NE(abyss, nullptr);
    EXPECT_EQ(Start(), abyss);
    EXPECT_TRUE(abyss->GetBalls().empty());
    // The packets and the status reach it through the host and the actors' call hook.
    CEffectSkillHost().SetEffectIntParam(abyss, 3);
    ASSERT_EQ(abyss->GetBalls().size(), 3u);
    const float scales[3] = {0.8f, 0.6f, 0.5f};
    for (int i = 0; i < 3; ++i)
    {
        const auto& ball = abyss->GetBalls().at(i);
        EXPECT_EQ(ball.state, CFromTheAbyssEffect::BALL_CREATING);
        EXPECT_FLOAT_EQ(ball.particle->zoom, scales[i]);
        EXPECT_EQ(ball.particle->filePath, kCreate);
    }
    // Out of range: nothing changes.
    abyss->SetBallCount(6);
    abyss->SetBallCount(-1);
    EXPECT_EQ(abyss->GetBallCount(), 3);
    // Held at the slot's place in the camera's frame (an unturned camera).
    Tick(1);
    EXPECT_EQ(abyss->GetBalls().at(0).particle->position, (Vec3f{5.0f - 4.8f, -9.1f, 5.0f}));
    Tick(4);
    EXPECT_EQ(CountState(*abyss, CFromTheAbyssEffect::BALL_IDLE), 3);
    EXPECT_TRUE(abyss->GetBalls().at(2).particle->loop);
    EXPECT_FLOAT_EQ(abyss->GetBalls().at(2).particle->zoom, 0.5f);
    // The owner moves: the balls follow.
    owner->position = {25.0f, 0.0f, 5.0f};
    Tick(1);
    EXPECT_EQ(abyss->GetBalls().at(1).particle->position, (Vec3f{25.0f - 3.4f, -12.8f, 5.0f}));

    CallEffectClass(kOwner, 2109, ActorEffectCall::SetBallCount, 0, 0);
    EXPECT_EQ(abyss->GetBallCount(), 0);
    EXPECT_EQ(CountState(*abyss, CFromTheAbyssEffect::BALL_DYING), 3);
    EXPECT_FLOAT_EQ(abyss->GetBalls().at(1).particle->zoom, 0.6f);
    Tick(5);
    EXPECT_EQ(CountState(*abyss, CFromTheAbyssEffect::BALL_DYING), 3);
    Tick(1);
    EXPECT_EQ(CountState(*abyss, CFromTheAbyssEffect::BALL_DYING), 0);
    EXPECT_EQ(abyss->GetBalls().at(0).state, CFromTheAbyssEffect::BALL_GONE);
    EXPECT_TRUE(abyss->IsAlive());
}

TEST_F(ShadowBallEffectTest, ARisingCountReplacesADyingBallAndAnEqualCountDoesNothing)
{
    auto* abyss = Start();
    ASSERT_NE(abyss, nullptr);
    abyss->SetBallCount(2);
    const CEZ2STRParticle* first = abyss->GetBalls().at(0).particle;
    abyss->SetBallCount(2);
    EXPECT_EQ(abyss->GetBalls().at(0).particle, first);
    abyss->SetBallCount(1);
    EXPECT_EQ(abyss->GetBalls().at(1).state, CFromTheAbyssEffect::BALL_DYING);
    abyss->SetBallCount(2);
    EXPECT_EQ(abyss->GetBalls().at(1).state, CFromTheAbyssEffect::BALL_CREATING);
    EXPECT_EQ(abyss->GetBalls().at(1).particle->filePath, kCreate);
    // A lower count later leaves balls already dying as they are.
    abyss->SetBallCount(5);
    abyss->SetBallCount(3);
    abyss->SetBallCount(1);
    EXPECT_EQ(CountState(*abyss, CFromTheAbyssEffect::BALL_DYING), 4);
}

} // namespace
