// Flying and ground sprites: a sprite that flies by the general particle motion and is
// drawn as four copies spreading out around its trail (167), and a looping sprite that
// stands on the ground under its launcher (168).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"

namespace
{

// The bits whose random changes come every wanderInterval frames.
constexpr uint32_t kIntervalBits = 0x2 | 0x4 | 0x8;

} // namespace

bool CEffectPrim::ProcessPrim167()
{
    // The four copies move outward from the trail, each along its own angle.
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        s.corners[0].x += CosDeg(s.angleStep) * s.profile[0];
        s.corners[0].z += SinDeg(s.angleStep) * s.profile[0];
    }
    // An interval of 0 would never bring a change (and a modulo by 0): one frame it is.
    if ((flags & kIntervalBits) && stopFrame < 1)
        stopFrame = 1;
    return ProcessPrim5();
}

bool CEffectPrim::ProcessPrim168()
{
    StandOnLauncher();
    AdvanceSpriteFrame();
    return true;
}
