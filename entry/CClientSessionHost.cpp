#include "entry/CClientSessionHost.h"

#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"

#include "3dlib/CEmbedFont.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "data/achievement/CAchievementMgr.h"
#include "data/airship/CPrivateAirplaneMgr.h"
#include "data/attendance/CCheckAttendanceMgr.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "data/hotkey/CUserHotkeyMgr.h"
#include "data/item/CItemInfoMgr.h"
#include "data/item/ItemTables.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "game/mode/CSchedule.h"
#include "game/mode/CShowRankingScheduler.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/CTimerClock.h"
#include "resource/CRes.h"
#include "resource/CResMgr.h"
#include "session/CPartyBookingMgr.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/worldview/CWorldViewData.h"
#include "ui/CCooltimerMgr.h"
#include "ui/CTipBoxMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatWindows.h"
#include "windows/hud/UIShortcutSlots.h"

namespace
{

// The data managers the session makes and releases by class name.
struct SessionDataManager
{
    const char* className;
    bool (*create)();
    void (*destroy)();
};
constexpr SessionDataManager kSessionDataManagers[] = {
    {"CItemInfoMgr", CItemInfoMgr::CreateInstance, CItemInfoMgr::DestroyInstance},
    {"CUserHotkeyMgr", CUserHotkeyMgr::CreateInstance, CUserHotkeyMgr::DestroyInstance},
    // The barter lists live for the whole run; the session starts and ends them empty.
    {"CBarterMarketItemMgr", [] { return g_barterMarketItemMgr.Clear(), true; }, [] { g_barterMarketItemMgr.Clear(); }},
    {"CExpandedBarterMarketItemMgr", [] { return g_expandedBarterMarketItemMgr.Clear(), true; },
     [] { g_expandedBarterMarketItemMgr.Clear(); }},
    {"CPetEvolutionMgr", CPetEvolutionMgr::CreateInstance, CPetEvolutionMgr::Destroy},
    {"CAchievementMgr", CAchievementMgr::CreateInstance, CAchievementMgr::DestroyInstance},
    {"CPrivateAirplaneMgr", CPrivateAirplaneMgr::CreateInstance, CPrivateAirplaneMgr::DestroyInstance},
    {"CCheckAttendanceMgr", CCheckAttendanceMgr::CreateInstance, CCheckAttendanceMgr::DestroyInstance},
    // The tips are made and loaded by LoadTipBox; the session only releases them by name.
    {"CTipBoxHolder", CTipBoxMgr::CreateInstance, CTipBoxMgr::DestroyInstance},
};

} // namespace

bool CClientSessionHost::CreateManager(const std::string& className)
{
    for (const SessionDataManager& m : kSessionDataManagers)
        if (className == m.className)
            return m.create();
    return CActorSessionHost::CreateManager(className);
}

void CClientSessionHost::DestroyManager(const std::string& className)
{
    for (const SessionDataManager& m : kSessionDataManagers)
        if (className == m.className)
        {
            m.destroy();
            return;
        }
    CActorSessionHost::DestroyManager(className);
}

bool CClientSessionHost::LoadEmbeddedFonts()
{
    CreateEmbeddedFontLoader();
    return ::LoadEmbeddedFonts(g_serviceType);
}

void CClientSessionHost::ReleaseEmbeddedFonts()
{
    DestroyEmbeddedFontLoader();
}

bool CClientSessionHost::LoadItemInfo()
{
    return g_itemInfoMgr && g_itemInfoMgr->Load();
}

bool CClientSessionHost::LoadTipBox()
{
    CTipBoxMgr::CreateInstance();
    return g_tipBoxMgr && g_tipBoxMgr->LoadTipBox();
}

void CClientSessionHost::LoadItemTextTables()
{
    LoadItemTables();
}

