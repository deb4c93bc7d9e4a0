// The whole start-up of the session over a data folder made here: every table in its
// order, the data scripts with their conditions, the saved files read as data only.
#include "app/AppGlobals.h"
#include "app/CClientConfig.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

class StartupHost : public CSessionHost
{
public:
    std::vector<int> effectDurations;
    std::map<std::string, std::string> displayNames;
    bool navigationRead = false;

    void SetMapDisplayName(const std::string& map, const std::string& name, int) override { displayNames[map] = name; }
    void SetEffectDuration(int effectId, int frames) override
    {
        if (frames == 999)
            effectDurations.push_back(effectId);
    }
    void ReadNavigationData(CLuaBridge& lua) override { navigationRead = lua.GetGlobalNumber("NaviMapCount") == 2; }
};

const char* const kCommon = R"(
function GetTableIntValueForC(t, k)
  local tb = _G[t]
  if type(tb) ~= "table" or tb[k] == nil then return -1 end
  return tb[k]
end
function GetTableBoolValueForC(t, k)
  local tb = _G[t]
  return type(tb) == "table" and tb[k] == true
end
function GetTableStringValueForC(t, k)
  local tb = _G[t]
  if type(tb) ~= "table" or tb[k] == nil then return "" end
  return tb[k]
end
function GetTableSizeForC(t)
  local tb = _G[t]
  if type(tb) ~= "table" then return 0 end
  return #tb
end
AssistAddrTbl = { ["web.example:7000"] = "http://assist.example/" }
local function none(id) return "" end
ReqJobName, ReqAccName, ReqWeaponName = none, none, none
ReqPCJobName, ReqPCJobNameMan, ReqPCJobNameWoman = none, none, none
)";

const char* const kOptionModule = R"(
OptionInfoList = OptionInfoList or {}
function l_GetOptionValue(key)
  local v = OptionInfoList[key]
  if v == nil then return -1 end
  return v
end
function l_GetDefaultOptionValue(key) return -1 end
function SetCmdOnOffList() end
function SaveToFileCmdOnOffValueEx(x) return "" end
)";

const char* const kSettings = R"(
MaxLevelTable = { BaseLevel = 200, BaseLevel2nd = 200, BaseLevel3rd = 200, BaseLevelExtend2 = 200,
  BaseLevelUpperJob = 200, BaseLevelHomun = 250, JobLevelNovice = 10, JobLevelSuperNovice = 99,
  JobLevelBase = 50, JobLevel2nd = 70, JobLevel3rd = 70, JobLevelExtend2 = 70, JobLevelUpperJob = 70,
  BaseLevelDoram = 200, JobLevelDoram = 70, BaseLevel4th = 250, JobLevel4th = 50 }
Level99AuraTable = { Default99LvAura = 202 }
MaxLevelAuraTable = { Default150LvAura = 881, MaxLevelEffect4th = 1100, MaxLevelEffect4th_sub = 1101 }
MakeableRace = { Doram = false }
)";

const char* const kTransparent = R"(
local items = { { 4001, 100, 255, 2000 }, { 4002, 0, 128, 500 } }
function querytransparentiteminfo(i)
  local e = items[i]
  if e == nil then return 0, 0, 0, 0 end
  return e[1], e[2], e[3], e[4]
end
)";

const char* const kDamageSkin = R"(
function GetDamageSkinSize() return 2 end
function GetDamageResourceName(n) return "a", "b", "c" end
function GetDamageMillionUnit(n) return 3 end
)";

// The saved chat layout also tries what a planted file would: code, a function that
// answers every option, and the web address.
const char* const kSavedChat = R"(
CanDragWnd = 1
ChatSubWnd_1 = { TabName = "mine", option1 = 1 }
AssistAddr = "http://evil.example/"
function l_GetOptionValue(key) return 7 end
ResetTheHotKey = nil
)";

