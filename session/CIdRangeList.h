#pragma once

#include <utility>
#include <vector>

// A list of numbers written as in the game tables, "1, 4..6, 9", held as closed ranges.
class CIdRangeList
{
public:
    explicit CIdRangeList(const char* text);

    bool Has(int value) const;
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& [low, high] : m_ranges)
            for (int value = low; value <= high; ++value)
                f(value);
    }

private:
    std::vector<std::pair<int, int>> m_ranges;
};
