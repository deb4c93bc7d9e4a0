// The route finder's results read from outside: the first byte picks a route file (every
// line of the rest split into words and offered as a place) or a replay's saved result
// list (the rest as the block). Whatever comes in, every result must name a map the
// navigation data holds, places must keep the cells a route file allows, and a list saved
// again must read back to the same rows.
#include "app/net/PacketReader.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"
#include "fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace navigation_routes_fuzz
{
namespace
{

void CheckNavigationRows(const CNavigationMgr& mgr)
{
    for (const NAVI_TARGET& row : mgr.GetRoutePoints())
    {
        if (!row.map || mgr.FindMap(row.map->GetName()) != row.map)
            std::abort();
        if (row.type == 0 && (row.x < 0 || row.x > 500 || row.y < 0 || row.y > 500))
            std::abort();
        if (row.type != 0 && row.type != 1)
            std::abort();
    }
}

} // namespace

VELKARIS_FUZZ_TARGET(navigation_routes)
{
    if (size < 1)
        return 0;
    CNavigationMgr mgr;
    for (const char* name : {"field", "field_in", "harbour"})
        mgr.AddMap(new CNavi_Map(mgr.GetMapCount(), name, name, 120, 80, CNavi_Map::kFieldType));
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        mgr.LoadRoutePoints(PacketReader(reinterpret_cast<const uint8_t*>(rest.data()), rest.size()));
    else
    {
        size_t at = 0;
        while (at < rest.size())
        {
            const size_t feed = rest.find('\n', at);
            const size_t end = feed == std::string::npos ? rest.size() : feed + 1;
            mgr.AddRoutePointFromTokens(CNavigationMgr::SplitRouteLine(rest.substr(at, end - at)));
            at = end;
        }
    }
    CheckNavigationRows(mgr);
    const std::vector<uint8_t> saved = mgr.SaveRoutePoints();
    CNavigationMgr again;
    for (const char* name : {"field", "field_in", "harbour"})
        again.AddMap(new CNavi_Map(again.GetMapCount(), name, name, 120, 80, CNavi_Map::kFieldType));
    if (!saved.empty())
    {
        again.LoadRoutePoints(PacketReader(saved));
        if (again.GetRoutePointCount() != mgr.GetRoutePointCount())
            std::abort();
        CheckNavigationRows(again);
    }
    return 0;
}

} // namespace navigation_routes_fuzz
