#include "tests/support/WorldFixtures.h"

#include "maps/CPathMap.h"
#include "tests/support/CPathMapAccess.h"

#include <bit>
#include <random>

namespace fixtures
{

std::vector<int32_t> CellTypesFromRows(const std::vector<std::string>& rows)
{
    std::vector<int32_t> types;
    for (const std::string& row : rows)
    {
        for (char c : row)
        {
            types.push_back(c == '#' ? 1 : c == '~' ? 5 : 0);
        }
    }
    return types;
}

std::shared_ptr<CPathMap> PathMapFromRows(const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    const std::vector<int32_t> types = CellTypesFromRows(rows);
    return CPathMap::FromCellTypes(width, height, types.data(), types.size());
}

std::vector<uint8_t> GatBytes(int32_t width, int32_t height, const std::vector<int32_t>& types, uint8_t major,
                              uint8_t minor)
{
    std::vector<uint8_t> bytes = {'O', 'R', 'A', 'T', major, minor};
    const auto append32 = [&bytes](uint32_t v)
    {
        for (int b = 0; b < 4; ++b)
        {
            bytes.push_back(static_cast<uint8_t>(v >> (8 * b)));
        }
    };
    append32(static_cast<uint32_t>(width));
    append32(static_cast<uint32_t>(height));
    for (int32_t type : types)
    {
        for (int corner = 0; corner < 4; ++corner)
        {
            append32(0);
        }
        append32(static_cast<uint32_t>(type));
    }
    return bytes;
}

std::shared_ptr<CPathMap> RandomPathMap(int width, int height, double blockedShare, uint32_t seed)
{
    auto map = std::make_shared<CPathMap>(width, height);
    std::mt19937 rng(seed);
    std::bernoulli_distribution blocked(blockedShare);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            TestAccess<CPathMap>::SetWalkable(*map, x, y, !blocked(rng));
        }
    }
    return map;
}

float BoxTreeValue(int node, int field)
{
    const float sign = (field / 3 == 1) ? -1.0f : 1.0f;
    return sign * static_cast<float>(node) + static_cast<float>(field % 3) * 0.25f +
           static_cast<float>(field / 3) * 1000.0f;
}

std::vector<uint8_t> BoxTreeBytes()
{
    std::vector<uint8_t> bytes;
    const int nodes = 1365;
    bytes.reserve(static_cast<size_t>(nodes) * 48);
    for (int n = 0; n < nodes; ++n)
    {
        for (int f = 0; f < 12; ++f)
        {
            const uint32_t bits = std::bit_cast<uint32_t>(BoxTreeValue(n, f));
            for (int b = 0; b < 4; ++b)
            {
                bytes.push_back(static_cast<uint8_t>(bits >> (8 * b)));
            }
        }
    }
    return bytes;
}

} // namespace fixtures
