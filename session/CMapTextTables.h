#pragma once

#include "foundation/file/CCommonObject.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small per-map text tables read at start-up from the data folder: the music of each
// map, the indoor maps, fog and camera view points, maps without a minimap, the map
// positions of the world map and the item ids a buying store accepts. Lookups by map name
// treat a four-digit instance prefix as its last digit (see NormalizeMapName).
class CMapTextTables : public CCommonObject
{
public:
    static constexpr int kFogValues = 4;
    static constexpr int kViewPointValues = 9;
    // The most groups a map-position file may declare; a larger count is refused.
    static constexpr int kMaxMapPosGroups = 4096;

    struct MapParamEntry
    {
        std::string mapName;
        std::vector<std::string> values;
    };
    struct MapPosRect
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        int valid = 0;
    };
    using MapPosMap = std::map<std::string, MapPosRect>;

    // ---- Readers (each answers whether its file was found) ----------------------------
    bool LoadMp3NameTable();
    bool LoadIndoorMapTable();
    bool LoadFogTable();
    bool LoadViewPointTable();
    bool LoadMapPosTable();
    bool LoadExceptionMinimapTable();
    bool LoadMirrorItemIds(std::vector<int>& out);
    // Hands each (map file, display name) pair of "mapNameTable.txt" to the receiver.
    template <class F>
    bool ForEachMapDisplayName(F&& receive)
    {
        std::vector<std::string> fields;
        const bool found = ReadFields("mapNameTable.txt", fields);
        for (size_t i = 0; i + 1 < fields.size(); i += 2)
            receive(fields[i], fields[i + 1]);
        return found;
    }

    // The parsers behind the readers, over the file's text.
    static std::vector<MapParamEntry> ParseMapParams(std::string_view text, size_t valueCount);
    void ParseMapPosTable(std::string_view text);

    // ---- Lookups ------------------------------------------------------------------------
    // "0012@name" becomes "2@name": the three characters that start four places before an
    // '@' found past position 3 are dropped. Other names are unchanged.
    static std::string NormalizeMapName(const char* mapName);
    const char* GetBgmName(const char* mapName) const;
    bool IsIndoorMap(const char* mapName) const;
    // The values of the map (found set to 1), or shared empty values (found set to 0).
    const std::vector<std::string>* FindFogParameter(const char* mapName, int* found) const;
    const std::vector<std::string>* FindViewPoint(const char* mapName, int* found) const;
    bool IsMinimapAllowed(const char* mapName) const;

    // Rescales the group rectangles and the group bounds from the 1280 x 1024 layout to a
    // screen of this size; the per-name rectangles stay as read. Always true.
    bool ScaleWorldMapRects(int width, int height);

    // ---- Tables -----------------------------------------------------------------------
    std::vector<std::pair<std::string, std::string>> m_mp3NameTable;
    std::vector<std::string> m_indoorMapTable;
    std::vector<MapParamEntry> m_fogTable;
    std::vector<MapParamEntry> m_viewPointTable;
    std::vector<std::string> m_exceptionMinimapTable;
    MapPosMap m_mapPosNames;
    std::vector<MapPosMap> m_mapPosGroups;
    int m_mapPosGroupCount = -1;
    std::map<int, MapPosRect> m_mapPosGroupBounds;
    int m_worldMapRectsScaled = 0;

private:
    // The '#' fields of a table (the language folder's copy first); false when missing.
    bool ReadFields(const char* fileName, std::vector<std::string>& out);
    // The raw text of a data file (archives first, no language folder); false when missing.
    static bool ReadText(const char* fileName, std::string& out);
    static const MapParamEntry* FindParam(const std::vector<MapParamEntry>& table, const char* mapName);
};