bool CClientSessionHost::GetItemResNames(int itemId, std::string* identified, std::string* unidentified)
{
    const ITEM_DESC* desc = GetItemDesc(itemId);
    if (identified)
        *identified = desc->identifiedResourceName ? desc->identifiedResourceName : "";
    if (unidentified)
        *unidentified = desc->unidentifiedResourceName ? desc->unidentifiedResourceName : "";
    return true;
}

int CClientSessionHost::GetItemWeaponClass(int itemId)
{
    return GetItemDesc(itemId)->viewNumber;
}

bool CClientSessionHost::GetAchieveInfo(int achievementId, AchieveInfo* out)
{
    ACHIEVE_INFO info;
    if (!g_achievementMgr || !g_achievementMgr->GetAchieveInfo(achievementId, info))
        return false;
    if (out)
    {
        // A condition's first value is the count it needs (its second links another
        // achievement); the achievement's display kind says how its lines read (0: done
        // once, 1: counted).
        out->name = info.title;
        out->objectives.clear();
        for (const ACHIEVE_RESOURCE& r : info.resources)
            out->objectives.push_back({r.name, r.value1, info.uiType});
    }
    return true;
}

int CClientSessionHost::GetRewardTitle(int achievementId)
{
    return g_achievementMgr ? g_achievementMgr->GetRewardTitle(achievementId) : -1;
}

void CClientSessionHost::ReadPartyBookingLists(CLuaBridge& lua)
{
    // Without the booking scripts ("map_list" and its queries) there are no places to read.
    const bool scripts = lua.GetGlobalTable("map_list");
    lua.ClearStack();
    if (scripts)
        g_partyBookingMgr.LoadMapList(&lua);
}

void CClientSessionHost::ReadNavigationData(CLuaBridge& lua)
{
    g_navigationMgr.LoadNavigationData(lua);
}

void CClientSessionHost::LoadWorldViewData(CLuaBridge& lua)
{
    // Read once: the worlds are never loaded again in a run.
    if (g_worldViewData.Worlds().empty())
        g_worldViewData.Load(lua);
}

void CClientSessionHost::SendPacket(const std::vector<uint8_t>& bytes)
{
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection || bytes.empty())
        return;
    // The connection writes the packet's id in place.
    std::vector<uint8_t> packet = bytes;
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

bool CClientSessionHost::ResourceExists(const std::string& name)
{
    CResMgr* resources = CResMgr::GetInstance();
    return resources && resources->IsExistStr(name);
}

bool CClientSessionHost::LockResource(const std::string& name)
{
    CResMgr* resources = CResMgr::GetInstance();
    CRes* res = resources ? resources->GetStr(name) : nullptr;
    if (!res)
        return false;
    res->Lock();
    return true;
}

CSessionHost::ActorInfo CClientSessionHost::GetActorInfo(int accountId)
{
    ActorInfo info = CActorSessionHost::GetActorInfo(accountId);
    if (info.found)
        if (const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode()))
            mode->GetNameCardName(info.nameCardName, accountId);
    return info;
}

bool CClientSessionHost::IsGameMode()
{
    return g_modeMgr.GetGameMode() != nullptr;
}

void CClientSessionHost::RefreshGameStatus()
{
    if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        mode->RefreshStatusWindows();
}

void CClientSessionHost::SendGameModeMsg(int msg, int a, int b, int c, int d)
{
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(msg, a, b, c, d);
}

void CClientSessionHost::RemoveShortcutGauge(int skillId, int displayIndex)
{
    UIShortcutSlots::RemoveShortcutGauge(skillId, displayIndex);
}

CSessionHost::SkillCooldowns CClientSessionHost::GetSkillCooldowns()
{
    SkillCooldowns out;
    out.now = CTimerClock::Now();
    if (const CCooltimerMgr* timers = CCooltimerMgr::GetInstance())
        for (const CCooltimerMgr::Cooldown& c : timers->Cooldowns())
            out.ends.emplace_back(c.skillId, c.endTime);
    return out;
}

