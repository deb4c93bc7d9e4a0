// The whole start-up of the session over a data folder made here: every table in its
// order, the data scripts with their conditions, the saved files read as data only.
#include "StartupFixture.h"
#include "session/CSessionOptions.h"

#include <algorithm>
#include <cstdio>

#include "tests/support/ScopedTempFolder.h"

TEST_F(SessionStartup, InitLoadsEveryTableInItsOrder)
{
    session->Init();
    const std::vector<std::string> expected = {
        // the managers of the data the session reads
        "CItemInfoMgr", "CUserHotkeyMgr", "CBarterMarketItemMgr", "CExpandedBarterMarketItemMgr",
        "CPetEvolutionMgr", "CAchievementMgr", "CPrivateAirplaneMgr", "CCheckAttendanceMgr", "CMapInfoMgr",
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
    EXPECT_STREQ(s.GetBgmName("varnholt.rsw"), "bgm\\08.mp3");
    EXPECT_STREQ(s.GetBgmName("0012@tower.rsw"), "bgm\\60.mp3");
    EXPECT_STREQ(s.GetBgmName("lonely.rsw"), "bgm\\01.mp3");
    EXPECT_TRUE(s.IsIndoorMap("in_varnholt.rsw"));
    EXPECT_FALSE(s.IsIndoorMap("varnholt.rsw"));
    EXPECT_EQ(s.GetSkillHitEffectA(724), 1053);
    EXPECT_EQ(s.GetSkillHitEffectB(0), 0);
    int found = 0;
    EXPECT_EQ((*s.FindFogParameter("varnholt.rsw", &found))[1], "200");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(s.FindViewPoint("varnholt.rsw", &found)->at(8), "9");
    EXPECT_EQ(s.m_mirrorItemIds, (std::vector<int>{501, 502}));
    ASSERT_NE(CMapInfoMgr::GetInstance(), nullptr);
    EXPECT_STREQ(CMapInfoMgr::GetInstance()->GetDisplayName("varnholt.rsw"), "Varnholt");
    EXPECT_STREQ(s.GetMapDisplayName("varnholt.rsw"), "Varnholt");
    ASSERT_EQ(s.m_mapTables.m_mapPosGroups.size(), 2u);
    EXPECT_EQ(s.m_mapTables.m_mapPosGroups[1]["dunmar"].bottom, 40);
    s.m_currentMapName = "hidden.rsw";
    EXPECT_FALSE(s.IsMinimapAllowed());
    s.m_currentMapName = "varnholt.rsw";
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

TEST_F(SessionStartup, EmbeddedFontsBelongToServiceZeroAndAMissingOneEndsTheStartUp)
{
    host.fontsPresent = false;
    EXPECT_FALSE(session->Init());
    EXPECT_EQ(host.fontLoads, 1);

    g_serviceType = 1;
    session = std::make_unique<CSessionMgr>();
    session->SetHost(&host);
    EXPECT_TRUE(session->Init());
    EXPECT_EQ(host.fontLoads, 1);
    EXPECT_EQ(std::count(session->m_loadLog.begin(), session->m_loadLog.end(), "EmbeddedFonts"), 0);
}

TEST_F(SessionStartup, AFailedItemInformationIsReportedAndTheItemTablesStillLoad)
{
    host.itemInfoLoads = false;
    EXPECT_TRUE(session->Init());
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes())
        if (box.title == "Error")
            texts.push_back(box.text);
    EXPECT_EQ(texts, std::vector<std::string>{"ItemInfo file Init"});
    EXPECT_EQ(host.itemTableLoads, 1);
    // Switching the language reads the item tables again.
    session->ReloadLanguageTables();
    EXPECT_EQ(host.itemTableLoads, 2);
}

TEST_F(SessionStartup, DataFolderIsMadeAndLanguageTablesReload)
{
    ScopedTempFolder program;
    session->m_workingFolder = program.Path();
    session->LoadLuaFiles();
    EXPECT_TRUE(program.Exists("data"));

    WriteText("mapNameTable.txt", "varnholt.rsw#Varnholt City#\r\n");
    session->ReloadLanguageTables();
    EXPECT_STREQ(session->GetMapDisplayName("varnholt.rsw"), "Varnholt City");
}

TEST_F(SessionStartup, ManagersThatCannotBeMadeAreReportedAndTheStartUpGoesOn)
{
    host.failingManagers = {"CItemInfoMgr", "CBarterMarketItemMgr", "CAchievementMgr", "CCheckAttendanceMgr"};
    EXPECT_TRUE(session->Init());
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes())
        if (box.title == "Error")
            texts.push_back(box.text);
    // The item information and attendance managers are made without looking at the result.
    EXPECT_EQ(texts, (std::vector<std::string>{"InstanceCBarterMarketItemMgr::CreateInstance()",
                                               "CAchievementMgr file init"}));
    EXPECT_NE(CMapInfoMgr::GetInstance(), nullptr);

    host.managerCalls.clear();
    ASSERT_NE(session->m_sessionLua, nullptr);
    session->Shutdown();
    EXPECT_EQ(session->m_sessionLua, nullptr);
    EXPECT_EQ(host.fontReleases, 1);
    EXPECT_EQ(host.managerCalls,
              (std::vector<std::string>{"-CUserHotkeyMgr", "-CBarterMarketItemMgr", "-CExpandedBarterMarketItemMgr",
                                        "-CItemInfoMgr", "-CPetEvolutionMgr", "-CAchievementMgr",
                                        "-CPrivateAirplaneMgr", "-CCheckAttendanceMgr", "-CTipBoxHolder"}));
    EXPECT_TRUE(session->m_transparentItems.empty());
}
