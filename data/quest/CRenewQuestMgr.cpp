#include "data/quest/CRenewQuestMgr.h"

#include "data/quest/QuestLevelArrow.h"
#include "foundation/file/CFile.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "session/CSavedLuaData.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

CRenewQuestMgr g_renewQuestMgr;

namespace CRenewQuestMgrTexts
{
std::string LevelRange(int minLevel, int maxLevel)
{
    if (minLevel == 0 && maxLevel > 0)
        return " Lv." + std::to_string(maxLevel) + QuestLevelArrow::Down();
    if (minLevel > 0 && maxLevel == 0)
        return " Lv." + std::to_string(minLevel) + QuestLevelArrow::Up();
    if (minLevel > 0 && maxLevel > minLevel)
        return " Lv." + std::to_string(minLevel) + "~Lv." + std::to_string(maxLevel);
    return {};
}

// The condition bits in the order their texts are written: the element bits name their
// element by the element message without its last two bytes (the number it formats).
struct Condition
{
    int bit;
    int message;
    bool cutNumber;
};
constexpr Condition kConditions[] = {
    {17, 2263, true}, {18, 2266, true}, {19, 2264, true}, {20, 2265, true}, {21, 2269, true}, {22, 2268, true},
    {23, 2267, true}, {24, 2270, true}, {25, 2272, true}, {26, 2271, true}, {4, 2275, false}, {5, 2273, false},
    {6, 2274, false}, {7, 2282, false}, {8, 2277, false}, {9, 2279, false}, {10, 2280, false}, {11, 2278, false},
    {12, 2281, false}, {13, 2283, false}, {14, 2276, false}, {15, 2285, false}, {16, 2284, false},
};

struct TypeLabel
{
    const char* key;
    const char* label;
};
constexpr TypeLabel kTypeLabels[] = {
    {"ico_ep", "EPISODE QUEST"}, {"ico_dq", "DAILY QUEST"}, {"ico_lq", "LOCAL QUEST"}, {"ico_jq", "JOB QUEST"},
    {"ico_gq", "GUIDE QUEST"},   {"ico_ev", "EVENT QUEST"}, {"ico_mq", "MAIN QUEST"},
};

} // namespace CRenewQuestMgrTexts

namespace CRenewQuestMgrLua
{

CRenewQuestMgr* Mgr(lua_State* L)
{
    return static_cast<CRenewQuestMgr*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// A number argument truncated to 32 bits the way the data files' ids are meant: whole
// values, negative ones wrapping; anything that is not a finite number reads as 0.
uint32_t U32Arg(lua_State* L, int index)
{
    const double n = lua_tonumber(L, index);
    if (!std::isfinite(n) || std::fabs(n) >= 9.2e18)
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(n));
}

int32_t I32Arg(lua_State* L, int index)
{
    return static_cast<int32_t>(U32Arg(L, index));
}

std::string TextArg(lua_State* L, int index)
{
    size_t length = 0;
    const char* text = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &length) : nullptr;
    return text ? std::string(text, length) : std::string();
}

std::string Unescaped(std::string text)
{
    UnescapeString(text);
    return text;
}

// The ongoing quest the first argument names, made with every default when it is new.
ONGOING_QUEST_INFO& OngoingArg(lua_State* L)
{
    CRenewQuestMgr* mgr = Mgr(L);
    const uint32_t questId = U32Arg(L, 1);
    if (!mgr->FindOngoingQuest(questId))
        mgr->StoreOngoingQuestInfo(questId, ONGOING_QUEST_INFO());
    return *mgr->FindOngoingQuest(questId);
}

int AddOngoingDescription(lua_State* L)
{
    OngoingArg(L).descriptions.push_back(Unescaped(TextArg(L, 2)));
    return 0;
}

int AddOngoingRewardInfo(lua_State* L)
{
    OngoingArg(L).rewards.emplace_back(U32Arg(L, 2), U32Arg(L, 3));
    return 0;
}

