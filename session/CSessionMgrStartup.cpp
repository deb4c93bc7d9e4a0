// The start-up of the session: the fixed order of the table loaders, the Lua data files
// with their conditions, the service settings and the option file.
#include "app/CClientConfig.h"
#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "maps/CMapInfoMgr.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/text/Random.h"
#include "session/COptionGlobals.h"
#include "session/CSavedLuaData.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "session/LuaFunctionCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern CClientConfig g_clientConfig;

namespace
{

// Hat effects run with the ids from 2413 on; the duration table ends at id 2999.
constexpr int kFirstHatEffect = 2413;
constexpr int kLastEffectId = 2999;
constexpr int kHatEffectFrames = 999;
constexpr int kMaxTransparentItems = 999;

// The map information manager; made here when the managers are not up yet.
CMapInfoMgr& MapInfo()
{
    CMapInfoMgr* mgr = CMapInfoMgr::GetInstance();
    return mgr ? *mgr : *CMapInfoMgr::CreateInstance();
}

// The data managers the session makes, in order; a failure text is shown in a box when
// the manager cannot be made (none: the result is not looked at).
struct SessionManager
{
    const char* className;
    const char* failureText;
};
constexpr SessionManager kSessionManagers[] = {
    {"CItemInfoMgr", nullptr},
    {"CUserHotkeyMgr", "CUserHotkeyMgr::CreateInstance()"},
    {"CBarterMarketItemMgr", "InstanceCBarterMarketItemMgr::CreateInstance()"},
    {"CExpandedBarterMarketItemMgr", "InstanceCBarterMarketItem2Mgr::CreateInstance()"},
    {"CPetEvolutionMgr", "CPetEvolutionMgr file Init"},
    {"CAchievementMgr", "CAchievementMgr file init"},
    {"CPrivateAirplaneMgr", nullptr},
    {"CCheckAttendanceMgr", nullptr},
};
// The teardown's two groups: these go first, before the Lua instance closes.
constexpr const char* kFirstReleased[] = {"CUserHotkeyMgr", "CBarterMarketItemMgr", "CExpandedBarterMarketItemMgr"};
constexpr const char* kLastReleased[] = {"CItemInfoMgr", "CPetEvolutionMgr", "CAchievementMgr",
                                         "CPrivateAirplaneMgr", "CCheckAttendanceMgr", "CTipBoxHolder"};

// What each file the client or the player writes may set in the session state.
const CSavedLuaData& SavedHotKeys()
{
    static const CSavedLuaData data({"UserHotKey*", "UserKey*"});
    return data;
}
const CSavedLuaData& SavedChatLayout()
{
    static const CSavedLuaData data({"CanDragWnd", "ChatSubWnd_*"});
    return data;
}
const CSavedLuaData& SavedOptions()
{
    static const CSavedLuaData data({"OptionInfoList", "DefaultOptionInfoList", "CmdOnOff*"});
    return data;
}

} // namespace

// ---- Init --------------------------------------------------------------------------------

void CSessionMgr::CreateManagers()
{
    for (const SessionManager& m : kSessionManagers)
    {
        LogLoad(m.className);
        if (!m_host->CreateManager(m.className) && m.failureText)
            ShowCodePageMessageBox(m.failureText, "Error");
    }
    LogLoad("CMapInfoMgr");
    MapInfo();
}

void CSessionMgr::Shutdown()
{
    for (const char* name : kFirstReleased)
        m_host->DestroyManager(name);
    m_options.reset();
    if (m_sessionLua)
    {
        m_sessionLua->Close();
        delete m_sessionLua;
        m_sessionLua = nullptr;
    }
    if (g_serviceType == 0)
        m_host->ReleaseEmbeddedFonts();
    for (const char* name : kLastReleased)
        m_host->DestroyManager(name);
    m_transparentItems.clear();
}

bool CSessionMgr::Init()
{
    m_loadLog.clear();
    // Made here rather than when the object is built: that is before the program runs,
    // when no host can make anything yet.
    CreateManagers();
    LogLoad("ItemInfo");
    if (!m_host->LoadItemInfo())
        ShowCodePageMessageBox("ItemInfo file Init", "Error");
    LogLoad("TipBox");
    if (!m_host->LoadTipBox())
        ShowCodePageMessageBox("TipBox file Init", "Error");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The tip box picks its tips with the platform's generator.
    platform::Random::Seed(static_cast<uint32_t>(std::time(nullptr)));
    RerollRandomValues();
    LoadTables();
    LogLoad("MapInfo");
    MapInfo().Load();
    LoadOptions();
    LoadDamageSkinInfo();
    if (g_serviceType != 0)
        return true;
    LogLoad("EmbeddedFonts");
    return m_host->LoadEmbeddedFonts();
}

