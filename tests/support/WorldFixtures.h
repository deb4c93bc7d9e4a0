#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPathMap;

namespace fixtures
{

// A walk grid from rows of text, the first string being row 0: '#' is a blocked cell
// (type 1), '~' a blocked cell of type 5, anything else walkable.
std::shared_ptr<CPathMap> PathMapFromRows(const std::vector<std::string>& rows);

// The cell types of such rows, row by row, as an altitude file holds them.
std::vector<int32_t> CellTypesFromRows(const std::vector<std::string>& rows);

// An altitude file of the given version: the header, then one 20-byte cell per type
// (row by row) with every corner height 0.
std::vector<uint8_t> GatBytes(int32_t width, int32_t height, const std::vector<int32_t>& types,
                              uint8_t major = 1, uint8_t minor = 2);

// A random walk grid: each cell blocked with the given probability (0..1), from a seed.
std::shared_ptr<CPathMap> RandomPathMap(int width, int height, double blockedShare, uint32_t seed);

// The node boxes of a box tree as the world file stores them: pre-order, 48 bytes per
// node (maximum, minimum, third vector, centre; little-endian floats), depth 0 to 5. Each
// float is unique to its node's pre-order number and its field (BoxTreeValue), so a
// reader's order can be checked.
std::vector<uint8_t> BoxTreeBytes();

// The float that BoxTreeBytes wrote for node n, field f (0..11, in file order).
float BoxTreeValue(int node, int field);

} // namespace fixtures
