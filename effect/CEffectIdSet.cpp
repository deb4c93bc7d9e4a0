#include "effect/CEffectIdSet.h"

#include <algorithm>
#include <cstdlib>

std::vector<int> CEffectIdSet::Parse(std::string_view list)
{
    std::vector<int> ids;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < list.size() && (list[i] == ' ' || list[i] == ',' || list[i] == '\n'))
            ++i;
    };
    auto number = [&] {
        size_t start = i;
        int value = 0;
        while (i < list.size() && list[i] >= '0' && list[i] <= '9')
            value = value * 10 + (list[i++] - '0');
        if (i == start)
            std::abort(); // a table typo, caught by the first test that reads the table
        return value;
    };
    skipBlanks();
    while (i < list.size())
    {
        const int first = number();
        int last = first;
        if (i + 1 < list.size() && list[i] == '.' && list[i + 1] == '.')
        {
            i += 2;
            last = number();
        }
        else if (i < list.size() && list[i] == '-')
        {
            ++i;
            last = number();
        }
        if (last < first)
            std::abort();
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        skipBlanks();
    }
    return ids;
}

CEffectIdSet::CEffectIdSet(std::string_view list)
{
    for (int id : Parse(list))
    {
        if (static_cast<size_t>(id) >= m_bits.size())
            m_bits.resize(static_cast<size_t>(id) + 1, false);
        m_bits[id] = true;
    }
}
