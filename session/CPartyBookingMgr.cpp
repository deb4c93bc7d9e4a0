#include "session/CPartyBookingMgr.h"

#include "app/CSoundMgr.h"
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
    {
        if (job < 0)
            continue;
        if (!text.empty())
            text += ",";
        text += JobName(job);
    }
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

CPartyBookingMgr::MapList CPartyBookingMgr::ReadMapList(CLuaBridge* lua, int firstMapRegion)
{
    MapList list;
    if (!lua || !lua->IsOpen())
        return list;
    // The data script answers a null name after its last entry. A call that fails ends the
    // list too, so a broken script can never keep these loops going.
    lua->GetGlobalTable("map_list");
    lua->ClearStack();
    int end = 1;
    for (; end <= kMaxLuaEntries; ++end)
    {
        int number = 0;
        const char* name = nullptr;
        if (!lua->CallFunc("queryRegionInfo", "d>ds", end, &number, &name) || !name)
            break;
        list.regions.emplace_back(name);
    }
    lua->GetGlobalTable("map_list");
    lua->ClearStack();
    for (int region = firstMapRegion; region < end; ++region)
    {
        std::vector<std::string> maps;
        for (int m = 1; m <= kMaxLuaEntries; ++m)
        {
            int a = 0, b = 0, c = 0, d = 0, e = 0;
            const char* name = nullptr;
            if (!lua->CallFunc("queryMapInfo", "dd>ddsddd", region, m, &a, &b, &name, &c, &d, &e) || !name)
                break;
            maps.emplace_back(name);
        }
        list.maps[region] = std::move(maps);
    }
    return list;
}

void CPartyBookingMgr::LoadMapList(CLuaBridge* lua)
{
    m_mapList = ReadMapList(lua, 1);
}

std::optional<CPartyBookingMgr::lcDisplay> CPartyBookingMgr::MakeDisplay(const PARTY_BOOKING_ENTRY& entry) const
{
    const int high = (static_cast<uint16_t>(entry.mapCode) >> 8) & 0xFF;
    const int low = static_cast<uint16_t>(entry.mapCode) & 0xFF;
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
        m_shown[entry.index] = Row{entry.index, *display};
        if (!more)
            more = RevealPending();
    }
    moreResults = more;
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
                m_pending[entry.index] = Row{entry.index, *display};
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
        m_shown[first->first] = first->second;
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
    Hooks kept = std::move(hooks);
    *this = CPartyBookingMgr();
    hooks = std::move(kept);
}
