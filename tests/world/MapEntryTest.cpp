#include "world/CMapEntry.h"

#include "maps/CMapInfoMgr.h"
#include "maps/CMapSkyMgr.h"
#include "maps/CWeatherMgr.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "tests/support/ManualClock.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace MapEntryTest
{

const char* const kMapEntrySky = R"(
function IsBackGroundFog(map)
    return map == "misty.rsw"
end
function GetCloudTypeNum(map)
    if map == "misty.rsw" then return 2 end
    return 0
end
function GetCloudInfo(map, i)
    if i == 0 then
        return 3, 500, 250, 240, 230, 20.5, 10, 0.25, 30, 40, 2.5, 100, 50, 1.5, -80, 12
    end
    return 2, 400, 1, 2, 3, 8, 4, 0.5, 10, 20, 1, 60, 30, 2, -90, 6
end
)";

class MapEntry : public ::testing::Test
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
        g_worldHooks.launchCloud = [this](const CMapSkyMgr::lcCloud& cloud) { clouds.push_back(cloud); };
        g_worldHooks.drawMapBanner = [this](const std::string& text, uint8_t alpha)
        {
            bannerTexts.push_back(text);
            bannerAlphas.push_back(alpha);
        };
        int next = 0;
        CMapEntry::SetRandomSource([next]() mutable { return next += 7919; });
    }
    void TearDown() override
    {
        CWeatherMgr::Reset();
        CMapSkyMgr::DestroyInstance();
        CMapInfoMgr::DestroyInstance();
        CMapEntry::SetRandomSource(nullptr);
        g_worldHooks = WorldHooks{};
    }

    testsupport::ManualClock clock{1000};
    std::vector<int> started;
    std::vector<uint64_t> ended;
    std::vector<CMapSkyMgr::lcCloud> clouds;
    std::vector<std::string> bannerTexts;
    std::vector<int> bannerAlphas;
};

TEST_F(MapEntry, SkyGivesTheWorldItsFogAndStartsEveryCloudInsideTheMap)
{
    ASSERT_TRUE(CMapSkyMgr::GetInstance()->LoadFromText(kMapEntrySky));
    C3dAttr attr;
    ASSERT_TRUE(attr.Create(40, 24)); // 200 x 120 world units
    CWorld world;
    world.SetAttr(&attr);

    CMapEntry::EnterSky(world, "misty.rsw");
    EXPECT_EQ(world.backgroundFog, 1);
    ASSERT_EQ(clouds.size(), 5u); // 3 of the first type, 2 of the second
    for (size_t i = 0; i < clouds.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CMapSkyMgr::lcCloud& c = clouds[i];
        const bool first = i < 3;
        EXPECT_GE(c.position.x, -100.0f);
        EXPECT_LT(c.position.x, 100.0f);
        EXPECT_GE(c.position.z, -60.0f);
        EXPECT_LT(c.position.z, 60.0f);
        EXPECT_FLOAT_EQ(c.position.y, first ? -80.0f : -90.0f);
        EXPECT_EQ(c.type.cullDistance, first ? 500 : 400);
        EXPECT_EQ(c.type.red, first ? 250 : 1);
        EXPECT_EQ(c.type.blue, first ? 230 : 3);
        EXPECT_FLOAT_EQ(c.type.sizeBase, first ? 20.5f : 8.0f);
        EXPECT_FLOAT_EQ(c.type.pulseAmount, first ? 0.25f : 0.5f);
        EXPECT_EQ(c.type.holdRange, first ? 50 : 30);
        EXPECT_FLOAT_EQ(c.type.fadeOutStep, first ? 1.5f : 2.0f);
        EXPECT_FLOAT_EQ(c.type.rangeY, first ? 12.0f : 6.0f);
        // The map shared among the clouds of the type.
        EXPECT_FLOAT_EQ(c.rangeX, first ? 50.0f : 200.0f / 3.0f);
        EXPECT_FLOAT_EQ(c.rangeZ, first ? 30.0f : 40.0f);
    }
    EXPECT_NE(clouds[0].position.x, clouds[1].position.x);

    // The next map has neither fog nor clouds; without sky data no map has.
    clouds.clear();
    CMapEntry::EnterSky(world, "clear.rsw");
    EXPECT_EQ(world.backgroundFog, 0);
    EXPECT_TRUE(clouds.empty());
    CMapSkyMgr::DestroyInstance();
    CMapEntry::EnterSky(world, "misty.rsw");
    EXPECT_EQ(world.backgroundFog, 0);
    EXPECT_TRUE(clouds.empty());
}

