#include "effect/classes/auras/CHealEffect.h"
#include "effect/classes/common/CRingStrip.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

class HealEffectTest : public EffectClassTest
{
protected:
    static Vec3f Corner(const CParticle& p, int k) { return {p.corners[k].x, p.corners[k].y, p.corners[k].z}; }
};

TEST_F(HealEffectTest, EachIdRaisesItsRingsAndSparksOnItsSchedule)
{
    struct Case
    {
        int id;
        size_t ringsA, ringsB, sparks;
        const char* textureA;
        int colourA[3];
        int sparkColour[3];
    };
    const Case cases[] = {
        {253, 42, 42, 0, "effect\\ring_blue.tga", {100, 100, 255}, {0, 0, 0}},
        {312, 42, 0, 36, "effect\\alpha_down.tga", {140, 210, 140}, {220, 250, 220}},
        {313, 42, 42, 36, "effect\\ring_white.tga", {140, 210, 140}, {220, 250, 220}},
        {320, 42, 0, 20, "effect\\alpha_down.tga", {255, 255, 255}, {220, 250, 220}},
        // Two ring pairs of each kind (frames 0 and 1), sparks every sixth frame and every
        // ninth from frame 2.
        {325, 84, 84, 60, "effect\\ring_white.tga", {140, 210, 140}, {220, 250, 220}},
        {1113, 42, 0, 36, "effect\\ring_white.tga", {115, 25, 115}, {220, 250, 220}},
        {1143, 42, 0, 36, "effect\\alpha_down.tga", {0, 255, 255}, {0, 255, 255}},
        {1144, 42, 0, 36, "effect\\alpha_down.tga", {255, 255, 0}, {255, 255, 0}},
    };
    for (const Case& c : cases)
    {
        auto* heal = Launch<CHealEffect>(c.id);
        ASSERT_NE(heal, nullptr) << c.id;
        Tick(60);
        ASSERT_EQ(heal->GetRingsA().size(), c.ringsA) << c.id;
        EXPECT_EQ(heal->GetRingsB().size(), c.ringsB) << c.id;
        ASSERT_EQ(heal->GetSparks().size(), c.sparks) << c.id;
        const CParticle& segment = *heal->GetRingsA()[0];
        EXPECT_EQ(TextureName(segment), c.textureA) << c.id;
        EXPECT_EQ(segment.red, c.colourA[0]) << c.id;
        EXPECT_EQ(segment.green, c.colourA[1]) << c.id;
        EXPECT_EQ(segment.blue, c.colourA[2]) << c.id;
        if (c.sparks > 0)
        {
            const CParticle& spark = *heal->GetSparks().back();
            EXPECT_EQ(spark.red, c.sparkColour[0]) << c.id;
            EXPECT_EQ(spark.green, c.sparkColour[1]) << c.id;
            EXPECT_EQ(spark.blue, c.sparkColour[2]) << c.id;
            EXPECT_GE(spark.offset.x, -6.0f);
            EXPECT_LE(spark.offset.x, 6.0f);
        }
        // It lives 100 frames, then the manager lets it go.
        Tick(39);
        EXPECT_TRUE(heal->IsAlive()) << c.id;
        Tick(1);
        EXPECT_FALSE(heal->IsAlive()) << c.id;
        Tick(1);
        EXPECT_EQ(g_effectMgr->FindEffect(0, c.id), nullptr) << c.id;
    }
}