int InsertRecommededQuestInfo(lua_State* L)
{
    RECOMMENDED_QUEST_INFO info;
    info.title = TextArg(L, 2);
    info.iconName = TextArg(L, 3);
    info.summary = TextArg(L, 4);
    info.extraText = TextArg(L, 5);
    info.npcSpriteName = TextArg(L, 6);
    info.naviTargetName = TextArg(L, 7);
    info.naviX = I32Arg(L, 8);
    info.naviY = I32Arg(L, 9);
    info.typeLabel = CRenewQuestMgr::GetQuestTypeLabel(info.iconName);
    Mgr(L)->StoreRecommendedQuestInfo(U32Arg(L, 1), info);
    return 0;
}

int AddRecommendedQuestInfo(lua_State* L)
{
    CRenewQuestMgr* mgr = Mgr(L);
    const uint32_t questId = U32Arg(L, 1);
    const int32_t index = I32Arg(L, 2);
    // The record has three lists: a line for any other list is dropped.
    if (index < 0 || index >= RECOMMENDED_QUEST_INFO::kInfoLists)
        return 0;
    if (!mgr->FindRecommendedQuest(questId))
        mgr->StoreRecommendedQuestInfo(questId, RECOMMENDED_QUEST_INFO());
    mgr->FindRecommendedQuest(questId)->infoLists[static_cast<size_t>(index)].push_back(Unescaped(TextArg(L, 3)));
    return 0;
}

int SetRecommendedQuestActive(lua_State* L)
{
    Mgr(L)->SetRecommendedActiveFlag(U32Arg(L, 1), 0);
    return 0;
}

void Register(lua_State* L, CRenewQuestMgr* mgr)
{
    const std::pair<const char*, lua_CFunction> functions[] = {
        {"AddOngoingDescription", AddOngoingDescription},
        {"AddOngoingRewardInfo", AddOngoingRewardInfo},
        {"InsertRecommededQuestInfo", InsertRecommededQuestInfo},
        {"AddRecommendedQuestInfo", AddRecommendedQuestInfo},
        {"SetRecommendedQuestActive", SetRecommendedQuestActive},
    };
    for (const auto& [name, function] : functions)
    {
        lua_pushlightuserdata(L, mgr);
        lua_pushcclosure(L, function, 1);
        lua_setglobal(L, name);
    }
}

} // namespace CRenewQuestMgrLua

namespace CRenewQuestMgrFiles
{

void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

uint16_t GetU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t GetU32(const uint8_t* at)
{
    return static_cast<uint32_t>(GetU16(at)) | (static_cast<uint32_t>(GetU16(at + 2)) << 16);
}

// The hunting slots a quest writes: the ones in use, of its three.
int SnapshotHunts(const ONGOING_QUEST_INFO& quest)
{
    return std::clamp<int>(quest.objectiveCount, 0, ONGOING_QUEST_INFO::kObjectiveSlots);
}

// The saved list of one table: the table emptied, then set to the listed ids, one a line.
template <class Map, class Pick>
std::string ListText(const char* table, const Map& entries, Pick isListed)
{
    std::string text = std::string(table) + " = {}\r\n\r\n" + table + " = \r\n{\r\n";
    for (const auto& [id, entry] : entries)
        if (isListed(entry))
            text += "\t" + std::to_string(static_cast<int32_t>(id)) + ",\r\n";
    return text + "}";
}

bool WriteList(const char* path, const std::string& text)
{
    CFile file;
    if (!file.Open(path, CFile::kModeWrite, false, true))
        return false;
    const bool written = file.Write(text.data(), static_cast<int>(text.size()));
    return file.Close() && written;
}

} // namespace CRenewQuestMgrFiles

bool CRenewQuestMgr::SetQuestFlag(uint32_t questId, int flag)
{
    ONGOING_QUEST_INFO* entry = FindOngoingQuest(questId);
    if (!entry)
        return false;
    entry->questFlag = static_cast<uint8_t>(flag);
    return true;
}