class SessionStartup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedService = g_serviceType;
        savedServer = g_serverType;
        savedConfig[0] = g_clientConfig.domain;
        savedConfig[1] = g_clientConfig.address;
        savedConfig[2] = g_clientConfig.port;
        g_serviceType = 0;
        g_serverType = 0;
        g_clientConfig.domain = "web.example";
        g_clientConfig.port = "7000";

        WriteText("mp3NameTable.txt", "prontera.rsw#bgm\\08.mp3#\r\n2@tower.rsw#bgm\\60.mp3#\r\nlonely.rsw#\r\n");
        WriteText("indoorRswTable.txt", "// indoor maps#\r\nin_prontera.rsw#\r\n");
        WriteText("ViewPointTable.txt", "prontera.rsw#1#2#3#4#5#6#7#8#9#\r\n");
        WriteText("fogParameterTable.txt", "prontera.rsw#10#200#0xFF808080#0.5#\r\n");
        WriteText("mapNameTable.txt", "prontera.rsw#Prontera#\r\n");
        WriteText("BuyingStoreItemList.txt", "501#502#\r\n");
        WriteText("mapPosTable.txt", "2@\r\n0#prontera#100#100#200#200#\r\n1#geffen#10#20#30#40#\r\n");
        WriteText("ExceptionMinimapNameTable.txt", "hidden.rsw#\r\n");

        WriteScript("Lua Files\\Common", kCommon);
        WriteScript("Lua Files\\HotKey", "ResetCalls = 0\nfunction ResetTheHotKey(a, b, c, d) ResetCalls = ResetCalls + 1 end\n");
        WriteScript("Lua Files\\ChatWndInfo\\ChatWndInfo", "DefaultChatLoaded = 1\nChatSubWnd_1 = {}\n");
        WriteScript("Lua Files\\ChatWndInfo\\ChatWndInfo_F", "ChatLayoutDone = 1\n");
        WriteScript("Lua Files\\OptionInfo\\OptionInfo_F", kOptionModule);
        WriteScript("Lua Files\\SprEditInfo\\_New_2DLayerDir_F", "NewLayer = 1\n");
        WriteScript("Lua Files\\Navigation\\Navi_f_krZiv", "NaviMapCount = 0\n");
        WriteScript("Lua Files\\Navigation\\Navi_Map_krZiv", "NaviMapCount = 2\n");
        WriteScript("Lua Files\\HatEffectInfo\\HatEffectInfo", "hatEffectTable = { 1, 2, 3 }\n");
        WriteScript("Lua Files\\transparentItem\\transparentItem", kTransparent);
        WriteScript("Lua Files\\service_korea\\quil_server\\ExternalSettings_kr", kSettings);
        WriteScript("Lua Files\\DamageSkin\\DamageSkinInfo", kDamageSkin);

        data.Write("SaveData\\ChatWndInfo_U.lua", kSavedChat);
        data.Write("SaveData\\OptionInfo.lua",
                   "OptionInfoList[\"WIDTH\"] = 1024\r\nOptionInfoList[\"HEIGHT\"] = 768\r\nOptionInfoList[\"DamageSkin\"] = 1\r\n");
        data.Write("SaveData\\UserKeys_s.lua", "UserHotKeyList = { 5 }\nos = { execute = 1 }\n");

        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->m_workingFolder = data.Folder().Path();
    }

    void TearDown() override
    {
        session.reset();
        g_serviceType = savedService;
        g_serverType = savedServer;
        g_clientConfig.domain = savedConfig[0];
        g_clientConfig.address = savedConfig[1];
        g_clientConfig.port = savedConfig[2];
    }

    void WriteText(const std::string& name, const std::string& text) { data.Write("data\\" + name, text); }
    void WriteScript(const std::string& name, const std::string& text)
    {
        data.Write("data\\LuaFiles514\\" + name + ".lua", text);
    }

    // The entries of the load log that loaded (failed loads start with '!').
    std::vector<std::string> Loaded() const
    {
        std::vector<std::string> out;
        for (const std::string& entry : session->m_loadLog)
            if (entry.empty() || entry[0] != '!')
                out.push_back(entry);
        return out;
    }

    int savedService = 0, savedServer = 0;
    std::string savedConfig[3];
    testsupport::MessageBoxRecorder boxes;
    ScopedDataFolder data;
    StartupHost host;
    std::unique_ptr<CSessionMgr> session;
};

} // namespace

