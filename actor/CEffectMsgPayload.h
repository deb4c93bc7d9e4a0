#pragma once

#include "foundation/math/Vec3f.h"
#include "world/CMsgPayload.h"

#include <cstdint>

// The points and values a launcher effect's message carries, copied at the call: the
// target and second points of message 14 (or, for a linked effect, the two actor ids),
// the point of message 44 with 1058, the four parameters of message 46.
class CEffectMsgPayload : public CMsgPayload
{
public:
    bool hasFirst = false;
    bool hasSecond = false;
    Vec3f first;
    Vec3f second;
    bool hasActorIds = false;
    uint32_t actorIds[2] = {};
    bool hasParams = false;
    float params[4] = {};
};
