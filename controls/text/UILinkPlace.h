#pragma once

#include <cstdint>

// Where a link button of a chat box stands: its x within its line and the index of the
// line. The boxes move their link buttons from it while they draw.
struct UILinkPlace
{
    int32_t linkX = 0;
    int32_t linkLine = 0;
};
