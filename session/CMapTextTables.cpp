#include "session/CMapTextTables.h"

#include "foundation/file/CFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

bool ByName(const CMapTextTables::MapParamEntry& a, const CMapTextTables::MapParamEntry& b)
{
    return a.mapName < b.mapName;
}

void Grow(CMapTextTables::MapPosRect& box, const CMapTextTables::MapPosRect& r)
{
    if (!box.valid)
    {
        box = r;
        return;
    }
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
}

int ScaleX(int x, float factor)
{
    return static_cast<int>(static_cast<double>(static_cast<float>(x) * factor) + 0.5);
}

} // namespace

// ---- Readers ---------------------------------------------------------------------------

bool CMapTextTables::ReadFields(const char* fileName, std::vector<std::string>& out)
{
    out.clear();
    std::vector<char*> fields;
    const bool found = ReadTextTable(fields, fileName, 0);
    out.reserve(fields.size());
    for (const char* field : fields)
        if (field)
            out.emplace_back(field);
    // The fields are copied out; the read blocks are not needed any longer.
    Clear();
    return found;
}

bool CMapTextTables::ReadText(const char* fileName, std::string& out)
{
    out.clear();
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
        return false;
    out.assign(file.GetBuffer(), file.GetSize());
    file.Close();
    return true;
}

