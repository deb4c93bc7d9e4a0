#include "maps/CMapSkyMgr.h"

#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScriptFileLoad.h"

#include <gtest/gtest.h>

namespace
{

const char* const kSkyData = R"(
function IsBackGroundFog(map)
    return map == "fogmap.rsw"
end
function GetCloudTypeNum(map)
    if map == "cloudy.rsw" then return 2 end
    if map == "stormy.rsw" then return 1 end
    return 0
end
function GetCloudInfo(map, i)
    if map == "stormy.rsw" then
        return 100000000, 10, 300, -5, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
    end
    if i == 0 then
        return 3, 500, 250, 240, 230, 20.5, 10, 0.25, 30, 40, 2.5, 100, 50, 1.5, -80, 12
    end
    return 1, 400, 1, 2, 3, 8, 4, 0.5, 10, 20, 1, 60, 30, 2, -90, 6
end
)";

TEST(MapSkyMgr, ReadsFogAndCloudTypesOfTheMapEntered)
{
    CMapSkyMgr sky;
    ASSERT_TRUE(testsupport::LoadWithScript(CMapSkyMgr::kSkyScript, kSkyData, [&sky] { return sky.Load(); }));

    sky.LoadMap("fogmap.rsw");
    EXPECT_TRUE(sky.IsBackGroundFog());
    EXPECT_TRUE(sky.GetCloudTypes().empty());

    sky.LoadMap("cloudy.rsw");
    EXPECT_FALSE(sky.IsBackGroundFog());
    ASSERT_EQ(sky.GetCloudTypes().size(), 2u);
    const CMapSkyMgr::lcCloudType& t = sky.GetCloudTypes()[0];
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.cullDistance, 500);
    EXPECT_EQ(t.red, 250);
    EXPECT_EQ(t.green, 240);
    EXPECT_EQ(t.blue, 230);
    EXPECT_FLOAT_EQ(t.sizeBase, 20.5f);
    EXPECT_FLOAT_EQ(t.sizeRange, 10.0f);
    EXPECT_FLOAT_EQ(t.pulseAmount, 0.25f);
    EXPECT_EQ(t.fadeInBase, 30);
    EXPECT_EQ(t.fadeInRange, 40);
    EXPECT_FLOAT_EQ(t.fadeInStep, 2.5f);
    EXPECT_EQ(t.holdBase, 100);
    EXPECT_EQ(t.holdRange, 50);
    EXPECT_FLOAT_EQ(t.fadeOutStep, 1.5f);
    EXPECT_FLOAT_EQ(t.height, -80.0f);
    EXPECT_FLOAT_EQ(t.rangeY, 12.0f);
}

TEST(MapSkyMgr, MakesEachTypesCloudsWithinTheMap)
{
    CMapSkyMgr sky;
    ASSERT_TRUE(testsupport::LoadWithScript(CMapSkyMgr::kSkyScript, kSkyData, [&sky] { return sky.Load(); }));
    sky.LoadMap("cloudy.rsw");
    int next = 0;
    const auto clouds = sky.MakeClouds(400.0f, 200.0f, [&] { return next += 137; });
    ASSERT_EQ(clouds.size(), 4u); // 3 of the first type, 1 of the second
    for (const auto& cloud : clouds)
    {
        EXPECT_GE(cloud.position.x, -200.0f);
        EXPECT_LT(cloud.position.x, 200.0f);
        EXPECT_GE(cloud.position.z, -100.0f);
        EXPECT_LT(cloud.position.z, 100.0f);
    }
    EXPECT_FLOAT_EQ(clouds[0].position.y, -80.0f);
    EXPECT_FLOAT_EQ(clouds[0].rangeX, 100.0f); // 400 / (3 + 1)
    EXPECT_FLOAT_EQ(clouds[0].rangeZ, 50.0f);
    EXPECT_EQ(clouds[0].type.cullDistance, 500);
    EXPECT_FLOAT_EQ(clouds[3].rangeX, 200.0f); // 400 / (1 + 1)
    EXPECT_EQ(clouds[3].type.red, 1);
}

TEST(MapSkyMgr, BoundsWhatTheSkyDataAsksFor)
{
    CMapSkyMgr sky;
    ASSERT_TRUE(testsupport::LoadWithScript(CMapSkyMgr::kSkyScript, kSkyData, [&sky] { return sky.Load(); }));
    sky.LoadMap("stormy.rsw");
    ASSERT_EQ(sky.GetCloudTypes().size(), 1u);
    EXPECT_EQ(sky.GetCloudTypes()[0].count, CMapSkyMgr::kMaxCloudsPerType);
    EXPECT_EQ(sky.GetCloudTypes()[0].red, 255);
    EXPECT_EQ(sky.GetCloudTypes()[0].green, 0);
}

TEST(MapSkyMgr, WithoutSkyDataMapsHaveNoFogAndNoClouds)
{
    testsupport::MemoryScriptSource files;
    testsupport::MessageBoxRecorder boxes;
    CMapSkyMgr sky;
    EXPECT_FALSE(sky.Load());
    sky.LoadMap("fogmap.rsw");
    EXPECT_FALSE(sky.IsBackGroundFog());
    EXPECT_TRUE(sky.MakeClouds(100.0f, 100.0f, [] { return 1; }).empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(MapSkyMgr, LoadsTheSkyScriptFromTheDataFiles)
{
    testsupport::MemoryScriptSource files;
    files.AddArchiveFile(std::string("LuaFiles514\\") + CMapSkyMgr::kSkyScript + ".lua", kSkyData);
    CMapSkyMgr* sky = CMapSkyMgr::GetInstance();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(CMapSkyMgr::GetInstance(), sky);
    ASSERT_TRUE(sky->Load());
    sky->LoadMap("fogmap.rsw");
    EXPECT_TRUE(sky->IsBackGroundFog());
    CMapSkyMgr::DestroyInstance();
}

} // namespace
