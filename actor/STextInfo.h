#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>
#include <string>

// A text sent with an object message: a line said (7, in its colour), a shop title (55,
// 141).
struct STextInfo : CMsgPayload
{
    std::string text;
    uint32_t colour = 0xFFFFFF; // 0x00BBGGRR
};