TEST_F(MapEntry, SkyWithoutAnAttributeMapStartsNoClouds)
{
    ASSERT_TRUE(CMapSkyMgr::GetInstance()->LoadFromText(kMapEntrySky));
    CWorld world;
    CMapEntry::EnterSky(world, "misty.rsw");
    EXPECT_EQ(world.backgroundFog, 1);
    EXPECT_TRUE(clouds.empty());
}

TEST_F(MapEntry, SnowMapsSnowWithTheOptionAndEndTheWeatherWithout)
{
    struct Case
    {
        const char* map;
        bool option;
        std::vector<int> startedAfter;
        size_t endedAfter;
    };
    // Each entry drops the effect of the map left, so entering again starts anew.
    const Case cases[] = {
        {"plain.rsw", true, {}, 0},
        {"xmas.rsw", true, {162}, 0},
        {"XMAS_FILD01.RSW", true, {162, 162}, 0},
        {"xmas.rsw", false, {162, 162}, 0}, // dropped before: nothing left to end
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.map);
        CMapEntry::EnterWeather(c.map, c.option);
        EXPECT_EQ(started, c.startedAfter);
        EXPECT_EQ(ended.size(), c.endedAfter);
    }

    // A snow started on the map ends when the option is off at the next entry's snow
    // check: the map's own weather started it after the drop.
    CWeatherMgr::AddMapWeather("xmas", "snow");
    clock.Advance(1000 * CWeatherMgr::kTickMs);
    CMapEntry::EnterWeather("xmas.rsw", false);
    EXPECT_EQ(started.size(), 3u);
    EXPECT_EQ(ended, (std::vector<uint64_t>{3}));
}

TEST_F(MapEntry, SnowIsStartedOnceWithin300TicksAndTheTintConverges)
{
    CWeatherMgr::AddMapWeather("xmas", "snow");
    // The map's weather starts the snow; the snow-map rule right after is refused.
    CMapEntry::EnterWeather("xmas.rsw", true);
    EXPECT_EQ(started, (std::vector<int>{162}));
    EXPECT_FALSE(CWeatherMgr::StartSnow());
    clock.Advance(301 * CWeatherMgr::kTickMs);
    EXPECT_TRUE(CWeatherMgr::StartSnow());
    EXPECT_EQ(started.size(), 2u);

    CWeatherMgr::SetTints({1, 1, 1}, {0.2f, 0.4f, 0.6f}, {1, 1, 1});
    CMapEntry::ClearModelTint();
    EXPECT_FALSE(CWeatherMgr::GetModelTintFlag());
    for (int frame = 0; frame < 120; ++frame)
        CMapEntry::UpdateWeather();
    EXPECT_TRUE(CWeatherMgr::GetModelTintFlag());
    EXPECT_FLOAT_EQ(CWeatherMgr::GetOutputTint().r, 0.2f);
    EXPECT_FLOAT_EQ(CWeatherMgr::GetOutputTint().g, 0.4f);
    EXPECT_FLOAT_EQ(CWeatherMgr::GetOutputTint().b, 0.6f);
}

TEST_F(MapEntry, BannerShowsTheDisplayNameForTheHoldTimeThenFades)
{
    CMapInfoMgr* info = CMapInfoMgr::CreateInstance();
    info->SetDisplayName("varnholt.rsw", "Varnholt", false);

    CMapEntry::EnterBanner("varnholt", false); // option off
    CMapEntry::DrawBanner();
    EXPECT_TRUE(bannerTexts.empty());

    CMapEntry::EnterBanner("varnholt", true);
    for (uint32_t step :
         {0u, CMapInfoMgr::kBannerHoldMs, CMapInfoMgr::kBannerFadeMs / 2, CMapInfoMgr::kBannerFadeMs / 2})
    {
        clock.Advance(step);
        CMapEntry::DrawBanner();
    }
    EXPECT_EQ(bannerTexts, (std::vector<std::string>{"Varnholt", "Varnholt", "Varnholt"}));
    EXPECT_EQ(bannerAlphas, (std::vector<int>{255, 255, 127}));
    EXPECT_FALSE(info->IsBannerShown());
}

} // namespace MapEntryTest