bool CRenewQuestMgr::SetSimpleViewFlag(uint32_t questId, int flag)
{
    ONGOING_QUEST_INFO* entry = FindOngoingQuest(questId);
    if (!entry)
        return false;
    entry->simpleView = static_cast<uint8_t>(flag);
    return true;
}

ONGOING_QUEST_INFO* CRenewQuestMgr::FindOngoingQuest(uint32_t questId)
{
    const auto it = m_quests.find(questId);
    return it == m_quests.end() ? nullptr : &it->second;
}

RECOMMENDED_QUEST_INFO* CRenewQuestMgr::FindRecommendedQuest(uint32_t questId)
{
    const auto it = m_recommended.find(questId);
    return it == m_recommended.end() ? nullptr : &it->second;
}

void CRenewQuestMgr::StoreRecommendedQuestInfo(uint32_t questId, const RECOMMENDED_QUEST_INFO& entry)
{
    m_recommended[questId] = entry;
}

bool CRenewQuestMgr::SetRecommendedActiveFlag(uint32_t questId, int flag)
{
    RECOMMENDED_QUEST_INFO* entry = FindRecommendedQuest(questId);
    if (!entry)
        return false;
    entry->questFlag = static_cast<uint8_t>(flag);
    return true;
}

void CRenewQuestMgr::SetValue(int kind, int value)
{
    if (kind == kHuntNameLengthValue)
        m_huntNameLength = value;
}

bool CRenewQuestMgr::LoadQuestData(CLuaBridge* lua)
{
    m_lua = nullptr;
    if (!lua || !lua->IsOpen())
        return false;
    CRenewQuestMgrLua::Register(lua->GetState(), this);
    // Each file is run on its own: one missing or broken leaves the others' quests.
    lua->LoadScript(kDescriptionScript, true, false);
    // The saved lists are the player's files: they may only set their own table, as data.
    CSavedLuaData({"OngoingSimpleViewList"}).Load(*lua, kSimpleViewListScript);
    CSavedLuaData({"RecommendedActiveList"}).Load(*lua, kActiveListScript);
    lua->LoadScript(kQuestListScript, false, true);
    lua->LoadScript(kRecommendedListScript, false, true);
    m_lua = lua;
    // A function no file defined is not asked: every quest stays untitled, rather than a
    // failed call reported for each quest the server names.
    bool activeLoaded = false;
    for (const char* load : {"RecommendedQuestInfoLoad", "RecommendedQuestActiveLoad"})
        activeLoaded = lua->HasFunction(load) && lua->CallFunc(load, "");
    return activeLoaded;
}

bool CRenewQuestMgr::Describe(uint32_t questId, ONGOING_QUEST_INFO& entry) const
{
    if (!m_lua || !m_lua->HasFunction("GetOngoingQuestInfoByID"))
        return false;
    bool shown = true;
    const char* texts[7] = {};
    int numbers[3] = {};
    if (!m_lua->CallFunc("GetOngoingQuestInfoByID", "d>bsssssssddd", static_cast<long long>(questId), &shown,
                         &texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5], &texts[6], &numbers[0],
                         &numbers[1], &numbers[2]))
        return false;
    std::string* fields[7] = {&entry.title,          &entry.iconName,    &entry.summary,    &entry.npcSpriteName,
                              &entry.naviTargetName, &entry.detailText1, &entry.detailText2};
    for (size_t i = 0; i < 7; ++i)
        *fields[i] = texts[i] ? texts[i] : "";
    entry.naviX = numbers[0];
    entry.naviY = numbers[1];
    entry.viewOption = numbers[2];
    entry.simpleView = (shown && numbers[2] != 1) ? 1 : 0;
    entry.typeLabel = GetQuestTypeLabel(entry.iconName);
    return true;
}

bool CRenewQuestMgr::QueryOngoingQuestInfo(uint32_t questId, ONGOING_QUEST_INFO& entry)
{
    Describe(questId, entry);
    StoreOngoingQuestInfo(questId, entry);
    if (!m_lua || !m_lua->IsOpen())
        return false;
    bool answered = false;
    for (const char* more : {"GetOngoingDescription", "GetOngoingRewardInfo"})
        answered = m_lua->HasFunction(more) && m_lua->CallFunc(more, "d", static_cast<long long>(questId));
    return answered;
}

