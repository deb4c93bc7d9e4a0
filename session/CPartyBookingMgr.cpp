#include "session/CPartyBookingMgr.h"

#include "app/CSoundMgr.h"
#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

CPartyBookingMgr g_partyBookingMgr;

std::string CPartyBookingMgr::JobName(int code)
{
    if (code < 0)
        return std::string();
    return MsgStr(code <= 4 ? 1711 + code : 1624 + code);
}

std::string CPartyBookingMgr::JobsText(const std::array<int16_t, 6>& jobs)
{
    std::string text;
    for (int16_t job : jobs)
        if (job >= 0)
            text += JobName(job) + ",";
    // The final comma goes only from a text longer than two characters.
    if (text.size() > 2)
        text.pop_back();
    return text;
}

int CPartyBookingMgr::MaxBaseLevel()
{
    int best = 0;
    for (const auto& [key, value] : g_sessionMgr.m_maxLevels)
        if (key.rfind("BaseLevel", 0) == 0)
            best = std::max(best, value);
    return best;
}

namespace
{

// One loop over the Lua indexes first, first + 1, ... of a "map_list" query. call answers
// false for a failed call and otherwise sets the name, null for the script's end mark. A
// failed call ends the loop or moves on to the next index; either way the loop stops after
// kMaxLuaEntries indexes, marking cutShort. Answers the index the loop stopped at.
template <class Call>
int ReadLuaIndexes(int first, bool skipFailed, bool& cutShort, Call call)
{
    for (int index = first; index < first + CPartyBookingMgr::kMaxLuaEntries; ++index)
    {
        const char* name = nullptr;
        if (!call(index, name))
        {
            if (skipFailed)
                continue;
            return index;
        }
        if (!name)
            return index;
    }
    cutShort = true;
    return first + CPartyBookingMgr::kMaxLuaEntries;
}

CPartyBookingMgr::MapList ReadLists(CLuaBridge* lua, int firstRegion, int firstMapRegion, bool skipFailed)
{
    CPartyBookingMgr::MapList list;
    if (!lua || !lua->IsOpen())
        return list;
    lua->GetGlobalTable("map_list");
    lua->ClearStack();
    const int end = ReadLuaIndexes(firstRegion, skipFailed, list.cutShort, [&](int region, const char*& name) {
        int number = 0;
        if (!lua->CallFunc("queryRegionInfo", "d>ds", region, &number, &name))
            return false;
        if (name)
            list.regions.emplace_back(name);
        return true;
    });
    lua->GetGlobalTable("map_list");
    lua->ClearStack();
    for (int region = firstMapRegion; region < end; ++region)
    {
        std::vector<std::string> maps;
        ReadLuaIndexes(1, skipFailed, list.cutShort, [&](int m, const char*& name) {
            int a = 0, b = 0, c = 0, d = 0, e = 0;
            if (!lua->CallFunc("queryMapInfo", "dd>ddsddd", region, m, &a, &b, &name, &c, &d, &e))
                return false;
            if (name)
                maps.emplace_back(name);
            return true;
        });
        list.maps[region] = std::move(maps);
    }
    return list;
}

} // namespace

CPartyBookingMgr::MapList CPartyBookingMgr::ReadMapList(CLuaBridge* lua, int firstMapRegion)
{
    // The windows' combos: a call that fails ends the list, so a broken script can never
    // keep these loops going.
    return ReadLists(lua, 1, firstMapRegion, false);
}

CPartyBookingMgr::MapList CPartyBookingMgr::ReadPlaceLists(CLuaBridge* lua)
{
    return ReadLists(lua, kFirstPlaceRegion, kFirstPlaceRegion, true);
}

void CPartyBookingMgr::LoadMapList(CLuaBridge* lua)
{
    m_mapList = ReadPlaceLists(lua);
    if (m_mapList.cutShort)
        ShowCodePageMessageBox("map_list: queryRegionInfo or queryMapInfo gave no end mark within " +
                                   std::to_string(kMaxLuaEntries) + " indexes",
                               "CPartyBookingMgr");
}

std::optional<CPartyBookingMgr::lcDisplay> CPartyBookingMgr::MakeDisplay(const PARTY_BOOKING_ENTRY& entry) const
{
    const int high = (static_cast<uint16_t>(entry.mapCode) >> 8) & 0xFF;
    const int low = static_cast<uint16_t>(entry.mapCode) & 0xFF;
    // Region number p names the region at position p - 1 (0 for p = 0) and the maps of Lua
    // region p + 1; Lua region 1 has no maps here, so p = 0 never resolves. A number past
    // the loaded regions fails like an unknown map.
    const size_t regionAt = high == 0 ? 0 : static_cast<size_t>(high - 1);
    const auto maps = m_mapList.maps.find(high + 1);
    if (regionAt >= m_mapList.regions.size() || maps == m_mapList.maps.end() ||
        static_cast<size_t>(low) >= maps->second.size())
        return std::nullopt;

    lcDisplay display;
    char text[64];
    const time_t stamp = static_cast<time_t>(entry.timeStamp);
    struct tm local = {};
    localtime_r(&stamp, &local);
    std::snprintf(text, sizeof text, " %02d : %02d ", local.tm_hour, local.tm_min);
    display.time = text;
    display.name = entry.name;
    std::snprintf(text, sizeof text, "%02d~%02d", entry.level, std::min(entry.level + kLevelBand, MaxBaseLevel()));
    display.levelBand = text;
    display.place = m_mapList.regions[regionAt] + " " + maps->second[static_cast<size_t>(low)];
    display.jobs = JobsText(entry.jobs);
    display.name2 = entry.name;
    return display;
}

