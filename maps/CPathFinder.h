#pragma once

#include "maps/CPathInfo.h"
#include "maps/CPathMap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Finds walks from cell to cell: A* over the eight neighbours of a cell.
//
// - Cells of type 1 and 5 are blocked; the goal must be walkable, the start need not be
//   (an actor may be placed on a blocked cell and must still be able to walk off it).
// - A diagonal step is taken only when both cells beside it are walkable, so a walk
//   never cuts the corner of a blocked cell.
// - A straight step costs the time per cell, a diagonal 1.4 times that. The first step
//   is scaled by the distance from the sub-cell start point to the next cell's centre.
// - A search expands at most the search limit of cells (all of the map by default); a
//   goal outside the start's connected area is refused at once.
//
// Several finders may exist (the game mode's, the navigation's); each keeps its own
// working memory and map cache.
class CPathFinder
{
public:
    // Gives the walk grid of an altitude file by its file name ("name.gat"), or null.
    using MapLoader = std::function<std::shared_ptr<const CPathMap>(const std::string& fileName)>;

    static constexpr int kSubCellCentre = 8;

    CPathFinder() = default;
    ~CPathFinder() = default;
    CPathFinder(const CPathFinder&) = delete;
    CPathFinder& operator=(const CPathFinder&) = delete;

    // The map searched from now on (null: none). Its cells are copied when a new map is
    // set; a map handed over is not to be changed afterwards.
    void SetMap(std::shared_ptr<const CPathMap> map);
    const CPathMap* GetMap() const { return m_map.get(); }

    // Selects the cached map of that name, loading name + ".gat" through the loader on
    // first use. The name comes from data files: one with a path separator, "..", a
    // drive colon or nothing at all is refused.
    bool LoadMap(const char* mapName);
    void SetMapLoader(MapLoader loader) { m_loader = std::move(loader); }
    // The loader every finder uses that has none of its own; without one the altitude
    // file is read through the file access.
    static void SetDefaultMapLoader(MapLoader loader);
    static bool HasDefaultMapLoader();
    static bool IsSafeMapName(const char* mapName);

    // Clears the open and closed lists between searches.
    void Reset();

    bool IsWalkable(int x, int y) const;

    // Searches a walk from (startX, startY), at sub-cell (subX, subY) in sixteenths, to
    // (goalX, goalY) and fills out with its cells and arrival times from startTime on.
    // False, with out cleared, when there is no map, either cell lies outside it, the goal
    // is blocked or no walk exists within the search limit. With blockCheck set (every
    // caller passes 15) the blocked cells, types 1 and 5, are not walked; with 0 every
    // cell of the map may be walked.
    bool FindPath(uint32_t startTime, int startX, int startY, int subX, int subY, int goalX, int goalY,
                  int msPerCell, CPathInfo* out, int blockCheck);

    // The most cells one search may expand; 0 for no limit beyond the map's size.
    void SetSearchLimit(int maxExpandedCells) { m_searchLimit = maxExpandedCells < 0 ? 0 : maxExpandedCells; }

private:
    struct lcOpen
    {
        int32_t f;
        int32_t h;
        int32_t index;
    };

    struct lcNode
    {
        uint32_t seen;   // the search generation that last reached the cell
        uint32_t closed; // the search generation that expanded it
        int32_t cost;
        int32_t parent;
    };

    void BuildGrid();
    const std::vector<uint8_t>& OpenGrid();
    void LabelAreas();
    bool MayReach(int32_t startIndex, int32_t goalIndex) const;
    void BuildPath(uint32_t startTime, int32_t startIndex, int32_t goalIndex, float startX, float startY,
                   int msPerCell, CPathInfo& out) const;

    std::shared_ptr<const CPathMap> m_map;
    std::map<std::string, std::shared_ptr<const CPathMap>> m_cache;
    MapLoader m_loader;
    int m_searchLimit = 0;

    // The map with a blocked border one cell wide, so neighbours need no bounds test;
    // cell (x, y) is index (y + 1) x stride + x + 1.
    std::vector<uint8_t> m_grid;
    // The same frame with every cell of the map open: the grid of a search without the
    // block check, made when one is first asked for.
    std::vector<uint8_t> m_openGrid;
    int m_stride = 0;
    // The connected walkable area of each cell (0 for a blocked one), so a goal in
    // another area is refused without a search.
    std::vector<int32_t> m_area;
    // Working memory, valid for a cell only while its stamps equal the search generation.
    std::vector<lcNode> m_nodes;
    std::vector<lcOpen> m_open;
    uint32_t m_generation = 0;
};