// ---- Start-up text tables ------------------------------------------------------------------

bool CSessionMgr::LoadTables()
{
    LogLoad("BodySounds");
    m_hitSounds.BuildBodySoundTable();
    LogLoad("mp3NameTable.txt");
    m_mapTables.LoadMp3NameTable();
    LogLoad("indoorRswTable.txt");
    m_mapTables.LoadIndoorMapTable();
    LogLoad("ViewPointTable.txt");
    m_mapTables.LoadViewPointTable();
    LogLoad("SkillHitEffects");
    BuildSkillHitEffectTables();

    LogLoad("MsgStringTable");
    LoadMsgStringTable();
    LogLoad("manner.txt");
    g_textFilter.LoadWords("manner.txt");
    LogLoad("TalkTables");
    LoadTalkTables();

    LogLoad("mapNameTable.txt");
    m_mapTables.ForEachMapDisplayName(
        [](const std::string& map, const std::string& name) { MapInfo().SetDisplayName(map, name, false); });
    LogLoad("ItemTextTables");
    m_host->LoadItemTextTables();
    // The setup tool and the client are told apart by their windows on the original
    // platform; nothing here can see another program's windows, so the step is empty.
    LogLoad("SetupToolCheck");

    LogLoad("fogParameterTable.txt");
    m_mapTables.LoadFogTable();
    LoadLuaFiles();

    LogLoad("WeaponHitSounds");
    m_hitSounds.LoadWeaponHitWaveNames(m_sessionLua);
    LogLoad("JobSpriteNames");
    if (m_sessionLua)
        m_jobLooks.BuildJobSpriteNames(*m_sessionLua);
    LogLoad("JobWeaponFolders");
    m_jobLooks.BuildJobWeaponFolders();
    LogLoad("JobNames");
    if (m_sessionLua)
        m_jobLooks.BuildJobNames(*m_sessionLua);
    m_sexLetters = {"F", "M"};
    m_playerSkills.useLevels.assign(CPlayerSkillBundle::kMaxSkillId + 1, 0);
    m_guildSkillUseLevels.assign(20, 0);
    m_mercSkillUseLevels.assign(258, 0);
    m_homunSkillUseLevels.assign(61, 0);
    LogLoad("ShadowFactors");
    m_hitSounds.LoadShadowFactors(m_sessionLua);

    LogLoad("CommandTables");
    m_chatCommands.BuildCommandTables(g_serverType, g_serviceType);
    LogLoad("ResetPlayerState");
    ResetPlayerState();
    ClearTradeAndSocialLists();
    LogLoad("ClearInventory");
    ClearInventoryAndEquipment();
    LogLoad("ChatMacros");
    LoadChatMacros();

    LogLoad("BuyingStoreItemList.txt");
    m_mapTables.LoadMirrorItemIds(m_mirrorItemIds);

    m_mapTables.m_worldMapRectsScaled = 0;
    m_mapTables.m_mapPosGroupCount = -1;
    LogLoad("mapPosTable.txt");
    m_mapTables.LoadMapPosTable();
    LogLoad("ExceptionMinimapNameTable.txt");
    return m_mapTables.LoadExceptionMinimapTable();
}

void CSessionMgr::ReloadLanguageTables()
{
    LoadMsgStringTable();
    g_textFilter.LoadWords("manner.txt");
    LoadTalkTables();
    m_mapTables.ForEachMapDisplayName(
        [](const std::string& map, const std::string& name) { MapInfo().SetDisplayName(map, name, false); });
    m_host->LoadItemTextTables();
}

bool CSessionMgr::IsMinimapAllowed() const
{
    return m_mapTables.IsMinimapAllowed(CMapTextTables::NormalizeMapName(m_currentMapName.c_str()).c_str());
}

// ---- Lua data files --------------------------------------------------------------------------

bool CSessionMgr::LoadDataScript(const char* name)
{
    const bool loaded = m_sessionLua && m_sessionLua->LoadScript(name, true, false);
    LogLoad(loaded ? std::string(name) : "!" + std::string(name));
    return loaded;
}

