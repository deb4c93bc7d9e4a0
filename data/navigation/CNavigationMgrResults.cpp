// The rows the navigation window lists and the world map marks: a search's results,
// sorted and grouped, or the places read from a route file.
#include "data/navigation/CNavigationMgr.h"

#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavi_Object.h"
#include "platform/fs/DiskFile.h"
#include "platform/fs/Path.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace
{

constexpr int kListedUnderMap = -1000;
constexpr int kNpcWeight = 10000;
constexpr size_t kRouteLineChunk = 1023;
constexpr size_t kRecordHead = 6;

bool ListedUnderMap(const NAVI_TARGET& row)
{
    return row.type == 3 && row.x == kListedUnderMap && row.y == kListedUnderMap;
}

// A row read back from a route-point block holds its map whatever its type.
const CNavi_Map* RowMap(const NAVI_TARGET& row)
{
    if (row.map)
        return row.map;
    return row.object ? row.object->GetMap() : nullptr;
}

const char* RowName(const NAVI_TARGET& row)
{
    if (row.map)
        return row.map->GetName();
    return row.object ? row.object->GetName() : "";
}

} // namespace

bool CNavigationMgr::SetSearchRequest(const std::string& text, int kind, int quiet)
{
    if (kind > 4)
        return false;
    searchText = text;
    m_quiet = quiet != 0;
    searchKind = kind;
    RunSearch();
    if (!m_quiet && hooks.showSearch)
        hooks.showSearch();
    return true;
}

bool CNavigationMgr::RunSearch()
{
    viewState = 0;
    if (!Search(searchText, 0, m_routePoints))
        return false;
    // Descending byte order of the texts.
    std::stable_sort(m_routePoints.begin(), m_routePoints.end(),
                     [](const NAVI_TARGET& a, const NAVI_TARGET& b) { return a.text > b.text; });
    GroupResults();
    // The group whose first row is exactly the typed text comes first.
    if (!searchText.empty() && m_groups.size() >= 2)
        for (size_t g = 0; g < m_groups.size(); ++g)
        {
            const std::vector<int>& group = m_groups[g];
            if (!group.empty() && m_routePoints[static_cast<size_t>(group.front())].text == searchText)
            {
                std::swap(m_groups[g], m_groups[0]);
                break;
            }
        }
    return true;
}

bool CNavigationMgr::RefreshSearch()
{
    if (!Search(searchText, searchKind, m_routePoints))
        return false;
    // Only an open navigation window lists the rows again; nothing opens or moves.
    if (hooks.resultsReplaced)
        hooks.resultsReplaced();
    return true;
}

int CNavigationMgr::GroupResults()
{
    ClearGroups();
    const int rows = GetRoutePointCount();
    if (searchKind == 0 || searchKind == 1)
        for (int i = 0; i < rows; ++i)
            if (m_routePoints[static_cast<size_t>(i)].type == 1)
                m_groups.push_back({i});
    for (int i = 0; i < rows; ++i)
    {
        const NAVI_TARGET& row = m_routePoints[static_cast<size_t>(i)];
        if (row.type == 1 || (searchKind != 0 && row.type != searchKind))
            continue;
        const int g = FindGroupFor(i);
        if (g == -1)
            m_groups.push_back({i});
        else
            m_groups[static_cast<size_t>(g)].push_back(i);
    }
    return rows;
}

int CNavigationMgr::GroupOnePerRow()
{
    ClearGroups();
    for (int i = 0; i < GetRoutePointCount(); ++i)
        m_groups.push_back({i});
    return GetRoutePointCount();
}

