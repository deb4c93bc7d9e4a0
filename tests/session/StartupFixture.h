#pragma once

// A data folder with the tables, data scripts and saved files of a whole session start-up.
#include "app/CClientConfig.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "maps/CMapInfoMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace startuptest
{

class StartupHost : public CSessionHost
{
public:
    std::vector<int> effectDurations;
    bool navigationRead = false;
    bool fontsPresent = true;
    int fontLoads = 0;
    bool itemInfoLoads = true;
    int itemTableLoads = 0;

    bool LoadItemInfo() override { return itemInfoLoads; }
    void LoadItemTextTables() override { ++itemTableLoads; }

    bool LoadEmbeddedFonts() override
    {
        ++fontLoads;
        return fontsPresent;
    }

    void SetEffectDuration(int effectId, int frames) override
    {
        if (frames == 999)
            effectDurations.push_back(effectId);
    }
    void ReadNavigationData(CLuaBridge& lua) override { navigationRead = lua.GetGlobalNumber("NaviMapCount") == 2; }

    // Managers by class name: the ones listed fail to be made; made and destroyed in order.
    std::vector<std::string> failingManagers;
    std::vector<std::string> managerCalls;
    int fontReleases = 0;
    bool CreateManager(const std::string& name) override
    {
        managerCalls.push_back("+" + name);
        return std::find(failingManagers.begin(), failingManagers.end(), name) == failingManagers.end();
    }
    void DestroyManager(const std::string& name) override { managerCalls.push_back("-" + name); }
    void ReleaseEmbeddedFonts() override { ++fontReleases; }
};

inline const char* const kCommon = R"(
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
AssistAddrTbl = { ["web.example"] = "http://assist.example/" }
local function none(id) return "" end
ReqJobName, ReqAccName, ReqWeaponName = none, none, none
ReqPCJobName, ReqPCJobNameMan, ReqPCJobNameWoman = none, none, none
)";

inline const char* const kOptionModule = R"(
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

inline const char* const kSettings = R"(
MaxLevelTable = { BaseLevel = 200, BaseLevel2nd = 200, BaseLevel3rd = 200, BaseLevelExtend2 = 200,
  BaseLevelUpperJob = 200, BaseLevelHomun = 250, JobLevelNovice = 10, JobLevelSuperNovice = 99,
  JobLevelBase = 50, JobLevel2nd = 70, JobLevel3rd = 70, JobLevelExtend2 = 70, JobLevelUpperJob = 70,
  BaseLevelDoram = 200, JobLevelDoram = 70, BaseLevel4th = 250, JobLevel4th = 50 }
Level99AuraTable = { Default99LvAura = 202 }
MaxLevelAuraTable = { Default150LvAura = 881, MaxLevelEffect4th = 1100, MaxLevelEffect4th_sub = 1101 }
MakeableRace = { Doram = false }
)";

inline const char* const kTransparent = R"(
local items = { { 4001, 100, 255, 2000 }, { 4002, 0, 128, 500 } }
function querytransparentiteminfo(i)
  local e = items[i]
  if e == nil then return 0, 0, 0, 0 end
  return e[1], e[2], e[3], e[4]
end
)";

inline const char* const kDamageSkin = R"(
function GetDamageSkinSize() return 2 end
function GetDamageResourceName(n) return "a", "b", "c" end
function GetDamageMillionUnit(n) return 3 end
)";

// The saved chat layout also tries what a planted file would: code, a function that
// answers every option, and the web address.
inline const char* const kSavedChat = R"(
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

        WriteText("mp3NameTable.txt", "varnholt.rsw#bgm\\08.mp3#\r\n2@tower.rsw#bgm\\60.mp3#\r\nlonely.rsw#\r\n");
        WriteText("indoorRswTable.txt", "// indoor maps#\r\nin_varnholt.rsw#\r\n");
        WriteText("ViewPointTable.txt", "varnholt.rsw#1#2#3#4#5#6#7#8#9#\r\n");
        WriteText("fogParameterTable.txt", "varnholt.rsw#10#200#0xFF808080#0.5#\r\n");
        WriteText("mapNameTable.txt", "varnholt.rsw#Varnholt#\r\n");
        WriteText("BuyingStoreItemList.txt", "501#502#\r\n");
        WriteText("mapPosTable.txt", "2@\r\n0#varnholt#100#100#200#200#\r\n1#dunmar#10#20#30#40#\r\n");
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
        CMapInfoMgr::DestroyInstance();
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

} // namespace startuptest

using startuptest::SessionStartup;
