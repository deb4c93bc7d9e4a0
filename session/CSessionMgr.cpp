#include "session/CSessionMgr.h"

#include "app/CClientConfig.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/SpriteReduction.h"
#include "session/CSessionHost.h"
#include "session/CSessionOptions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern CClientConfig g_clientConfig;

CSessionMgr g_sessionMgr;

namespace
{

CSessionHost& NullHost()
{
    static CSessionHost host;
    return host;
}

constexpr int kSkillListWindow = 37;
constexpr int kExtraSkillsChangedMsg = 161;
// The companions' information windows, and the message that has a window take the
// session's values again and redraw.
constexpr int kHomunInfoWindow = 113;
constexpr int kMercInfoWindow = 125;
constexpr int kRefreshListMsg = 23;

// Mixes the stored character name. It keeps the name out of plain sight in memory and
// nothing more; no security rests on it.
constexpr uint8_t kNameMask[64] = {
    0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x4B, 0xE8, 0x06, 0x7D, 0xB2, 0x39, 0xF4, 0x60, 0x8F, 0x1C, 0xA5,
    0xD3, 0x47, 0x2A, 0x9E, 0x75, 0x0B, 0xC1, 0x58, 0xEE, 0x34, 0x83, 0x6F, 0x12, 0xB9, 0x4D, 0xF0,
    0x27, 0x9A, 0x63, 0xDC, 0x08, 0x71, 0xBE, 0x45, 0xAA, 0x1F, 0xE3, 0x56, 0x8C, 0x30, 0xC9, 0x7B,
    0x04, 0xD8, 0x6B, 0x92, 0x3F, 0xA0, 0x15, 0xE6, 0x59, 0xCD, 0x22, 0x87, 0xFB, 0x3A, 0x96, 0x6D,
};

} // namespace

CSessionMgr::CSessionMgr() : m_host(&NullHost())
{
    // The skill list window (37) lays its last tab out again when the extra skills change.
    m_playerSkills.extraSkillsChanged = [this] {
        if (m_host->HasWindow(kSkillListWindow))
            m_host->SendWindowMsg(kSkillListWindow, kExtraSkillsChangedMsg, 0, 0, 0, 0);
    };
    SetCharName("");
    m_shortcutItemTexts.fill("nothing");
}

CSessionMgr::~CSessionMgr()
{
    m_options.reset();
    if (m_sessionLua)
    {
        m_sessionLua->Close();
        delete m_sessionLua;
        m_sessionLua = nullptr;
    }
    m_transparentItems.clear();
}

void CSessionMgr::SetHost(CSessionHost* host)
{
    m_host = host ? host : &NullHost();
}

// ---- Life cycle ------------------------------------------------------------------------

void CSessionMgr::Reset()
{
    m_latency = 0;
    m_accountId = 0;
    SetClockBase();
    m_mapEntryCounters.fill(0);
    m_partyShared = 0;
    m_partyOther = 0;
    m_mapPropertyType = 0;
    // The map properties and the status icons of an earlier login go with it.
    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance())
        properties->Clear();
    m_playerStatusList.clear();

    m_petName.clear();
    ResetPetEmotionTable();
    m_homunName.clear();
    ResetHomunInfo();
    m_mercName = ClientText::Get(ClientText::MercenaryName);
    ResetMercInfo();
    m_resetTick = platform::Clock::Milliseconds();
    m_isSimpleSkillWnd = 0;
    m_bShowSkillDescript = 1;
    // The options read through the Lua instance go with it.
    m_options.reset();
    if (m_sessionLua)
    {
        m_sessionLua->Close();
        delete m_sessionLua;
        m_sessionLua = nullptr;
    }
    m_thirdCompanionId = -1;
    ClearStoreSearchResults();
    ClearCashShopLists();
    ClearMailAttachItems();
    for (ITEM_RECORD& record : m_mailAttachments)
        record.Clear();
    m_transformJobs = {-1, -1, -1};
    m_petId = -1;
    m_homunId = -1;
    m_mercId = -1;
    m_homunAutoFeed = 0;
    m_rankingScheduleId = -1;
    m_shortcutPage0 = 0;
    m_shortcutPage1 = 0;
    m_achievements.clear();
    m_titleIds.clear();
    m_newTitleIds.clear();
    m_tracingAchievements.clear();
    LoadProhibitionLog();
}