bool CMapTextTables::LoadMp3NameTable()
{
    std::vector<std::string> fields;
    const bool found = ReadFields("mp3NameTable.txt", fields);
    m_mp3NameTable.clear();
    m_mp3NameTable.reserve(512);
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        m_mp3NameTable.emplace_back(fields[i], fields[i + 1]);
    std::sort(m_mp3NameTable.begin(), m_mp3NameTable.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

bool CMapTextTables::LoadIndoorMapTable()
{
    const bool found = ReadFields("indoorRswTable.txt", m_indoorMapTable);
    std::sort(m_indoorMapTable.begin(), m_indoorMapTable.end());
    return found;
}

bool CMapTextTables::LoadExceptionMinimapTable()
{
    const bool found = ReadFields("ExceptionMinimapNameTable.txt", m_exceptionMinimapTable);
    std::sort(m_exceptionMinimapTable.begin(), m_exceptionMinimapTable.end());
    return found;
}

bool CMapTextTables::LoadMirrorItemIds(std::vector<int>& out)
{
    std::vector<std::string> fields;
    const bool found = ReadFields("BuyingStoreItemList.txt", fields);
    out.reserve(std::max<size_t>(512, out.size() + fields.size()));
    for (const std::string& field : fields)
        out.push_back(std::atoi(field.c_str()));
    return found;
}

bool CMapTextTables::LoadFogTable()
{
    m_fogTable.clear();
    std::string text;
    if (!ReadText("fogParameterTable.txt", text))
        return false;
    m_fogTable = ParseMapParams(text, kFogValues);
    return true;
}

bool CMapTextTables::LoadViewPointTable()
{
    m_viewPointTable.clear();
    std::string text;
    if (!ReadText("ViewPointTable.txt", text))
        return false;
    m_viewPointTable = ParseMapParams(text, kViewPointValues);
    return true;
}

bool CMapTextTables::LoadMapPosTable()
{
    std::string text;
    if (!ReadText("mapPosTable.txt", text))
    {
        m_mapPosNames.clear();
        m_mapPosGroupBounds.clear();
        m_mapPosGroups.clear();
        return false;
    }
    ParseMapPosTable(text);
    return true;
}

// ---- Parsers ---------------------------------------------------------------------------

std::vector<CMapTextTables::MapParamEntry> CMapTextTables::ParseMapParams(std::string_view text, size_t valueCount)
{
    std::vector<MapParamEntry> table;
    std::string field;
    MapParamEntry record;
    bool haveName = false;
    for (char c : text)
    {
        if (c == '\n' || c == '\r')
        {
            // A line break starts a new field; the record itself goes on.
            field.clear();
            continue;
        }
        if (c != '#')
        {
            field.push_back(c);
            continue;
        }
        if (!haveName)
        {
            record.mapName = field;
            haveName = true;
        }
        else
        {
            record.values.push_back(field);
            if (record.values.size() == valueCount)
            {
                table.push_back(std::move(record));
                record = MapParamEntry();
                haveName = false;
            }
        }
        field.clear();
    }
    std::stable_sort(table.begin(), table.end(), ByName);
    return table;
}

void CMapTextTables::ParseMapPosTable(std::string_view text)
{
    m_mapPosNames.clear();
    m_mapPosGroupBounds.clear();
    m_mapPosGroups.clear();

    std::string field;
    int fieldIndex = 0; // 0 group, 1 name, 2..5 left, top, right, bottom
    int current = 0;
    std::string name;
    int coords[4] = {};
    MapPosRect bounds;

    for (char c : text)
    {
        if (c == '\n' || c == '\r')
        {
            field.clear();
            continue;
        }
        if (c == '@')
        {
            if (m_mapPosGroupCount == -1)
            {
                const int count = std::atoi(field.c_str());
                // A count that cannot be a number of groups declares none.
                m_mapPosGroupCount = count >= 0 && count <= kMaxMapPosGroups ? count : 0;
                m_mapPosGroups.assign(static_cast<size_t>(m_mapPosGroupCount), MapPosMap());
            }
            field.push_back(c);
            continue;
        }
        if (c != '#')
        {
            field.push_back(c);
            continue;
        }

        if (fieldIndex == 0)
        {
            const int group = std::atoi(field.c_str());
            if (group != current && bounds.valid)
            {
                m_mapPosGroupBounds[current] = bounds;
                bounds = MapPosRect();
                current = group;
            }
        }
        else if (fieldIndex == 1)
        {
            name = field;
        }
        else
        {
            coords[fieldIndex - 2] = std::atoi(field.c_str());
        }
        field.clear();
        if (++fieldIndex < 6)
            continue;

        fieldIndex = 0;
        // A record of a group the count line did not declare has nowhere to go.
        if (current < 0 || static_cast<size_t>(current) >= m_mapPosGroups.size())
            continue;
        const MapPosRect rect{coords[0], coords[1], coords[2], coords[3], 1};
        m_mapPosGroups[static_cast<size_t>(current)][name] = rect;
        m_mapPosNames[name] = rect;
        Grow(bounds, rect);
    }
    if (bounds.valid)
        m_mapPosGroupBounds[current] = bounds;
}

// ---- Lookups ---------------------------------------------------------------------------

std::string CMapTextTables::NormalizeMapName(const char* mapName)
{
    std::string name = mapName ? mapName : "";
    const size_t at = name.find('@');
    if (at != std::string::npos && at > 3)
        name.erase(at - 4, 3);
    return name;
}

const char* CMapTextTables::GetBgmName(const char* mapName) const
{
    const std::string name = NormalizeMapName(mapName);
    auto it = std::lower_bound(m_mp3NameTable.begin(), m_mp3NameTable.end(), name,
                               [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (it != m_mp3NameTable.end() && it->first == name)
        return it->second.c_str();
    return "bgm\\01.mp3";
}

bool CMapTextTables::IsIndoorMap(const char* mapName) const
{
    return std::binary_search(m_indoorMapTable.begin(), m_indoorMapTable.end(), NormalizeMapName(mapName));
}

const CMapTextTables::MapParamEntry* CMapTextTables::FindParam(const std::vector<MapParamEntry>& table,
                                                               const char* mapName)
{
    MapParamEntry key;
    key.mapName = NormalizeMapName(mapName);
    auto it = std::lower_bound(table.begin(), table.end(), key, ByName);
    return it != table.end() && it->mapName == key.mapName ? &*it : nullptr;
}

const std::vector<std::string>* CMapTextTables::FindFogParameter(const char* mapName, int* found) const
{
    static const std::vector<std::string> none(kFogValues);
    const MapParamEntry* entry = FindParam(m_fogTable, mapName);
    if (found)
        *found = entry ? 1 : 0;
    return entry ? &entry->values : &none;
}

const std::vector<std::string>* CMapTextTables::FindViewPoint(const char* mapName, int* found) const
{
    static const std::vector<std::string> none(kViewPointValues);
    const MapParamEntry* entry = FindParam(m_viewPointTable, mapName);
    if (found)
        *found = entry ? 1 : 0;
    return entry ? &entry->values : &none;
}

bool CMapTextTables::IsMinimapAllowed(const char* mapName) const
{
    const std::string name = mapName ? mapName : "";
    return std::find(m_exceptionMinimapTable.begin(), m_exceptionMinimapTable.end(), name) ==
           m_exceptionMinimapTable.end();
}

bool CMapTextTables::ScaleWorldMapRects(int width, int height)
{
    const float sx = static_cast<float>(width) / 1280.0f;
    const float sy = static_cast<float>(height - 17) / 1024.0f;
    auto scale = [&](MapPosRect& r) {
        r.left = ScaleX(r.left, sx);
        r.right = ScaleX(r.right, sx);
        r.top = ScaleX(r.top, sy) + 17;
        r.bottom = ScaleX(r.bottom, sy) + 17;
    };
    for (MapPosMap& group : m_mapPosGroups)
        for (auto& entry : group)
            scale(entry.second);
    for (auto& entry : m_mapPosGroupBounds)
        scale(entry.second);
    return true;
}