int CNavigationMgr::FindGroupFor(int index) const
{
    if (index < 0 || index >= GetRoutePointCount())
        return -1;
    const NAVI_TARGET& row = m_routePoints[static_cast<size_t>(index)];
    if (row.type == 0 || row.type == 1)
        return -1;
    for (size_t k = 0; k < m_groups.size(); ++k)
    {
        const std::vector<int>& group = m_groups[k];
        if (group.empty() || group.front() < 0 || group.front() >= GetRoutePointCount())
            return -1;
        const NAVI_TARGET& first = m_routePoints[static_cast<size_t>(group.front())];
        if (ListedUnderMap(row))
        {
            if (first.type != 1)
                continue;
            if (!first.HasObject() || !row.HasObject() || !row.object || !row.object->GetMap())
                return -1;
            if (first.map && std::strcmp(row.object->GetMap()->GetName(), first.map->GetName()) == 0)
                return static_cast<int>(k);
        }
        if (first.type == row.type)
        {
            if (!first.HasObject() || !row.HasObject())
                return -1;
            if (std::strcmp(RowName(first), RowName(row)) == 0)
                return static_cast<int>(k);
        }
    }
    return -1;
}

NAVI_TARGET CNavigationMgr::GetRoutePoint(int index) const
{
    if (index < 0 || index >= GetRoutePointCount())
        return NAVI_TARGET();
    return m_routePoints[static_cast<size_t>(index)];
}

std::string CNavigationMgr::GetRoutePointMapName(int index, int* number) const
{
    if (index < 0 || index >= GetRoutePointCount())
        return std::string();
    const NAVI_TARGET& row = m_routePoints[static_cast<size_t>(index)];
    if (number)
        *number = row.type == 3 && row.object ? row.object->GetIdHigh() : row.type == 2 ? kNpcWeight : 0;
    const CNavi_Map* map = row.HasObject() ? RowMap(row) : nullptr;
    return map ? std::string(map->GetName()) : std::string();
}

bool CNavigationMgr::AddRoutePointFromTokens(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return false;
    CNavi_Map* map = FindMap(words[0]);
    if (!map)
        return false;
    const auto [x, y] = ParseCellPair(words[1]);
    if (x == -1 || y == -1)
        return false;
    NAVI_TARGET row;
    row.type = 0;
    row.map = map;
    row.x = x;
    row.y = y;
    for (size_t i = 2; i < words.size(); ++i)
        row.text += " " + words[i];
    m_routePoints.push_back(std::move(row));
    return true;
}

std::vector<std::string> CNavigationMgr::SplitRouteLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line)
    {
        if (c == '\t' || c == ' ' || c == ',' || c == '\n')
        {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        }
        else
            word += c;
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

bool CNavigationMgr::LoadRouteFile(const std::string& fileName)
{
    // The name is resolved inside the folder: the file layer refuses one that leaves it.
    platform::PathOptions inFolder;
    inFolder.base = platform::Path::ToHost(kRouteFolder);
    platform::DiskFile file;
    if (fileName.empty() || inFolder.base.empty() ||
        !file.Open(fileName, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting, inFolder))
        return false;
    const int64_t size = file.Size();
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    size_t got = 0;
    file.Read(text.data(), text.size(), &got);
    text.resize(got);
    file.Close();

    ClearRoutePoints();
    size_t at = 0;
    while (at < text.size())
    {
        // A line ends after its line feed; a longer one is read in chunks of its own.
        const size_t feed = text.find('\n', at);
        const size_t end = feed == std::string::npos ? text.size() : feed + 1;
        const size_t stop = std::min(end, at + kRouteLineChunk);
        AddRoutePointFromTokens(SplitRouteLine(text.substr(at, stop - at)));
        at = stop;
    }
    GroupOnePerRow();
    if (!m_routePoints.empty() && recordEvent)
    {
        const std::vector<uint8_t> block = SaveRoutePoints();
        // The event's length field holds 16 bits; a longer list is not recorded.
        const size_t length = kRecordHead + block.size();
        if (length <= 0xFFFF)
        {
            std::vector<uint8_t> record(length);
            record[0] = 0xAE;
            record[1] = 0x08;
            record[2] = static_cast<uint8_t>(kRoutePointsEvent & 0xFF);
            record[3] = static_cast<uint8_t>(kRoutePointsEvent >> 8);
            record[4] = static_cast<uint8_t>(length & 0xFF);
            record[5] = static_cast<uint8_t>(length >> 8);
            std::copy(block.begin(), block.end(), record.begin() + kRecordHead);
            recordEvent(record);
        }
    }
    return true;
}