void CSessionMgr::ResetPlayerState()
{
    m_moveSpeed = std::sqrt(50.0f);
    const int r = std::rand() % 1024 + 1;
    m_randomStatusValues.fill(r);
    // Through the setter: a raw write would be read back mixed.
    SetCharName(platform::AcpLiteral("잠이들었던거야").c_str());
    m_stats.fill(0);
    m_battlefieldScoreA = -1;
    m_battlefieldScoreB = -1;
    // A machine of less than 163,000,000 bytes counts as low on memory; one that cannot
    // say does not.
    const uint64_t memory = m_host->GetPhysicalMemoryBytes();
    m_lowMemory = memory != 0 && memory < 163000000u ? 1 : 0;
    m_intTable[231] = 0;
    for (int key = 219; key <= 230; ++key)
        m_intTable[key] = 0;
}

void CSessionMgr::ResetForLogin()
{
    ClearTradeAndSocialLists();
}

void CSessionMgr::ClearTradeAndSocialLists()
{
    m_buyList.clear();
    m_sellList.clear();
    m_npcShopItems.clear();
    m_exchangeMoney = 0;
    for (ITEM_RECORD& record : m_exchangeItems)
        record.count = 0;
    m_exchangeOtherMoney = 0;
    for (ITEM_RECORD& record : m_exchangeOtherItems)
        record.count = 0;
    m_storage.clear();
    m_playerSkills.skillList.clear();
    m_friends.clear();
    DropPartyMarkers();
    m_partyMembers.clear();
    m_partyShared = 0;
    m_partyName.clear();
    ClearMailAttachItems();
}

void CSessionMgr::RerollRandomValues()
{
    for (int& value : m_randomValues)
        value = std::rand() % 12;
    for (auto& block : m_randomBlocks)
        block.fill(0);
}

bool CSessionMgr::ResetLoginFlags()
{
    m_loginFlags.fill(1);
    m_petClass = -1;
    m_serverTickBase = 0;
    m_serverTickMisses = 0;
    return true;
}

void CSessionMgr::ClearStatBlock()
{
    m_stats.fill(0);
}

// ---- State table -----------------------------------------------------------------------

int CSessionMgr::GetStateFlag(int key) const
{
    auto it = m_stateTable.find(key);
    return it == m_stateTable.end() ? 0 : it->second.value;
}

int CSessionMgr::SetStateFlag(const StateFlag& flag)
{
    StateEntry& entry = m_stateTable[flag.key];
    entry.value = flag.value;
    entry.extra = flag.extra;
    return flag.extra;
}

void CSessionMgr::StopToggledSkill()
{
    if (GetStateFlag(kToggledSkillEntry) == 0)
        return;
    // 0x0B11 with the toggled skill's id, 2036.
    m_host->SendPacket({0x11, 0x0B, 0xF4, 0x07});
    SetStateFlag({kToggledSkillEntry, 0, 0});
}

// ---- Clock and server tick -------------------------------------------------------------

void CSessionMgr::SetClockBase()
{
    const CSessionHost::UtcTime t = m_host->GetUtcTime();
    const uint32_t y = static_cast<uint32_t>(t.year) & 0xFFu;
    uint32_t days = y * 372u + static_cast<uint32_t>(t.month) * 31u + static_cast<uint32_t>(t.day);
    uint32_t hours = days * 24u + static_cast<uint32_t>(t.hour) + 9u;
    uint32_t seconds = hours * 3600u + static_cast<uint32_t>(t.minute) * 60u + static_cast<uint32_t>(t.second);
    m_clockBase = seconds * 1000u + static_cast<uint32_t>(t.millisecond) - platform::Clock::Milliseconds();
}

void CSessionMgr::SetServerTime(int serverTick)
{
    m_serverTickBase = static_cast<int>(platform::Clock::Milliseconds() - static_cast<uint32_t>(serverTick));
    m_serverTickMisses = 0;
}

void CSessionMgr::AdjustServerTime(int serverTick)
{
    const uint32_t now = platform::Clock::Milliseconds();
    const uint32_t estimate = now - static_cast<uint32_t>(m_serverTickBase);
    const uint32_t server = static_cast<uint32_t>(serverTick);
    if (estimate < server)
    {
        m_serverTickBase = static_cast<int>(now - server);
        m_serverTickMisses = 0;
    }
    else if (estimate > server + 144u)
    {
        if (++m_serverTickMisses >= 4)
        {
            m_serverTickBase = static_cast<int>(now - estimate + 144u);
            m_serverTickMisses = 0;
        }
    }
    else
    {
        m_serverTickMisses = 0;
    }
}