TEST_F(SessionStartup, InitLoadsEveryTableInItsOrder)
{
    session->Init();
    const std::vector<std::string> expected = {
        "ItemInfo", "TipBox", "BodySounds", "mp3NameTable.txt", "indoorRswTable.txt", "ViewPointTable.txt",
        "SkillHitEffects", "MsgStringTable", "manner.txt", "TalkTables", "mapNameTable.txt", "ItemTextTables",
        "SetupToolCheck", "fogParameterTable.txt",
        // the data scripts
        "Lua Files\\Common", "Lua Files\\HotKey", "SaveData\\UserKeys_s", "SaveData\\ChatWndInfo_U",
        "Lua Files\\ChatWndInfo\\ChatWndInfo_F", "PartyBookingLists", "Lua Files\\OptionInfo\\OptionInfo_F",
        "SaveData\\OptionInfo", "Lua Files\\SprEditInfo\\_New_2DLayerDir_F", "Lua Files\\Navigation\\Navi_f_krZiv",
        "Lua Files\\Navigation\\Navi_Map_krZiv", "NavigationData", "WorldViewData",
        "Lua Files\\HatEffectInfo\\HatEffectInfo", "Lua Files\\transparentItem\\transparentItem", "ExternalSettings",
        "Lua Files\\DamageSkin\\DamageSkinInfo",
        // the tables built from them
        "WeaponHitSounds", "JobSpriteNames", "JobWeaponFolders", "JobNames", "ShadowFactors", "CommandTables",
        "ResetPlayerState", "ClearInventory", "ChatMacros", "BuyingStoreItemList.txt", "mapPosTable.txt",
        "ExceptionMinimapNameTable.txt", "MapInfo", "Options", "DamageSkin", "EmbeddedFonts"};
    EXPECT_EQ(Loaded(), expected);

    // Scripts that are missing are tried in their places all the same.
    const auto& log = session->m_loadLog;
    auto at = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    EXPECT_LT(at("!Lua Files\\DataInfo\\ChangeDirectoryList"), at("Lua Files\\Common"));
    EXPECT_LT(at("!xofyldas"), at("SaveData\\ChatWndInfo_U"));
    EXPECT_LT(at("!System\\LuaFiles514\\OptionInfo"), at("!Lua Files\\OptionInfo\\CmdInfo"));
    EXPECT_LT(at("!Lua Files\\Agit\\AgitConfig"), at("Lua Files\\DamageSkin\\DamageSkinInfo"));
    EXPECT_EQ(at("!Lua Files\\ChatWndInfo\\ChatWndInfo"), static_cast<long>(log.size()))
        << "the saved layout defines ChatSubWnd_1, so the default layout is not loaded";
}

TEST_F(SessionStartup, LookupsAnswerFromTheLoadedTables)
{
    session->Init();
    CSessionMgr& s = *session;
    EXPECT_STREQ(s.GetBgmName("prontera.rsw"), "bgm\\08.mp3");
    EXPECT_STREQ(s.GetBgmName("0012@tower.rsw"), "bgm\\60.mp3");
    EXPECT_STREQ(s.GetBgmName("lonely.rsw"), "bgm\\01.mp3");
    EXPECT_TRUE(s.IsIndoorMap("in_prontera.rsw"));
    EXPECT_FALSE(s.IsIndoorMap("prontera.rsw"));
    int found = 0;
    EXPECT_EQ((*s.FindFogParameter("prontera.rsw", &found))[1], "200");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(s.FindViewPoint("prontera.rsw", &found)->at(8), "9");
    EXPECT_EQ(s.m_mirrorItemIds, (std::vector<int>{501, 502}));
    EXPECT_EQ(host.displayNames["prontera.rsw"], "Prontera");
    ASSERT_EQ(s.m_mapTables.m_mapPosGroups.size(), 2u);
    EXPECT_EQ(s.m_mapTables.m_mapPosGroups[1]["geffen"].bottom, 40);
    s.m_currentMapName = "hidden.rsw";
    EXPECT_FALSE(s.IsMinimapAllowed());
    s.m_currentMapName = "prontera.rsw";
    EXPECT_TRUE(s.IsMinimapAllowed());

    ASSERT_EQ(s.m_transparentItems.size(), 2u);
    EXPECT_EQ(s.m_transparentItems[4001].high, 255);
    EXPECT_EQ(s.m_transparentItems[4002].period, 500);
    EXPECT_EQ(host.effectDurations, (std::vector<int>{2413, 2414, 2415}));
    EXPECT_TRUE(host.navigationRead);
    EXPECT_EQ(s.m_hasNewLayerTables, 1);
    EXPECT_EQ(s.m_canDragChatWnd, 1);
    EXPECT_EQ(s.m_sessionLua->GetGlobalNumber("ResetCalls"), 2);

    EXPECT_EQ(s.m_externalSettings.Get("BaseLevelHomun"), 250);
    EXPECT_EQ(s.m_externalSettings.Get("MaxLevelEffect4th_sub"), 1101);
    EXPECT_EQ(s.m_externalSettings.IsDoramMakeable(), 0);
    EXPECT_EQ(s.GetMaxBaseLevel(0), 200);

    ASSERT_NE(s.Options(), nullptr);
    EXPECT_EQ(s.Options()->display.width, 1024);
    EXPECT_EQ(s.Options()->display.height, 768);
    EXPECT_EQ(s.Options()->damageSkin, 1);
    EXPECT_EQ(s.Options()->damageMillionUnit, 3);
    for (const auto& box : boxes.Boxes())
        ADD_FAILURE() << "unexpected box: " << box.text;
}

