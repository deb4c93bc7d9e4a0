#include "world/CPathMap.h"

namespace
{
bool IsUsableSize(int width, int height)
{
    return width > 0 && height > 0 && int64_t{width} * height <= CPathMap::kMaxCells;
}
} // namespace

CPathMap::CPathMap(int width, int height)
{
    if (!IsUsableSize(width, height))
    {
        return;
    }
    m_width = width;
    m_height = height;
    m_walkable.assign(static_cast<size_t>(width) * height, 1);
}

std::shared_ptr<CPathMap> CPathMap::FromCellTypes(int width, int height, const int32_t* types, size_t count)
{
    if (!IsUsableSize(width, height) || !types || count < static_cast<size_t>(width) * height)
    {
        return nullptr;
    }
    auto map = std::make_shared<CPathMap>(width, height);
    for (size_t i = 0; i < map->m_walkable.size(); ++i)
    {
        map->m_walkable[i] = IsWalkableType(types[i]) ? 1 : 0;
    }
    return map;
}

void CPathMap::SetWalkable(int x, int y, bool walkable)
{
    if (IsInside(x, y))
    {
        m_walkable[static_cast<size_t>(y) * m_width + x] = walkable ? 1 : 0;
    }
}
