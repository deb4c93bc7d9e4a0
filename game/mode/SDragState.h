#pragma once

#include <array>
#include <cstdint>
#include <string>

struct UIDragInfo;

// The one item or shortcut being dragged (source kind 0: none).
struct SDragState
{
    // The drag record a window gets with a drop, and a replay keeps of it: the fields in
    // their order (eight values, the identified byte, the three texts, the shortcut
    // level, the cards, the shortcut flag, the options).
    void ToRecord(UIDragInfo* out) const;

    struct Option
    {
        int id = 0;
        uint8_t parameter = 0;
    };

    int sourceKind = 0;
    int itemNumber = 0;
    // The item's location bits and price.
    int itemValueA = 0;
    int itemValueB = 0;
    int count = 0;
    int slot = -1;
    int typeCode = 0;
    int value = 0;
    int identified = 0;
    std::string resourceName;
    std::string idText;
    std::string shortcutResourceName;
    int extra = 0;
    std::array<int, 4> cards{};
    int shortcutFlag = 0;
    int optionCount = 0;
    std::array<Option, 5> options{};
    int listEntryValue = -1;
    // The item's grade, damaged flag and expiry time, and its wear state with the view id.
    int16_t furtherA = 0;
    uint8_t furtherB = 0;
    int furtherC = 0;
    int64_t wide = 0;
};