TEST_F(HealEffectTest, SparksFlashOnTwoFramesEachButNotForTheGreenSparkId)
{
    for (int id : {313, 312})
    {
        auto* heal = Launch<CHealEffect>(id);
        ASSERT_NE(heal, nullptr);
        Tick(1);
        // The first set of four, made at frame 0: record each spark's flash ages.
        const std::vector<CParticle*> first(heal->GetSparks().begin(), heal->GetSparks().begin() + 4);
        std::vector<std::vector<int>> flashes(4);
        for (int age = 1; age < 60; ++age)
        {
            Tick(1);
            for (int i = 0; i < 4; ++i)
                if (TextureName(*first[static_cast<size_t>(i)]) == "effect\\pok3.tga")
                    flashes[static_cast<size_t>(i)].push_back(age);
        }
        if (id == 312)
        {
            for (const auto& ages : flashes)
                EXPECT_TRUE(ages.empty());
            continue;
        }
        EXPECT_EQ(flashes[0], (std::vector<int>{35, 36}));
        EXPECT_EQ(flashes[1], (std::vector<int>{28, 29}));
        EXPECT_EQ(flashes[2], (std::vector<int>{21, 22}));
        EXPECT_EQ(flashes[3], (std::vector<int>{14, 15}));
        Tick(50);
    }
}

TEST_F(HealEffectTest, SparksFadeInRiseAndFadeOut)
{
    auto* heal = Launch<CHealEffect>(313);
    ASSERT_NE(heal, nullptr);
    Tick(1);
    CParticle& spark = *heal->GetSparks()[0];
    const float rise = spark.fparam[CHealEffect::kRiseWord];
    EXPECT_GE(rise, 0.4f);
    EXPECT_LT(rise, 0.8f);
    EXPECT_EQ(spark.alpha, 15);
    Tick(10);
    EXPECT_EQ(spark.alpha, 165); // gains 15 up to age 10
    Tick(1);
    EXPECT_EQ(spark.alpha, 162); // then loses 3 a frame
    EXPECT_NEAR(spark.offset.y, -12.0f * rise, 1e-4f);
    // The spin turns 5 degrees a frame backwards, wrapping through 360.
    EXPECT_EQ(spark.iparam1, 360 - 12 * 5);
    Tick(60);
    EXPECT_EQ(spark.alpha, 0);
}

TEST_F(HealEffectTest, SparksFaceTheCamera)
{
    struct Case
    {
        float latitude, longitude;
        int flatAxis; // the axis on which all corners sit at the offset
    };
    const Case cases[] = {{0.0f, 0.0f, 2}, {0.0f, 90.0f, 0}, {-90.0f, 0.0f, 1}};
    for (const Case& c : cases)
    {
        env.latitude = c.latitude;
        env.longitude = c.longitude;
        auto* heal = Launch<CHealEffect>(313);
        ASSERT_NE(heal, nullptr);
        Tick(3);
        for (const CParticle* spark : heal->GetSparks())
            for (int k = 0; k < 4; ++k)
            {
                const Vec3f d = Corner(*spark, k) - spark->offset;
                const float axis[3] = {d.x, d.y, d.z};
                EXPECT_NEAR(axis[c.flatAxis], 0.0f, 1e-4f) << c.latitude << " " << c.longitude;
                EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), spark->size, 1e-4f);
            }
        Tick(100);
    }
}

TEST_F(HealEffectTest, OnTheFaintFieldNoSparkIsBrighterThanOneHundred)
{
    env.worldName = "ecl_fild01.rsw";
    auto* heal = Launch<CHealEffect>(313);
    ASSERT_NE(heal, nullptr);
    int brightest = 0;
    for (int frame = 0; frame < 60; ++frame)
    {
        Tick(1);
        for (const CParticle* spark : heal->GetSparks())
            brightest = std::max(brightest, spark->alpha);
    }
    EXPECT_EQ(brightest, 100);
}

