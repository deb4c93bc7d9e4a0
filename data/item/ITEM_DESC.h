#pragma once

#include <cstdint>
#include <vector>

// What the client shows for one item id: names, resource names and description lines of
// the identified and the unidentified item, where it is worn, its card slots, its
// parameters and its view number. The texts are not owned: they point into the text
// buffers of the item tables or into the item information's strings, both kept alive
// until the next load.
struct ITEM_DESC
{
    ITEM_DESC() = default;
    ITEM_DESC(const ITEM_DESC&) = default;
    ITEM_DESC& operator=(const ITEM_DESC&) = default;
    virtual ~ITEM_DESC() = default;

    const char* identifiedDisplayName = nullptr;
    const char* identifiedResourceName = nullptr;
    std::vector<const char*> identifiedDescription;
    const char* unidentifiedDisplayName = nullptr;
    const char* unidentifiedResourceName = nullptr;
    std::vector<const char*> unidentifiedDescription;
    int32_t equipLocation = 0;
    int32_t slotCount = 0;
    std::vector<int32_t> params;
    int32_t viewNumber = 0;
};
