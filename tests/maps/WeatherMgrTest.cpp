#include "maps/CWeatherMgr.h"

#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

class WeatherMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CWeatherMgr::Reset();
        CWeatherMgr::SetEffectHooks(
            [this](int effectId)
            {
                started.push_back(effectId);
                return static_cast<uint64_t>(started.size());
            },
            [this](uint64_t handle) { ended.push_back(handle); });
    }
    void TearDown() override { CWeatherMgr::Reset(); }

    testsupport::ManualClock clock{1000};
    std::vector<int> started;
    std::vector<uint64_t> ended;
};

TEST_F(WeatherMgr, TintFadesTowardTargetAndLightsWithTheBase)
{
    CWeatherMgr::SetTints({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.5f, 0.25f, 1.0f});
    CWeatherMgr::SetTargetTint({0.0f, 0.5f, 1.0f});

    CWeatherMgr::Update();
    EXPECT_FLOAT_EQ(CWeatherMgr::GetCurrentTint().r, 0.9f);
    EXPECT_FLOAT_EQ(CWeatherMgr::GetCurrentTint().g, 0.95f);
    EXPECT_FLOAT_EQ(CWeatherMgr::GetOutputTint().r, 0.9f * 0.5f);
    EXPECT_FLOAT_EQ(CWeatherMgr::GetOutputTint().g, 0.95f * 0.25f);

    float lastGap = 1.0f;
    for (int frame = 0; frame < 200; ++frame)
    {
        CWeatherMgr::Update();
        const float gap = std::fabs(CWeatherMgr::GetCurrentTint().r - 0.0f);
        EXPECT_LE(gap, lastGap);
        lastGap = gap;
    }
    EXPECT_EQ(CWeatherMgr::GetCurrentTint().r, 0.0f);
    EXPECT_EQ(CWeatherMgr::GetCurrentTint().g, 0.5f);
    EXPECT_EQ(CWeatherMgr::GetOutputTint().g, 0.125f);
}

TEST_F(WeatherMgr, ModelTintFlagRisesWhileTheTintMovesAndClearsAtMapEntry)
{
    CWeatherMgr::SetTints({1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    CWeatherMgr::ClearModelTintFlag();
    CWeatherMgr::Update();
    EXPECT_FALSE(CWeatherMgr::GetModelTintFlag()); // nothing moved

    CWeatherMgr::SetTargetTint({0.5f, 1, 1});
    CWeatherMgr::Update();
    EXPECT_TRUE(CWeatherMgr::GetModelTintFlag());
    CWeatherMgr::OnMapEnter("plain.rsw");
    EXPECT_FALSE(CWeatherMgr::GetModelTintFlag());

    // Also with the weather switched off: the flag belongs to the tint, not the weather.
    CWeatherMgr::Update();
    ASSERT_TRUE(CWeatherMgr::GetModelTintFlag());
    CWeatherMgr::SetWeatherEnabled(false);
    CWeatherMgr::OnMapEnter("plain.rsw");
    EXPECT_FALSE(CWeatherMgr::GetModelTintFlag());
}

TEST_F(WeatherMgr, SnowIsRefusedWithin300TicksOfTheRunningEffect)
{
    ASSERT_TRUE(CWeatherMgr::StartSnow());
    EXPECT_EQ(started, (std::vector<int>{162}));
    EXPECT_EQ(CWeatherMgr::GetCurrentWeather(), 162);

    clock.Advance(300 * CWeatherMgr::kTickMs);
    EXPECT_FALSE(CWeatherMgr::StartSnow());
    clock.Advance(CWeatherMgr::kTickMs - 1);
    EXPECT_FALSE(CWeatherMgr::StartSnow()); // still 300 whole ticks
    clock.Advance(1);
    EXPECT_TRUE(CWeatherMgr::StartSnow());
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(WeatherMgr, EndingTheEffectLetsSnowStartAgain)
{
    ASSERT_TRUE(CWeatherMgr::StartSnow());
    CWeatherMgr::EndWeatherEffect();
    EXPECT_EQ(ended, (std::vector<uint64_t>{1}));
    EXPECT_EQ(CWeatherMgr::GetRunningEffect(), 0u);
    EXPECT_TRUE(CWeatherMgr::StartSnow());

    CWeatherMgr::DropRunningEffect();
    CWeatherMgr::EndWeatherEffect(); // nothing left to end
    EXPECT_EQ(ended.size(), 1u);

    CWeatherMgr::ClearWeather();
    EXPECT_EQ(CWeatherMgr::GetCurrentWeather(), 0);
}

TEST_F(WeatherMgr, MapEntryStartsOnlyKnownWeatherWhenEnabled)
{
    CWeatherMgr::AddMapWeather("xmas", "snow");
    CWeatherMgr::AddMapWeather("varnholt", "rain");

    struct Case
    {
        const char* map;
        bool enabled;
        size_t startedAfter;
    };
    const Case cases[] = {
        {"varnholt.rsw", true, 0}, // a weather without an effect of its own
        {"lowen.rsw", true, 0},    // no weather at all
        {"XMAS.RSW", false, 0},    // the option is off
        {"XMAS.RSW", true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.map);
        CWeatherMgr::SetWeatherEnabled(c.enabled);
        CWeatherMgr::OnMapEnter(c.map);
        EXPECT_EQ(started.size(), c.startedAfter);
    }
    EXPECT_EQ(CWeatherMgr::FindMapWeather("Xmas.gat"), "snow");
}

TEST_F(WeatherMgr, StartsNothingWithoutAWayToStartEffects)
{
    CWeatherMgr::SetEffectHooks(nullptr, nullptr);
    EXPECT_FALSE(CWeatherMgr::StartSnow());
    EXPECT_EQ(CWeatherMgr::GetRunningEffect(), 0u);
}

TEST_F(WeatherMgr, ShadingOffIsKept)
{
    EXPECT_FALSE(CWeatherMgr::IsShadingOff());
    CWeatherMgr::SetShadingOff(true);
    EXPECT_TRUE(CWeatherMgr::IsShadingOff());
}

} // namespace
