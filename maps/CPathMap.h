#pragma once

#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Which cells of a map can be walked: the path finder's own compact copy of the altitude
// grid, so a search never depends on a resource that may be released under it.
class CPathMap
{
public:
    // Cell types that block walking; every other type is walkable.
    static bool IsWalkableType(int32_t type) { return type != 1 && type != 5; }
    // The largest map accepted, in cells, keeping every cell index within 32 bits.
    static constexpr int64_t kMaxCells = int64_t{1} << 24;

    CPathMap() = default;

    // A map of the given size with every cell walkable; a size that is not positive or
    // too large gives an empty map.
    CPathMap(int width, int height);

    // From cell types row by row (row 0 first, column 0 first in a row). Null when the
    // size is not usable or fewer than width x height types are given.
    static std::shared_ptr<CPathMap> FromCellTypes(int width, int height, const int32_t* types, size_t count);

    // From the bytes of an altitude file ("ORAT", version 1.0 to 1.3, width, height, then
    // 20-byte cells whose last 4 bytes are the type; from 1.3 the type's top bit is not
    // part of it). Null for a file that is not one, of another version, or shorter than
    // its cells.
    static std::shared_ptr<CPathMap> FromGatBytes(const uint8_t* data, size_t size);
    // Reads an altitude file through the file access; null as above or when missing.
    static std::shared_ptr<CPathMap> LoadGat(const std::string& fileName);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_walkable.empty(); }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    bool IsWalkable(int x, int y) const
    {
        return IsInside(x, y) && m_walkable[static_cast<size_t>(y) * m_width + x] != 0;
    }

private:
    template <class> friend struct ::TestAccess;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_walkable;
};
