#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <string>

// The sample world's one package box: a box item whose user picks one of its sets and
// gets that set's items. The package script of the sample data lists it, and the local
// map server hands out the chosen set.
class SamplePackages
{
public:
    static constexpr uint32_t kBoxItem = 12009;
    static constexpr uint8_t kBoxType = 2;
    struct Item
    {
        uint32_t set;
        uint32_t item;
        uint8_t type;
        int32_t amount;
    };
    struct Set
    {
        uint32_t id;
        const char* name;
    };
    static constexpr Set kSets[3] = {{1, "Berry Set"}, {2, "Knife Set"}, {3, "Reading Set"}};
    static constexpr Item kItems[4] = {{1, 501, 0, 5}, {2, 1201, 5, 1}, {3, 7001, 3, 1}, {3, 501, 0, 2}};

    // The package script: its two query functions answer the sets and the items row by row.
    static SampleData::File Script();
};
