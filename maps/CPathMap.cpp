#include "maps/CPathMap.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"

#include <cstring>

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

std::shared_ptr<CPathMap> CPathMap::FromGatBytes(const uint8_t* data, size_t size)
{
    constexpr size_t kHeaderBytes = 14;
    constexpr size_t kCellBytes = 20;
    if (!data || size < kHeaderBytes || std::memcmp(data, "ORAT", 4) != 0)
    {
        return nullptr;
    }
    const uint8_t major = data[4];
    const uint8_t minor = data[5];
    if (major != 1 || minor > 3)
    {
        return nullptr;
    }
    const CByteReader in(data, size);
    int32_t width = 0;
    int32_t height = 0;
    in.I32At(6, width);
    in.I32At(10, height);
    if (!IsUsableSize(width, height))
    {
        return nullptr;
    }
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    if ((size - kHeaderBytes) / kCellBytes < cells)
    {
        return nullptr;
    }
    const bool typeHasFlagBit = minor >= 3;
    auto map = std::make_shared<CPathMap>(width, height);
    for (size_t i = 0; i < cells; ++i)
    {
        uint32_t type = 0;
        in.U32At(kHeaderBytes + i * kCellBytes + 16, type);
        if (typeHasFlagBit)
        {
            type &= 0x7FFFFFFFu;
        }
        map->m_walkable[i] = IsWalkableType(static_cast<int32_t>(type)) ? 1 : 0;
    }
    return map;
}

std::shared_ptr<CPathMap> CPathMap::LoadGat(const std::string& fileName)
{
    CFile file;
    if (!file.Open(fileName.c_str(), CFile::kModeRead, true, false))
    {
        return nullptr;
    }
    return FromGatBytes(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}
