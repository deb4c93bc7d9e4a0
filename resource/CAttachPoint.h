#pragma once

#include <cstdint>

// Where another layer lines up with a motion (a head on a body, headgear on a head).
struct CAttachPoint
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t attr = 0;
};