bool CSessionMgr::LoadSavedScript(const char* name)
{
    const CSavedLuaData* data = nullptr;
    const std::string text = name;
    if (text == "SaveData\\UserKeys_s")
        data = &SavedHotKeys();
    else if (text == "SaveData\\ChatWndInfo_U")
        data = &SavedChatLayout();
    else
        data = &SavedOptions();
    const bool loaded = m_sessionLua && data->Load(*m_sessionLua, name);
    LogLoad(loaded ? text : "!" + text);
    // A file there that is no file of ours (another program's file behind a link, a
    // damaged save) is never replaced by the next save.
    platform::PathOptions where;
    where.base = m_workingFolder;
    const std::string host = platform::Path::ToHost(text + ".lua", where);
    if (loaded)
        m_unloadedSaveFiles.erase(host);
    else if (m_sessionLua && !host.empty() && platform::FileSystem::Exists(text + ".lua", where))
        m_unloadedSaveFiles.emplace(host, false);
    return loaded;
}

std::string CSessionMgr::SaveFileTarget(const std::string& hostPath)
{
    const auto it = m_unloadedSaveFiles.find(hostPath);
    if (it == m_unloadedSaveFiles.end())
        return hostPath;
    const std::string beside = hostPath + ".new";
    if (!it->second)
    {
        it->second = true;
        std::fprintf(stderr,
                     "velkaris: %s did not load as a file of this client, so it is kept as it is; the client "
                     "saves it as %s\n",
                     hostPath.c_str(), beside.c_str());
    }
    return beside;
}

void CSessionMgr::LoadDataScripts(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        LoadDataScript(name);
}

