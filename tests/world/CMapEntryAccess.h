#pragma once

#include "world/CMapEntry.h"

#include <functional>
#include <utility>

template <> struct TestAccess<CMapEntry>
{
    // Where cloud positions get their random numbers (the C library's rand when empty).
    static void SetRandomSource(std::function<int()> random)
    {
        CMapEntry::RandomSource() = std::move(random);
    }
};
