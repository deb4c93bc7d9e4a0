#include "maps/CTownInfoMgr.h"

#include "tests/support/MemoryScriptSource.h"
#include "tests/support/ScriptFileLoad.h"

#include <gtest/gtest.h>

namespace
{

const char* const kTownData = R"(
TownInfo = {
    varnholt = {
        { name = "Tool Dealer", X = 134, Y = 221, TYPE = 1, icon = "shop.bmp" },
        { name = "Warp", X = 156, Y = 22, TYPE = 8, icon = "warp.bmp" },
        { name = "No icon", X = 1, Y = 1, TYPE = 2 },
        { name = "Escape", X = 1, Y = 1, TYPE = 2, icon = "..\\..\\boot.ini" },
        { name = "Inn", X = 200, Y = 150, TYPE = 3, icon = "inn.bmp" },
    },
}
)";

TEST(TownInfoMgr, AnswersTheFacilitiesOfAMapByIndex)
{
    CTownInfoMgr towns;
    ASSERT_TRUE(
        testsupport::LoadWithScript(CTownInfoMgr::kTownScript, kTownData, [&towns] { return towns.Init(); }));
    CTownInfoMgr::lcTownInfo info;

    towns.GetTownInfo(info, "Varnholt.rsw", 0);
    EXPECT_EQ(info.name, "Tool Dealer");
    EXPECT_EQ(info.x, 134);
    EXPECT_EQ(info.y, 221);
    EXPECT_EQ(info.type, 1);
    EXPECT_EQ(info.icon, CTownInfoMgr::IconFolder() + "shop.bmp");

    EXPECT_EQ(towns.GetTownInfo(info, "varnholt", 1).type, CTownInfoMgr::kWarpPoint);
    // Entries without a usable icon are left out, so the inn comes third.
    EXPECT_EQ(towns.GetTownInfo(info, "varnholt", 2).name, "Inn");
}

TEST(TownInfoMgr, AnswersAnEmptyRecordWhenThereIsNoSuchFacility)
{
    CTownInfoMgr towns;
    ASSERT_TRUE(
        testsupport::LoadWithScript(CTownInfoMgr::kTownScript, kTownData, [&towns] { return towns.Init(); }));
    CTownInfoMgr::lcTownInfo info;
    struct Case
    {
        const char* map;
        int index;
    };
    const Case cases[] = {{"varnholt", 3}, {"varnholt", -1}, {"varnholt", 1 << 30}, {"lowen", 0}, {"", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.index);
        info.icon = "stale";
        EXPECT_TRUE(towns.GetTownInfo(info, c.map, c.index).icon.empty());
    }
    EXPECT_TRUE(towns.GetTownInfo(info, nullptr, 0).icon.empty());
}

TEST(TownInfoMgr, InitFailsWhenTheTownFileIsMissing)
{
    testsupport::MemoryScriptSource files;
    EXPECT_NE(CTownInfoMgr::CreateInstance(), nullptr);
    CTownInfoMgr* towns = CTownInfoMgr::GetInstance();
    EXPECT_FALSE(towns->Init());
    CTownInfoMgr::lcTownInfo info;
    EXPECT_TRUE(towns->GetTownInfo(info, "varnholt", 0).icon.empty());

    files.AddArchiveFile(std::string("LuaFiles514\\") + CTownInfoMgr::kTownScript + ".lua", kTownData);
    EXPECT_TRUE(towns->Init());
    EXPECT_EQ(towns->GetTownInfo(info, "varnholt", 0).name, "Tool Dealer");
    CTownInfoMgr::DestroyInstance();
    EXPECT_EQ(CTownInfoMgr::GetInstance(), nullptr);
}

} // namespace