int CSessionMgr::GetServerTick() const
{
    return static_cast<int>(platform::Clock::Milliseconds() - static_cast<uint32_t>(m_serverTickBase) - 72u);
}

int CSessionMgr::AddLatencySample(int ms)
{
    m_latencySamples.push_back(ms);
    while (m_latencySamples.size() > 3)
        m_latencySamples.pop_front();
    int64_t sum = 0;
    for (int sample : m_latencySamples)
        sum += sample;
    m_latency = static_cast<int>(sum / static_cast<int64_t>(m_latencySamples.size()));
    return m_latency;
}

// ---- Status values ---------------------------------------------------------------------

void CSessionMgr::SetHp(int value)
{
    if (value == m_hp)
        return;
    m_hp = value;
    if (m_host->IsGameMode())
    {
        m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
        m_host->RefreshGameStatus();
    }
}

void CSessionMgr::SetMaxHp(int value)
{
    if (value == m_maxHp)
        return;
    m_maxHp = value;
    if (m_host->IsGameMode())
    {
        m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
        m_host->RefreshGameStatus();
    }
}

void CSessionMgr::SetEquipWindowValue(int value)
{
    m_equipWindowValue = value;
    if (m_host->HasWindow(10))
        m_host->SendWindowMsg(10, 60, 0, 0, 0, 0);
}

void CSessionMgr::SetCharName(const char* name)
{
    char plain[64] = {};
    if (name)
    {
        const size_t len = strnlen(name, sizeof(plain) - 1);
        std::memcpy(plain, name, len);
    }
    for (size_t i = 0; i < sizeof(plain); ++i)
        m_charName[i] = static_cast<char>(static_cast<uint8_t>(plain[i]) ^ kNameMask[i]);
}

const char* CSessionMgr::GetCharName() const
{
    static char plain[65];
    for (size_t i = 0; i < 64; ++i)
        plain[i] = static_cast<char>(static_cast<uint8_t>(m_charName[i]) ^ kNameMask[i]);
    plain[64] = 0;
    return plain;
}

void CSessionMgr::SetPlayerStates(int x, int y, int direction)
{
    m_playerStates = {x, y, direction};
}

void CSessionMgr::RemoveActorOwnerEntries(int actorId)
{
    const int64_t key = static_cast<int64_t>(static_cast<uint32_t>(actorId));
    m_ownedActorMarks.erase(key);
    m_ownedActorMarksB.erase(key);
}

int CSessionMgr::GetTransformJob() const
{
    if (m_transformJobs[2] != -1)
        return m_transformJobs[2];
    if (m_transformJobs[1] != -1)
        return m_transformJobs[1];
    return m_transformJobs[0];
}

// ---- Helpers shared by the list code ---------------------------------------------------

const ITEM_RECORD* CSessionMgr::FindByIndex(const ItemList& list, int index)
{
    for (const ITEM_RECORD& item : list)
        if (item.index == index)
            return &item;
    return nullptr;
}

ITEM_RECORD* CSessionMgr::FindByIndex(ItemList& list, int index)
{
    for (ITEM_RECORD& item : list)
        if (item.index == index)
            return &item;
    return nullptr;
}

void CSessionMgr::RefreshWindow(int windowId, int a)
{
    if (m_host->HasWindow(windowId))
        m_host->SendWindowMsg(windowId, 23, a, 0, 0, 0);
}

void CSessionMgr::RefreshParamChangeWindow()
{
    if (m_host->HasWindow(50))
        m_host->SendWindowMsg(50, 60, 0, 0, 0, 0);
}

void CSessionMgr::ChatLine(const std::string& text, uint32_t colour, int kind)
{
    m_host->AddChatLine(text, colour, kind);
}

void CSessionMgr::DropPartyMarkers()
{
    if (!m_host->IsGameMode())
        return;
    for (const PARTY_MEMBER& member : m_partyMembers)
        if (m_host->ActorHasEffect(member.accountId, 160))
            m_host->SendActorMsg(member.accountId, 109, 160);
}

// ---- Window refreshes, privilege, common sprites ---------------------------------------

void CSessionMgr::RefreshStatusWindows()
{
    if (!m_host->IsGameMode())
        return;
    m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
    m_host->RefreshGameStatus();
}