const ONGOING_QUEST_INFO& CRenewQuestMgr::GetOngoingQuestInfo(uint32_t questId) const
{
    static const ONGOING_QUEST_INFO kUnknown;
    const auto it = m_quests.find(questId);
    return it == m_quests.end() ? kUnknown : it->second;
}

const RECOMMENDED_QUEST_INFO& CRenewQuestMgr::GetRecommendedQuestInfo(uint32_t questId) const
{
    static const RECOMMENDED_QUEST_INFO kUnknown;
    const auto it = m_recommended.find(questId);
    return it == m_recommended.end() ? kUnknown : it->second;
}

const char* CRenewQuestMgr::GetQuestTypeLabel(const std::string& iconName)
{
    for (const auto& [key, label] : CRenewQuestMgrTexts::kTypeLabels)
        if (iconName.find(key) != std::string::npos)
            return label;
    return "NORMAL QUEST";
}

std::string CRenewQuestMgr::MakeConditionText(int flags, int minLevel, int maxLevel) const
{
    std::string text;
    const auto bits = static_cast<uint32_t>(flags);
    for (const CRenewQuestMgrTexts::Condition& c : CRenewQuestMgrTexts::kConditions)
    {
        if (!(bits & (1u << c.bit)))
            continue;
        std::string word = MsgStr(c.message);
        // The element texts end in a number's format; a text too short to have one is
        // taken whole.
        if (c.cutNumber && word.size() >= 2)
            word.resize(word.size() - 2);
        text += word + " ";
    }
    return text + CRenewQuestMgrTexts::LevelRange(minLevel, maxLevel);
}

std::string CRenewQuestMgr::SimpleViewListText() const
{
    return CRenewQuestMgrFiles::ListText("OngoingSimpleViewList", m_quests,
                                         [](const ONGOING_QUEST_INFO& q) { return q.simpleView == 0; });
}

bool CRenewQuestMgr::SaveOngoingSimpleViewList() const
{
    return CRenewQuestMgrFiles::WriteList(kSimpleViewListFile, SimpleViewListText());
}

bool CRenewQuestMgr::SaveRecommendedActiveList() const
{
    return CRenewQuestMgrFiles::WriteList(
        kActiveListFile,
        CRenewQuestMgrFiles::ListText("RecommendedActiveList", m_recommended,
                                      [](const RECOMMENDED_QUEST_INFO& q) { return q.questFlag == 0; }));
}

size_t CRenewQuestMgr::GetOngoingQuestSnapshotSize() const
{
    size_t size = 4;
    for (const auto& [id, quest] : m_quests)
        size += kSnapshotQuestSize + kSnapshotHuntSize * static_cast<size_t>(CRenewQuestMgrFiles::SnapshotHunts(quest));
    return size;
}

std::vector<uint8_t> CRenewQuestMgr::WriteOngoingQuestSnapshot() const
{
    using namespace CRenewQuestMgrFiles;
    std::vector<uint8_t> out(GetOngoingQuestSnapshotSize(), 0);
    PutU32(out, 0, static_cast<uint32_t>(m_quests.size()));
    size_t at = 4;
    for (const auto& [id, quest] : m_quests)
    {
        const int hunts = SnapshotHunts(quest);
        PutU32(out, at, static_cast<uint32_t>(id));
        out[at + 4] = quest.questFlag;
        PutU16(out, at + 6, static_cast<uint16_t>(hunts));
        const int16_t times[] = {quest.endYear, quest.endMonth, quest.endDay, quest.endHour, quest.endMinute};
        for (size_t i = 0; i < 5; ++i)
            PutU16(out, at + 8 + 2 * i, static_cast<uint16_t>(times[i]));
        at += kSnapshotQuestSize;
        for (int slot = 0; slot < hunts; ++slot)
        {
            const ONGOING_QUEST_INFO::Objective& o = quest.objectives[static_cast<size_t>(slot)];
            PutU32(out, at, static_cast<uint32_t>(o.key1));
            PutU32(out, at + 4, static_cast<uint32_t>(o.conditionFlags));
            PutU32(out, at + 8, static_cast<uint32_t>(o.targetId));
            PutU16(out, at + 12, static_cast<uint16_t>(o.minLevel));
            PutU16(out, at + 14, static_cast<uint16_t>(o.maxLevel));
            PutU16(out, at + 16, static_cast<uint16_t>(o.currentCount));
            PutU16(out, at + 18, static_cast<uint16_t>(o.requiredCount));
            const size_t nameLength = std::min(o.targetName.size(), ONGOING_QUEST_INFO::kTargetNameLength);
            std::memcpy(out.data() + at + 20, o.targetName.data(), nameLength);
            at += kSnapshotHuntSize;
        }
    }
    return out;
}

