#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// The state record of actor message 43: the three state words the server keeps for an actor
// and a flag byte. The packets list them in two orders; the record is filled by name.
struct SActorStateInfo : CMsgPayload
{
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t option = 0;
    int32_t flag = 0;
};