void CSessionMgr::RefreshHomunWindow()
{
    if (m_host->IsGameMode())
        m_host->SendWindowMsg(kHomunInfoWindow, kRefreshListMsg, 0, 0, 0, 0);
}

void CSessionMgr::RefreshMercWindow()
{
    if (m_host->IsGameMode())
        m_host->SendWindowMsg(kMercInfoWindow, kRefreshListMsg, 0, 0, 0, 0);
}

void CSessionMgr::RefreshJobWindows()
{
    InitSkillTree();
    if (m_host->HasWindow(37))
        m_host->SendWindowMsg(37, 60, 0, 0, 0, 0);
    if (m_host->HasWindow(0))
        m_host->SendWindowMsg(0, 60, 0, 0, 0, 0);
}

void CSessionMgr::UpdateWindows()
{
    m_host->UpdateAllWindows();
}

void CSessionMgr::RefreshHomunSkillWindows()
{
    RefreshWindow(114);
    RefreshWindow(36);
}

void CSessionMgr::RefreshMercSkillWindows()
{
    RefreshWindow(126);
    RefreshWindow(36);
}

void CSessionMgr::RefreshSkillWindows()
{
    RefreshWindow(37);
    RefreshWindow(36);
    RefreshWindow(159);
}

bool CSessionMgr::HasAccountPrivilege(int kind) const
{
    if (kind == 7 && g_clientConfig.IsAdminAid(m_accountId))
        return true;
    if (!IsDefaultService())
        return false;
    const std::vector<int>& ids = g_clientConfig.privilegeAids;
    for (size_t place = 0; place < ids.size() && place < CClientConfig::kPrivilegeAccounts; ++place)
    {
        if (ids[place] != m_accountId)
            continue;
        const bool granted = place == 0 ? kind == 5 : place == 3 ? kind == 1 : kind == 2 || kind == 1;
        if (granted)
            return true;
    }
    return false;
}

bool CSessionMgr::IsDefaultService()
{
    return g_serviceType == 0;
}

bool CSessionMgr::IsScreenWaveHeld() const
{
    return m_host->GetScreenWaveCounter() != 0 && m_host->GetScreenWaveMode() == 2;
}

namespace
{
const char* const kCommonSprites[] = {"shadow.act", "shadow.spr", "cursors.act", "cursors.spr",
                                      "이팩트\\숫자.act", "이팩트\\숫자.spr"};
}

void CSessionMgr::PreloadCommonSprites()
{
    for (const char* name : kCommonSprites)
    {
        const std::string& file = platform::AcpLiteral(name);
        LoadSpriteFile(file, [&] { return m_host->LockResource(file); });
    }
}

void CSessionMgr::UnloadCommonSprites()
{
    for (const char* name : kCommonSprites)
        m_host->UnloadResource(platform::AcpLiteral(name));
}

int CSessionMgr::GetMapObjectLight(const char* mapName) const
{
    if (!mapName)
        return 1;
    auto it = m_mapObjectLights.find(mapName);
    return it == m_mapObjectLights.end() ? 1 : it->second;
}

// ---- Actor tests and look switches -----------------------------------------------------

bool CSessionMgr::IsOwnedActor(int actorId) const
{
    if (actorId == -1)
        return false;
    if (actorId == m_homunId || actorId == m_mercId || actorId == m_petId || actorId == m_thirdCompanionId)
        return true;
    auto it = m_ownedActorMarks.find(static_cast<int64_t>(static_cast<uint32_t>(actorId)));
    return it != m_ownedActorMarks.end() && it->second != -1;
}

bool CSessionMgr::IsPartyMember(int accountId, bool loggedInOnly) const
{
    for (const PARTY_MEMBER& member : m_partyMembers)
        if (member.accountId == accountId)
            return !loggedInOnly || member.state == 0;
    return false;
}

bool CSessionMgr::IsOwnGuildId(int guildId) const
{
    if (guildId == 0)
        return false;
    int own = 0;
    return m_host->GetLocalPlayerGuildId(&own) && own == guildId;
}

void CSessionMgr::SetTransformJob(int job, int slot)
{
    if (slot < 0 || slot > 2)
        return;
    m_transformJobs[static_cast<size_t>(slot)] = job;
}