void CPartyBookingMgr::AddSearchResults(const PARTY_BOOKING_ENTRY* entries, int count, bool more)
{
    moreResults = more;
    for (int i = 0; entries && i < count; ++i)
    {
        const PARTY_BOOKING_ENTRY& entry = entries[i];
        // The next page starts after the last entry received, shown or not: an entry that
        // can't be shown must not be asked for again and again.
        lastIndex = entry.index;
        const std::optional<lcDisplay> display = MakeDisplay(entry);
        if (!display)
            continue;
        // A booking listed already keeps its row.
        m_shown.emplace(entry.index, Row{entry.index, *display});
        if (!more)
            more = RevealPending();
    }
    // The flag stays the server's: with bookings still held back here, the next page
    // shows them instead of asking the server again.
    if (more)
    {
        Row row;
        row.key = int64_t{lastIndex} + 1;
        row.display.moreRow = true;
        m_shown[row.key] = row;
    }
}

bool CPartyBookingMgr::PassesFilter(const SearchFilter& f, const PARTY_BOOKING_ENTRY& entry)
{
    if (f.level > 0 && (entry.level < f.level || entry.level > f.level + kLevelBand))
        return false;
    if (f.mapCode > 0 && entry.mapCode != f.mapCode)
        return false;
    if (f.jobCode <= 0)
        return true;
    return std::find(entry.jobs.begin(), entry.jobs.end(), f.jobCode) != entry.jobs.end();
}

void CPartyBookingMgr::OnBookingInserted(const PARTY_BOOKING_ENTRY& entry)
{
    if (hooks.listWindowOpen && hooks.listWindowOpen())
    {
        if (hooks.matchesSearch && !hooks.matchesSearch(entry))
            return;
        if (moreResults)
        {
            if (const std::optional<lcDisplay> display = MakeDisplay(entry))
                m_pending.emplace(entry.index, Row{entry.index, *display});
        }
        else
            AddSearchResults(&entry, 1, false);
        if (hooks.playAlarm)
            hooks.playAlarm();
        return;
    }
    if (searchReceived && !PassesFilter(filter, entry))
        return;
    if (!alarm)
        return;
    if (g_soundMgr)
        g_soundMgr->PlayWave("party_alarm.wav", 0, 0, 0, 250, 40, 1.0f);
    if (hooks.chatLine)
        hooks.chatLine(MsgStr(1753), 0xFFFF00, 14);
}

bool CPartyBookingMgr::RevealPending()
{
    for (int moved = 0; moved < kRevealPerCall && !m_pending.empty(); ++moved)
    {
        auto first = m_pending.begin();
        m_shown.emplace(first->first, std::move(first->second));
        m_pending.erase(first);
    }
    return !m_pending.empty();
}

void CPartyBookingMgr::ClearRows()
{
    m_shown.clear();
    m_pending.clear();
}

void CPartyBookingMgr::EraseRow(int64_t key)
{
    m_shown.erase(key);
}

void CPartyBookingMgr::RemoveBooking(int index)
{
    m_shown.erase(index);
    m_pending.erase(index);
}

void CPartyBookingMgr::SetSearchFilter(int level, int mapCode, int jobCode)
{
    filter = SearchFilter{level, mapCode, jobCode};
}

void CPartyBookingMgr::UpdateBookingJobs(int index, const std::array<int16_t, 6>& jobs)
{
    auto it = m_shown.find(index);
    if (it == m_shown.end() || it->second.display.moreRow)
    {
        it = m_pending.find(index);
        if (it == m_pending.end())
            return;
    }
    it->second.display.jobs = JobsText(jobs);
}

void CPartyBookingMgr::SetRegisteredJobs(const int16_t* jobs)
{
    m_registeredJobs.clear();
    for (int i = 0; jobs && i < PARTY_BOOKING_ENTRY::kJobSlots && jobs[i] >= 0; ++i)
        m_registeredJobs[jobs[i]] = true;
}

void CPartyBookingMgr::Reset()
{
    // The hooks and the place lists are the program's, read once at start-up; the alarm
    // option and the last search are the player's and stay for the next character.
    CPartyBookingMgr fresh;
    fresh.hooks = std::move(hooks);
    fresh.m_mapList = std::move(m_mapList);
    fresh.alarm = alarm;
    fresh.searchReceived = searchReceived;
    fresh.filter = filter;
    *this = std::move(fresh);
}