void CSessionMgr::LoadLuaFiles()
{
    if (!m_sessionLua)
    {
        m_sessionLua = new CLuaBridge;
        m_sessionLua->Open();
    }
    LoadDataScripts({"Lua Files\\DataInfo\\ChangeDirectoryList", "Lua Files\\MsgString_KR_S", "Lua Files\\Common",
                     "Lua Files\\wndInfo", "Lua Files\\HotKey"});

    platform::PathOptions where;
    where.base = m_workingFolder;
    if (!platform::FileSystem::Exists("data", where))
        platform::FileSystem::MakeDirectory("data", where);

    LoadSavedScript("SaveData\\UserKeys_s");
    ResetDefaultHotKeys();

    LoadDataScripts({"Lua Files\\Emotion\\EmotionList_F", "Lua Files\\Emotion\\EmotionList",
                     "Lua Files\\DataInfo\\NPCIdentity", "Lua Files\\DataInfo\\jobName_F", "Lua Files\\DataInfo\\jobName",
                     "Lua Files\\DataInfo\\PetInfo", "Lua Files\\DataInfo\\AccessoryId", "Lua Files\\DataInfo\\accName_F",
                     "Lua Files\\DataInfo\\accName", "xofyldas"});

    bool savedLayout = LoadSavedScript("SaveData\\ChatWndInfo_U");
    if (savedLayout)
    {
        savedLayout = m_sessionLua->GetGlobalTable("ChatSubWnd_1");
        m_sessionLua->ClearStack();
    }
    if (!savedLayout)
        LoadDataScript("Lua Files\\ChatWndInfo\\ChatWndInfo");
    LoadDataScript("Lua Files\\ChatWndInfo\\ChatWndInfo_F");
    m_canDragChatWnd = m_sessionLua->GetGlobalNumber("CanDragWnd") == 1 ? 1 : 0;

    LoadDataScripts({"Lua Files\\SkillInfoz\\jobinheritlist", "Lua Files\\SkillInfoz\\SkillID",
                     "Lua Files\\SkillInfoz\\SkillInfoList", "Lua Files\\SkillInfoz\\SkillDescript",
                     "Lua Files\\SkillInfoz\\SkillInfo_F", "Lua Files\\SkillInfoz\\skilltreeview",
                     "Lua Files\\StateIcon\\EFSTIDs", "Lua Files\\StateIcon\\StateIconInfo",
                     "Lua Files\\StateIcon\\StateIconInfo_F", "Lua Files\\StateIcon\\StateIconImgInfo",
                     "lua files\\seekparty\\party_booking_config", "lua files\\seekparty\\party_booking_function"});
    LogLoad("PartyBookingLists");
    m_host->ReadPartyBookingLists(*m_sessionLua);

    LoadSavedScript("System\\LuaFiles514\\OptionInfo");
    LoadDataScripts({"Lua Files\\OptionInfo\\CmdInfo", "Lua Files\\OptionInfo\\OptionInfo_F"});
    LoadSavedScript("SaveData\\OptionInfo");

    LoadDataScripts({"Lua Files\\DataInfo\\SpriteRobeId", "Lua Files\\DataInfo\\SpriteRobeName_F",
                     "Lua Files\\DataInfo\\SpriteRobeName", "Lua Files\\SprEditInfo\\2DLayerDir_F",
                     "Lua Files\\SprEditInfo\\BigLayerDir_male", "Lua Files\\SprEditInfo\\BigLayerDir_female",
                     "Lua Files\\SprEditInfo\\SmallLayerDir_male", "Lua Files\\SprEditInfo\\SmallLayerDir_female"});
    if (LoadDataScript("Lua Files\\SprEditInfo\\_New_2DLayerDir_F"))
    {
        LoadDataScripts({"Lua Files\\SprEditInfo\\_New_BigLayerDir_male", "Lua Files\\SprEditInfo\\_New_BigLayerDir_female",
                         "Lua Files\\SprEditInfo\\_New_SmallLayerDir_male",
                         "Lua Files\\SprEditInfo\\_New_SmallLayerDir_female"});
        m_hasNewLayerTables = 1;
    }
    else
    {
        ShowCodePageMessageBox("NO!! 2D_LAYER_NEW_TABLE", ClientText::Get(ClientText::NoticeTitle));
    }

    LoadDataScripts({"Lua Files\\DataInfo\\PCJobName", "Lua Files\\DataInfo\\PCJobNameGender_F",
                     "Lua Files\\DataInfo\\PCJobNameGender", "Lua Files\\DataInfo\\NpcLocationRadius",
                     "Lua Files\\DataInfo\\NpcLocationRadius_F", "Lua Files\\EffectTool\\effectmsgid",
                     "Lua Files\\EffectTool\\effectfunc", "Lua Files\\EffectTool\\EffectToolUtil_ver_2",
                     "Lua Files\\SkillEffectInfo\\EffectID", "Lua Files\\SkillEffectInfo\\ActorState",
                     "Lua Files\\SkillEffectInfo\\SkillEffectInfoList", "Lua Files\\SkillEffectInfo\\SkillEffectInfo_F",
                     "Lua Files\\DataInfo\\DavivMoveMapServiceList", "Lua Files\\DataInfo\\DavivMoveMapServiceList_F"});
    LoadNavigationFiles();

    LoadDataScripts({"Lua Files\\DataInfo\\HelpMsgStr", "Lua Files\\EntryQueue\\EntryQueueList",
                     "Lua Files\\DataInfo\\WeaponTable", "Lua Files\\DataInfo\\WeaponTable_F",
                     "Lua Files\\DataInfo\\JobIdentity", "Lua Files\\DataInfo\\ShadowTable",
                     "Lua Files\\DataInfo\\ShadowTable_F"});
    LogLoad("WorldViewData");
    m_host->LoadWorldViewData(*m_sessionLua);

    LoadDataScripts({"Lua Files\\DataInfo\\EnumVAR", "Lua Files\\DataInfo\\AddRandomOptionNameTable",
                     "Lua Files\\DataInfo\\AddRandomOption_F", "Lua Files\\DressRoom\\Dress_f",
                     "Lua Files\\DressRoom\\jobDressList", "Lua Files\\DataInfo\\TitleTable",
                     "Lua Files\\HatEffectInfo\\HatEffectInfo"});
    ReadHatEffects();

    LoadDataScripts({"Lua Files\\SignBoardList_F", "Lua Files\\SignBoardList", "Lua Files\\StylingShop\\StylingShopInfo_F",
                     "Lua Files\\StylingShop\\StylingShopInfo", "Lua Files\\EffectTool\\ForceRenderEffect",
                     "Lua Files\\OffsetItemPos\\OffsetItemPos_F", "Lua Files\\OffsetItemPos\\OffsetItemPos",
                     "Lua Files\\datainfo\\VorizaDdukDDakBox", "Lua Files\\datainfo\\VorizaUpgradeBox",
                     "Lua Files\\transparentItem\\transparentItem", "Lua Files\\transparentItem\\transparentItem_f"});
    ReadTransparentItems();

    LoadExternalSettings();

    LoadDataScripts({"Lua Files\\DataInfo\\TB_Layer_Priority", "Lua Files\\datainfo\\tb_cashshop_banner",
                     "Lua Files\\Agit\\AgitConfig", "Lua Files\\Agit\\AgitConfig_F",
                     "Lua Files\\datainfo\\tb_checkAttendance_banner", "Lua Files\\DamageSkin\\DamageSkinList",
                     "Lua Files\\DamageSkin\\DamageSkinInfo", "Lua Files\\DamageSkin\\DamageSkinInfo_F"});
}