bool CClientSessionHost::HasSchedule(int scheduleId)
{
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    return scheduler && scheduler->FindSchedule(scheduleId) != nullptr;
}

void CClientSessionHost::DeactivateSchedule(int scheduleId)
{
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    if (CSchedule* schedule = scheduler ? scheduler->FindSchedule(scheduleId) : nullptr)
        schedule->m_active = 0;
}

int CClientSessionHost::AddRankingSchedule(uint32_t now, const uint8_t* block88)
{
    CTimeScheduler* scheduler = CTimeScheduler::GetInstance();
    if (!scheduler || !block88)
        return -1;
    auto* board = new CShowRankingScheduler(static_cast<int32_t>(now), 1, CSchedule::REPEAT);
    board->m_waitLimit = 3;
    board->SetRanking(block88);
    board->OnTime(static_cast<int32_t>(now));
    const int id = board->m_id;
    scheduler->AddSchedule(board);
    return id;
}

bool CClientSessionHost::IsReplayPlaying()
{
    return g_replayPlaying == 1;
}

std::vector<CSessionHost::GuildMember> CClientSessionHost::GetGuildMembers()
{
    std::vector<GuildMember> out;
    out.reserve(g_guildInfo.members.size());
    for (const CGuildInfo::Member& m : g_guildInfo.members)
        out.push_back({m.accountId, m.charId, m.name});
    return out;
}

std::string CClientSessionHost::GetGuildMasterName()
{
    return g_guildInfo.masterName;
}

bool CClientSessionHost::HasGuildMemberNamed(const std::string& name)
{
    for (const CGuildInfo::Member& m : g_guildInfo.members)
        if (m.name == name)
            return true;
    return false;
}

void CClientSessionHost::SetEmblemVersion(int guildId, int version)
{
    g_guildMgr.SetEmblemVersion(guildId, version);
}

std::string CClientSessionHost::LookupPlayerName(int charId)
{
    return g_playerNameDictionary.GetPlayerName(charId);
}

bool CClientSessionHost::HasWindow(int windowId)
{
    return g_windowMgr.GetWindow(windowId) != nullptr;
}

void CClientSessionHost::SendWindowMsg(int windowId, int msg, int a, int b, int c, int d)
{
    if (UIWindow* window = g_windowMgr.GetWindow(windowId))
        window->SendMsg(nullptr, msg, a, b, c, d);
}

void CClientSessionHost::AddChatLine(const std::string& text, uint32_t colour, int kind)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
}

void CClientSessionHost::SendNameNotice(const std::string& name)
{
    constexpr int kNameNoticeMsg = 154;
    const auto text = reinterpret_cast<intptr_t>(name.c_str());
    if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
        chat->SendMsg(nullptr, kNameNoticeMsg, text);
    g_windowMgr.SendMsg(kNameNoticeMsg, text);
}

void CClientSessionHost::RefreshItemWindows()
{
    g_windowMgr.RefreshItemWindows();
}

void CClientSessionHost::RefreshSwapWindow()
{
    if (UIWindow* equipment = g_windowMgr.GetWindow(WID_EQUIP))
        equipment->InvalidateAll();
}

void CClientSessionHost::UpdateAllWindows()
{
    g_windowMgr.RefreshCharacterWindows();
}

void CClientSessionHost::RefreshPartyWindowList()
{
    g_windowMgr.RebuildMiniPartyWindows();
}

void CClientSessionHost::SendWhisper(const std::string& name, const std::string& text)
{
    ChatWindows::SendWhisper(name, text);
}

void CClientSessionHost::InvalidateWindow(int windowId)
{
    if (UIWindow* window = g_windowMgr.GetWindow(windowId))
        window->Invalidate();
}

void CClientSessionHost::CloseWindow(int windowId)
{
    g_windowMgr.DeleteWindow(windowId);
}

int CClientSessionHost::ShowMessageBox(const std::string& text, const std::string& title, int width, int height)
{
    return g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, title.c_str(), width, height);
}