bool CRenewQuestMgr::ReadOngoingQuestSnapshot(const uint8_t* data, size_t length)
{
    using namespace CRenewQuestMgrFiles;
    if (!data || length < 4)
        return false;
    const auto count = static_cast<int32_t>(GetU32(data));
    if (count < 0)
        return false;
    const bool longNames = m_huntNameLength == kLongHuntName;
    const size_t huntSize = longNames ? kSnapshotHuntSize : kSnapshotShortHuntSize;
    const size_t nameWidth = longNames ? ONGOING_QUEST_INFO::kTargetNameLength : static_cast<size_t>(kShortHuntName);
    size_t at = 4;
    bool whole = true;
    for (int32_t q = 0; q < count; ++q)
    {
        if (length - at < kSnapshotQuestSize)
        {
            whole = false;
            break;
        }
        const uint8_t* record = data + at;
        const uint32_t questId = GetU32(record);
        const auto hunts = static_cast<int16_t>(GetU16(record + 6));
        at += kSnapshotQuestSize;
        if (hunts < 0 || static_cast<size_t>(hunts) * huntSize > length - at)
        {
            whole = false;
            break;
        }
        if (ONGOING_QUEST_INFO* known = FindOngoingQuest(questId))
        {
            known->questFlag = record[4];
            at += static_cast<size_t>(hunts) * huntSize;
            continue;
        }
        ONGOING_QUEST_INFO entry;
        entry.questFlag = record[4];
        int16_t* times[] = {&entry.endYear, &entry.endMonth, &entry.endDay, &entry.endHour, &entry.endMinute};
        for (size_t i = 0; i < 5; ++i)
            *times[i] = static_cast<int16_t>(GetU16(record + 8 + 2 * i));
        // The entry has three hunting slots: further records are passed over.
        const int kept = std::min<int>(hunts, ONGOING_QUEST_INFO::kObjectiveSlots);
        entry.objectiveCount = static_cast<int8_t>(kept);
        for (int slot = 0; slot < kept; ++slot)
        {
            const uint8_t* hunt = data + at + static_cast<size_t>(slot) * huntSize;
            ONGOING_QUEST_INFO::Objective& o = entry.objectives[static_cast<size_t>(slot)];
            o.SetObjectiveId(static_cast<int32_t>(GetU32(hunt)));
            o.conditionFlags = static_cast<int32_t>(GetU32(hunt + 4));
            o.targetId = static_cast<int32_t>(GetU32(hunt + 8));
            o.minLevel = static_cast<int16_t>(GetU16(hunt + 12));
            o.maxLevel = static_cast<int16_t>(GetU16(hunt + 14));
            o.currentCount = static_cast<int16_t>(GetU16(hunt + 16));
            o.requiredCount = static_cast<int16_t>(GetU16(hunt + 18));
            const char* name = reinterpret_cast<const char*>(hunt + 20);
            o.targetName.assign(name, strnlen(name, nameWidth));
        }
        at += static_cast<size_t>(hunts) * huntSize;
        QueryOngoingQuestInfo(questId, entry);
    }
    return whole;
}
