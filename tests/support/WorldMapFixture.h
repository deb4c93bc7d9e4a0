#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixtures
{

// The files of one small made-up world for the world map, as archive names and bytes: the
// five world-view scripts (one world, "Brinefold", of three field maps, a town and a
// two-map dungeon, with its colours and font sizes), the move-service scripts (the town
// offers two destinations), the map-name table that names the maps, the world picture,
// the window's bitmaps and a preview per map. Shared by the sample data and the world
// map's screen test.
std::vector<std::pair<std::string, std::vector<uint8_t>>> WorldMapFiles();

} // namespace fixtures
