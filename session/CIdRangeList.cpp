#include "session/CIdRangeList.h"

#include <cstdlib>

CIdRangeList::CIdRangeList(const char* text)
{
    const char* p = text;
    while (p && *p)
    {
        char* end = nullptr;
        long low = std::strtol(p, &end, 10);
        if (end == p)
            break;
        long high = low;
        p = end;
        if (p[0] == '.' && p[1] == '.')
        {
            high = std::strtol(p + 2, &end, 10);
            p = end;
        }
        m_ranges.emplace_back(static_cast<int>(low), static_cast<int>(high));
        while (*p == ',' || *p == ' ')
            ++p;
    }
}

bool CIdRangeList::Has(int value) const
{
    for (const auto& [low, high] : m_ranges)
        if (value >= low && value <= high)
            return true;
    return false;
}