void CSessionMgr::LoadNavigationFiles()
{
    if (!m_sessionLua)
        return;
    const std::string suffix = "_krZiv";
    if (!LoadDataScript(("Lua Files\\Navigation\\Navi_f" + suffix).c_str()))
        return;
    for (const char* name : {"Lua Files\\Navigation\\Navi_Map", "Lua Files\\Navigation\\Navi_Npc",
                             "Lua Files\\Navigation\\Navi_Mob", "Lua Files\\Navigation\\Navi_Link",
                             "Lua Files\\Navigation\\Navi_LinkDistance", "Lua Files\\Navigation\\Navi_NpcDistance",
                             "Lua Files\\Navigation\\Navi_Scroll", "Lua Files\\Navigation\\navi_picknpc"})
        LoadDataScript((name + suffix).c_str());
    LogLoad("NavigationData");
    m_host->ReadNavigationData(*m_sessionLua);
}

void CSessionMgr::ReadHatEffects()
{
    int count = 0;
    m_sessionLua->CallFunc("GetTableSizeForC", "s>d", "hatEffectTable", &count);
    // The duration table has room for the ids up to 2999 only.
    const int fitting = std::min(count, kLastEffectId - kFirstHatEffect + 1);
    for (int i = 0; i < fitting; ++i)
        m_host->SetEffectDuration(kFirstHatEffect + i, kHatEffectFrames);
}

void CSessionMgr::ReadTransparentItems()
{
    for (int i = 1; i <= kMaxTransparentItems; ++i)
    {
        int itemId = 0, low = 0, high = 0, period = 0;
        if (!m_sessionLua->CallFunc("querytransparentiteminfo", "d>dddd", i, &itemId, &low, &high, &period))
        {
            std::string text = "querytransparentiteminfo // " + std::to_string(i) + " " + ClientText::Get(ClientText::ReadFailed);
            ShowCodePageMessageBox(text, "Error");
            return;
        }
        if (itemId == 0)
            return;
        m_transparentItems.emplace(itemId, TransparentItem{low, high, period});
    }
}

// ---- Service settings ----------------------------------------------------------------------

void CSessionMgr::LoadExternalSettings()
{
    LogLoad("ExternalSettings");
    if (!m_sessionLua)
        return;
    m_externalSettings.Load(*m_sessionLua, g_serviceType, g_serverType, m_launcherEdition);
    // The level getters answer from the max-level table.
    const auto& keys = CExternalSettings::Keys();
    for (int i = 0; i < CExternalSettings::kValueCount; ++i)
        if (std::string(keys[i].table) == "MaxLevelTable")
            m_maxLevels[keys[i].name] = m_externalSettings.Get(i);
}

std::string CSessionMgr::GetAssistAddress() const
{
    if (!m_sessionLua)
        return std::string();
    return CExternalSettings::GetAssistAddress(*m_sessionLua, g_clientConfig.domain, g_clientConfig.address,
                                               g_clientConfig.port);
}

// ---- Options -------------------------------------------------------------------------------

void CSessionMgr::LoadOptions()
{
    LogLoad("Options");
    if (!m_sessionLua)
        return;
    if (!m_options)
        m_options = std::make_unique<CSessionOptions>(*m_sessionLua);
    m_options->LoadOptions();
    m_isSimpleSkillWnd = m_options->isSimpleSkillWnd;
    m_bShowSkillDescript = m_options->showSkillDescript;
    COptionGlobals::Apply(*m_options);
}

void CSessionMgr::LoadDamageSkinInfo()
{
    LogLoad("DamageSkin");
    if (m_options)
        m_options->LoadDamageSkinInfo();
}

bool CSessionMgr::SaveOptions()
{
    // Without the option module nothing can be written (and nothing needs saying).
    if (!m_options || !HasLuaFunction(*m_sessionLua, "SaveToFileCmdOnOffValueEx"))
        return false;
    m_options->isSimpleSkillWnd = m_isSimpleSkillWnd;
    m_options->showSkillDescript = m_bShowSkillDescript;
    COptionGlobals::Collect(*m_options);
    const std::string host = platform::Path::ToHost(CSessionOptions::kOptionFile, m_workingFolder);
    return m_options->SaveOptions(CSessionOptions::kOptionFile, m_workingFolder, SaveFileTarget(host));
}
