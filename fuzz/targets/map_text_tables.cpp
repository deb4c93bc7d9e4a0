// The map text tables: the input stands as every table file in the data folder, each is
// read by its own reader, and the lookups are asked for a name found in the input and
// for fixed names, with the world map rectangles rescaled.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "session/CMapTextTables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(map_text_tables)
{
    static const std::string folder = FuzzDataDiskBase("map_text_tables");
    // An empty file does not open, as with every file the client reads.
    if (folder.empty() || size == 0)
        return 0;
    static const char* const kFiles[] = {
        "mp3NameTable.txt",        "indoorRswTable.txt",    "ExceptionMinimapNameTable.txt",
        "BuyingStoreItemList.txt", "fogParameterTable.txt", "ViewPointTable.txt",
        "mapPosTable.txt",         "mapNameTable.txt"};
    for (const char* name : kFiles)
        FuzzWriteFile(folder + "/data/" + name, data, size);
    CMapTextTables tables;
    std::vector<int> mirrorIds;
    if (!tables.LoadMp3NameTable() || !tables.LoadIndoorMapTable() || !tables.LoadExceptionMinimapTable() ||
        !tables.LoadMirrorItemIds(mirrorIds) || !tables.LoadFogTable() || !tables.LoadViewPointTable() ||
        !tables.LoadMapPosTable())
        __builtin_trap();
    size_t pairs = 0;
    tables.ForEachMapDisplayName([&pairs](const std::string&, const std::string&) { ++pairs; });
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string first = text.substr(0, text.find_first_of("#\r\n"));
    for (const std::string& name : {first, std::string("0012@hall.rsw"), std::string("hall.rsw")})
    {
        int found = 0;
        (void)tables.GetBgmName(name.c_str());
        (void)tables.IsIndoorMap(name.c_str());
        (void)tables.IsMinimapAllowed(name.c_str());
        const std::vector<std::string>* fog = tables.FindFogParameter(name.c_str(), &found);
        if (!fog || (found && fog->size() != CMapTextTables::kFogValues))
            __builtin_trap();
        const std::vector<std::string>* view = tables.FindViewPoint(name.c_str(), &found);
        if (!view || (found && view->size() != CMapTextTables::kViewPointValues))
            __builtin_trap();
        (void)CMapTextTables::NormalizeMapName(name.c_str());
    }
    tables.ScaleWorldMapRects(1024, 768);
    tables.ScaleWorldMapRects(0, 0);
    return 0;
}