TEST_F(HealEffectTest, RingWallsGrowInAndCloseTheCircle)
{
    auto* heal = Launch<CHealEffect>(313);
    ASSERT_NE(heal, nullptr);
    Tick(1);
    const auto& rings = heal->GetRingsA();
    // Age 0: the walls stand 0 high (sin 0).
    for (const CParticle* segment : rings)
        EXPECT_FLOAT_EQ(segment->corners[1].y, 0.0f);
    Tick(90);
    // The step at age 90: the full wave height of an upright wall, 60 x (0.75 + 0.25 sin).
    for (size_t i = 0; i < 21; ++i)
    {
        const CParticle& segment = *rings[i];
        const float wave = 60.0f * (0.75f + 0.25f * SinDeg((4 * 90 + 34 * static_cast<int>(i)) % 360));
        EXPECT_NEAR(segment.corners[1].y, -wave, 1e-3f) << i;
        EXPECT_NEAR(segment.corners[3].y, 0.0f, 1e-6f);
        // Upright: the top stands over the bottom.
        EXPECT_NEAR(segment.corners[1].x, segment.corners[3].x, 1e-3f);
        EXPECT_NEAR(std::hypot(segment.corners[3].x, segment.corners[3].z), 4.6f, 1e-4f);
        if (i > 0)
        {
            EXPECT_EQ(Corner(segment, 0), Corner(*rings[i - 1], 1));
            EXPECT_EQ(Corner(segment, 2), Corner(*rings[i - 1], 3));
        }
    }
    // Point 20 comes back to point 0: the drawn segments 1..20 close the circle.
    EXPECT_NEAR(rings[20]->corners[3].x, rings[0]->corners[3].x, 1e-5f);
    EXPECT_NEAR(rings[20]->corners[3].z, rings[0]->corners[3].z, 1e-5f);
    // The second ring starts half a turn on, 0.4 wider.
    EXPECT_NEAR(rings[21]->corners[3].x, -5.0f, 1e-4f);
}

TEST_F(HealEffectTest, RingsFadeInThenOutFromTheirListsFadeStart)
{
    auto* heal = Launch<CHealEffect>(325);
    ASSERT_NE(heal, nullptr);
    Tick(2);
    EXPECT_EQ(heal->GetFadeStartA(), 40);
    // The frame-1 rings set ring B's fade start for the frame-0 rings too.
    EXPECT_EQ(heal->GetFadeStartB(), 30);
    const CParticle& early = *heal->GetRingsB()[0];
    const CParticle& late = *heal->GetRingsB()[42];
    const CParticle& ringA = *heal->GetRingsA()[0];
    std::vector<int> alphas;
    for (int tick = 2; tick < 50; ++tick)
    {
        Tick(1);
        alphas.push_back(early.alpha);
    }
    // Up by 5 to 80 at age 15, held, down by 2 from age 30.
    EXPECT_EQ(alphas[13], 80); // after the step at age 15
    EXPECT_EQ(alphas[27], 80); // age 29
    EXPECT_EQ(alphas[28], 78); // age 30
    EXPECT_EQ(late.alpha, 80 - 2 * (48 - 30 + 1));
    EXPECT_EQ(ringA.alpha, 80 - 2 * (49 - 40 + 1));
}

TEST_F(HealEffectTest, PlaysItsSoundByIdOnTheFirstFrame)
{
    struct Case
    {
        int id;
        std::string sound;
    };
    const Case cases[] = {{253, platform::AcpLiteral("effect\\흡기.wav")},
                          {312, "_heal_effect.wav"},
                          {325, "_heal_effect.wav"},
                          {1113, ""}};
    for (const Case& c : cases)
    {
        env.sounds.clear();
        ASSERT_NE(Launch<CHealEffect>(c.id), nullptr);
        Tick(1);
        if (c.sound.empty())
            EXPECT_TRUE(env.sounds.empty()) << c.id;
        else
        {
            ASSERT_EQ(env.sounds.size(), 1u) << c.id;
            EXPECT_EQ(env.sounds[0].name, c.sound);
        }
        Tick(100);
    }
}

TEST_F(HealEffectTest, WithoutParticlesItStillRunsItsCourse)
{
    CEffectMemoryMgr::DestroyInstance();
    auto* heal = Launch<CHealEffect>(313);
    ASSERT_NE(heal, nullptr);
    Tick(20);
    EXPECT_TRUE(heal->GetRingsA().empty());
    EXPECT_TRUE(heal->GetSparks().empty());
    EXPECT_TRUE(heal->IsAlive());
    Tick(81);
    EXPECT_EQ(g_effectMgr->FindEffect(0, 313), nullptr);
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
}

} // namespace
