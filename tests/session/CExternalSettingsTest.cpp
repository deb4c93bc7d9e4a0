#include "session/CExternalSettings.h"

#include "foundation/lua/CLuaBridge.h"
#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const char* const kQueries = R"(
function GetTableIntValueForC(t, k)
  local tb = _G[t]
  if type(tb) ~= "table" or tb[k] == nil then return -1 end
  return tb[k]
end
function GetTableBoolValueForC(t, k) return type(_G[t]) == "table" and _G[t][k] == true end
function GetTableStringValueForC(t, k)
  local tb = _G[t]
  if type(tb) ~= "table" or tb[k] == nil then return "" end
  return tb[k]
end
)";

int CountValueBoxes(const testsupport::MessageBoxRecorder& boxes)
{
    int n = 0;
    for (const auto& box : boxes.Boxes())
        n += box.text.find("Error ExternSettings Value") != std::string::npos;
    return n;
}

} // namespace

TEST(CExternalSettings, FileByServiceServerAndEdition)
{
    struct Case
    {
        int service, server;
        const char* edition;
        const char* file;
    } cases[] = {
        {0, 1, "", "Lua Files\\service_korea\\quil_server\\ExternalSettings_kr_ziv"},
        {0, 1, "xQmZivrakx", "Lua Files\\service_korea\\ExternalSettings_kr_ziv_qm"},
        {0, 2, "Dev", "Lua Files\\service_korea\\quil_server\\ExternalSettings_kr_indoor"},
        {0, 0, "MyDevBuild", "Lua Files\\service_korea\\quil_server\\ExternalSettings_kr_qm"},
        {0, 3, "Dev", "Lua Files\\service_korea\\quil_server\\ExternalSettings_kr"},
        {1, 1, "", "Lua Files\\service_usa\\ExternalSettings_usa_ziv"},
        {5, 13, "", "Lua Files\\service_thailand\\ExternalSettings_th_stage"},
        {6, 13, "", "Lua Files\\service_indonesia\\ExternalSettings_id"},
        {7, 0, "", "Lua Files\\service_philippine\\ExternalSettings_ph"},
        {20, 1, "", "Lua Files\\service_eu\\ExternalSettings_eu_ziv"},
        {9, 1, "", ""},
        {13, 0, "", ""},
        {21, 0, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExternalSettings::ChooseFile(c.service, c.server, c.edition), c.file)
            << c.service << "/" << c.server << " " << c.edition;
}

TEST(CExternalSettings, ReadsEveryValueAndBoxesOncePerFailedCheck)
{
    testsupport::MemoryScriptSource scripts;
    scripts.AddArchiveFile("LuaFiles514\\Lua Files\\service_usa\\ExternalSettings_usa.lua", R"(
MaxLevelTable = { BaseLevel = 175, BaseLevel3rd = 175, BaseLevelExtend2 = 175, BaseLevelUpperJob = 175,
  BaseLevelHomun = 175, JobLevelNovice = 10, JobLevelSuperNovice = 99, JobLevelBase = 50, JobLevel2nd = 70,
  JobLevel3rd = 60, JobLevelExtend2 = 70, JobLevelUpperJob = 50, JobLevelDoram = 60, BaseLevel4th = 200,
  JobLevel4th = 50 }
Level99AuraTable = { Boss99LvAura_sub = 77 }
MaxLevelAuraTable = { UpperJobMaxLvAura_sub = 88, MaxLevelEffect4th = 5 }
MakeableRace = { Doram = true }
)");
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.RunBuffer(kQueries, static_cast<int>(std::string(kQueries).size())));
    CExternalSettings settings;
    settings.Load(lua, 1, 0, "");
    EXPECT_EQ(settings.Get("BaseLevel"), 175);
    EXPECT_EQ(settings.Get("JobLevel4th"), 50);
    EXPECT_EQ(settings.Get("Boss99LvAura_sub"), 77);
    EXPECT_EQ(settings.Get("UpperJobMaxLvAura_sub"), 88);
    EXPECT_EQ(settings.IsDoramMakeable(), 1);
    // "BaseLevel2nd" and "BaseLevelDoram" are missing but never checked; only the 4th
    // effect pair raises its box.
    EXPECT_EQ(settings.Get("BaseLevel2nd"), -1);
    EXPECT_EQ(settings.Get("MaxLevelEffect4th_sub"), -1);
    EXPECT_EQ(CountValueBoxes(boxes), 1);
}

TEST(CExternalSettings, WithoutAFileEveryQueryStillRunsAndEveryCheckBoxes)
{
    testsupport::MemoryScriptSource scripts;
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.RunBuffer(kQueries, static_cast<int>(std::string(kQueries).size())));
    CExternalSettings settings;
    settings.Load(lua, 9, 0, "");
    for (const auto& query : scripts.queries)
        EXPECT_EQ(query.name.find("ExternalSettings"), std::string::npos) << query.name;
    EXPECT_EQ(settings.Get("JobLevelDoram"), -1);
    EXPECT_EQ(settings.IsDoramMakeable(), 0);
    EXPECT_EQ(CountValueBoxes(boxes), 4);
}

TEST(CExternalSettings, NoQueryFunctionsLeaveTheStartValues)
{
    testsupport::MemoryScriptSource scripts;
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    lua.Open();
    CExternalSettings settings;
    settings.Load(lua, 9, 0, "");
    EXPECT_EQ(settings.Get("BaseLevel4th"), 0);
    EXPECT_EQ(settings.IsDoramMakeable(), 1);
    EXPECT_EQ(CountValueBoxes(boxes), 0);
}

TEST(CExternalSettings, AssistAddressFromTheGlobalOrTheServerKey)
{
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    lua.Open();
    ASSERT_TRUE(lua.RunBuffer(kQueries, static_cast<int>(std::string(kQueries).size())));
    // A server named by its domain is keyed by the domain alone; one named by its address
    // by the address and the port.
    const std::string table = R"(AssistAddrTbl = { ["10.0.0.1:6900"] = "http://a/", ["game.example"] = "http://b/",
                                                   ["game.example:6900"] = "http://wrong/" })";
    ASSERT_TRUE(lua.RunBuffer(table.c_str(), static_cast<int>(table.size())));
    EXPECT_EQ(CExternalSettings::GetAssistAddress(lua, "", "10.0.0.1", "6900"), "http://a/");
    EXPECT_EQ(CExternalSettings::GetAssistAddress(lua, "game.example", "10.0.0.1", "6900"), "http://b/");
    EXPECT_EQ(CExternalSettings::GetAssistAddress(lua, "", "10.0.0.2", "6900"), "");
    const std::string global = "AssistAddr = 'http://c/'";
    ASSERT_TRUE(lua.RunBuffer(global.c_str(), static_cast<int>(global.size())));
    EXPECT_EQ(CExternalSettings::GetAssistAddress(lua, "", "10.0.0.2", "6900"), "http://c/");
}