void CSessionMgr::ClearTransformJobs(bool clearSlot2, bool clearSlot1, bool clearSlot0)
{
    if (clearSlot2)
        m_transformJobs[2] = -1;
    if (clearSlot1)
        m_transformJobs[1] = -1;
    if (clearSlot0)
        m_transformJobs[0] = -1;
}

int CSessionMgr::SetSex(int sex)
{
    m_sexValue = sex & 1;
    m_sex = m_sexValue;
    return m_sex;
}

void CSessionMgr::SetNoticeToggle(char on)
{
    if (static_cast<uint8_t>(on) == m_noticeToggle)
        return;
    m_noticeToggle = static_cast<uint8_t>(on);
    ChatLine(MsgStr(on == 1 ? 3852 : 3853), 0x0000FF, 0);
}

// ---- Actor, target and item-view lookups -----------------------------------------------

bool CSessionMgr::HasActor(int aid) const
{
    return m_host->IsGameMode() && m_host->HasActor(aid);
}

bool CSessionMgr::IsPlayerInState3() const
{
    int state = 0;
    return m_host->IsGameMode() && m_host->GetLocalPlayerState(&state) && state == 3;
}

int CSessionMgr::GetItemViewNumber(int itemId) const
{
    return m_itemViewNumber ? m_itemViewNumber(itemId) : 0;
}

int CSessionMgr::GetItemViewId(int itemId) const
{
    if ((itemId >= 2101 && itemId <= 2199) || (itemId >= 28901 && itemId <= 28998) ||
        (itemId >= 460000 && itemId <= 469999))
        return -1;
    return GetItemViewNumber(itemId);
}

int64_t CSessionMgr::GetActorMarkA(int64_t aid) const
{
    auto it = m_ownedActorMarks.find(aid);
    return it == m_ownedActorMarks.end() ? -1 : it->second;
}

int64_t CSessionMgr::GetActorMarkB(int64_t aid) const
{
    auto it = m_ownedActorMarksB.find(aid);
    return it == m_ownedActorMarksB.end() ? -1 : it->second;
}

namespace
{
constexpr int kFirstPairedStatus = 13, kLastPairedStatus = 18;
constexpr int kFirstMappedStatus = 219, kLastMappedStatus = 224;
} // namespace

bool CSessionMgr::SetStatusValue(int type, int base, int bonus)
{
    if (type >= kFirstPairedStatus && type <= kLastPairedStatus)
        m_statusPairs[static_cast<size_t>(type - kFirstPairedStatus)] = {base, bonus};
    else if (type >= kFirstMappedStatus && type <= kLastMappedStatus)
    {
        m_intTable[type] = base;
        m_statusValueBonuses[static_cast<size_t>(type - kFirstMappedStatus)] = bonus;
    }
    else
        return false;
    return true;
}

std::pair<int, int> CSessionMgr::GetStatusPair(int type) const
{
    if (type < kFirstPairedStatus || type > kLastPairedStatus)
        return {0, 0};
    return m_statusPairs[static_cast<size_t>(type - kFirstPairedStatus)];
}

int CSessionMgr::GetStatusValueBonus(int type) const
{
    if (type < kFirstMappedStatus || type > kLastMappedStatus)
        return 0;
    return m_statusValueBonuses[static_cast<size_t>(type - kFirstMappedStatus)];
}

int CSessionMgr::FindPairValue(int id) const
{
    for (const auto& pair : m_pairValues)
        if (pair.first == id)
            return pair.second;
    return 0;
}

void CSessionMgr::SetPairValue(int id, int value)
{
    for (auto& pair : m_pairValues)
        if (pair.first == id)
        {
            pair.second = value;
            return;
        }
    m_pairValues.emplace_back(id, value);
}

bool CSessionMgr::IsEligiblePartyTarget(int aid) const
{
    if (m_baseLevel < 70)
        return false;
    if (IsBabyJob(GetMountedJob()))
        return false;
    if (m_skill336Learned == 0)
        return false;
    if (!HasActor(aid))
        return false;
    const CSessionHost::ActorInfo info = m_host->GetActorInfo(aid);
    bool inParty = false;
    for (const PARTY_MEMBER& member : m_partyMembers)
        if (!info.nameCardName.empty() && member.name == info.nameCardName)
            inParty = true;
    if (!inParty)
        return false;
    if (info.level > 50)
        return false;
    // The job test applies to the actor's job, not to its id.
    if (IsBabyJob(info.job) || (info.job >= 4001 && info.job <= 4021))
        return false;
    return true;
}