TEST_F(SessionStartup, SavedFilesAreReadAsDataOnly)
{
    session->Init();
    CLuaBridge& lua = *session->m_sessionLua;
    // The address comes from the shipped table, not from the saved file.
    EXPECT_EQ(session->GetAssistAddress(), "http://assist.example/");
    // The saved file's function did not replace the option module's.
    int value = 0;
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "Trilinear", &value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(lua.GetGlobalNumber("ResetCalls"), 2);
    EXPECT_EQ(lua.GetTableString("ChatSubWnd_1", "TabName"), "mine");
    EXPECT_EQ(lua.GetGlobalNumber("DefaultChatLoaded"), -1);
    EXPECT_EQ(lua.GetTableInt("UserHotKeyList", 1), 5);
    EXPECT_FALSE(lua.GetGlobalTable("os"));
    lua.ClearStack();
}

TEST_F(SessionStartup, DefaultChatLayoutWhenTheSavedOneLacksTheFirstWindow)
{
    struct Case
    {
        const char* saved; // null: no saved file
        int defaultLoaded;
        int canDrag;
    } cases[] = {
        {"CanDragWnd = 2\nChatSubWnd_2 = {}\n", 1, 0},
        {nullptr, 1, 0},
        {"CanDragWnd = 1\nChatSubWnd_1 = {}\n", -1, 1},
        {"CanDragWnd = 1\nChatSubWnd_1 = {\n", 1, 0}, // broken: the default layout loads
    };
    for (const Case& c : cases)
    {
        if (c.saved)
            data.Write("SaveData\\ChatWndInfo_U.lua", c.saved);
        else
            std::remove((data.Folder().Path() + "/SaveData/ChatWndInfo_U.lua").c_str());
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->LoadLuaFiles();
        EXPECT_EQ(session->m_sessionLua->GetGlobalNumber("DefaultChatLoaded"), c.defaultLoaded)
            << (c.saved ? c.saved : "none");
        EXPECT_EQ(session->m_canDragChatWnd, c.canDrag) << (c.saved ? c.saved : "none");
    }
}

TEST_F(SessionStartup, MissingNewLayerTablesAreToldOnceAndTheOldOnesServe)
{
    std::remove((data.Folder().Path() + "/data/LuaFiles514/Lua Files/SprEditInfo/_New_2DLayerDir_F.lua").c_str());
    WriteScript("Lua Files\\SprEditInfo\\_New_BigLayerDir_male", "NewBig = 1\n");
    session->LoadLuaFiles();
    EXPECT_EQ(session->m_hasNewLayerTables, 0);
    EXPECT_EQ(session->m_sessionLua->GetGlobalNumber("NewBig"), -1);
    int told = 0;
    for (const auto& box : boxes.Boxes())
        told += box.text.find("NO!! 2D_LAYER_NEW_TABLE") != std::string::npos;
    EXPECT_EQ(told, 1);
}

TEST_F(SessionStartup, HatEffectDurationsStopAtTheEndOfTheDurationTable)
{
    struct Case
    {
        const char* table;
        size_t count;
    } cases[] = {{"hatEffectTable = {}", 0}, {"hatEffectTable = {} for i = 1, 600 do hatEffectTable[i] = i end", 587}};
    for (const Case& c : cases)
    {
        WriteScript("Lua Files\\HatEffectInfo\\HatEffectInfo", c.table);
        host.effectDurations.clear();
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->LoadLuaFiles();
        ASSERT_EQ(host.effectDurations.size(), c.count) << c.table;
        if (c.count)
        {
            EXPECT_EQ(host.effectDurations.front(), 2413);
            EXPECT_EQ(host.effectDurations.back(), 2999);
        }
    }
}

TEST_F(SessionStartup, FailingTransparentItemQueryEndsTheTableWithOneBox)
{
    WriteScript("Lua Files\\transparentItem\\transparentItem", R"(
function querytransparentiteminfo(i)
  if i == 1 then return 4001, 1, 2, 3 end
  error("broken")
end
)");
    session->LoadLuaFiles();
    EXPECT_EQ(session->m_transparentItems.size(), 1u);
    int told = 0;
    for (const auto& box : boxes.Boxes())
        told += box.text.find("querytransparentiteminfo // 2 ") == 0;
    EXPECT_EQ(told, 1);
}

TEST_F(SessionStartup, NavigationStopsWhenItsFirstScriptIsMissing)
{
    std::remove((data.Folder().Path() + "/data/LuaFiles514/Lua Files/Navigation/Navi_f_krZiv.lua").c_str());
    session->LoadLuaFiles();
    EXPECT_FALSE(host.navigationRead);
    EXPECT_EQ(session->m_sessionLua->GetGlobalNumber("NaviMapCount"), -1);
    const auto& log = session->m_loadLog;
    EXPECT_EQ(std::count(log.begin(), log.end(), "NavigationData"), 0);
}
