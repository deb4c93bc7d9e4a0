#pragma once

#include <cstdint>

class UIWindow;

// What is being dragged from one window to another (an item, a skill). The meaning of
// the fields belongs to the item and skill windows that fill them; the window base only
// copies them, in this order and these widths, into a replay's drop record.
struct UIDragInfo
{
    int32_t values[8] = {};
    uint8_t flag = 0;
    char texts[3][100] = {};
    int32_t value = 0;
    uint8_t bytes[16] = {};
    uint8_t flag2 = 0;
    int32_t values2[2] = {};
    struct Pair
    {
        uint8_t flag = 0;
        int32_t value = 0;
    } pairs[4];
    uint8_t last = 0;
    // The window the drag ended on; set by the manager when it delivers the drop.
    UIWindow* dropTarget = nullptr;
};
