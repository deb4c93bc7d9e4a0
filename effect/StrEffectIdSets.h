#pragma once

#include "effect/CEffectIdSet.h"

// The id sets and per-id numbers of the STR effect (CEZ2STREffect).
struct StrEffectIdSets
{
    // Decorations of the head (every id from 2412 on is one too).
    CEffectIdSet head;
    // Placed on the owner's body each tick.
    CEffectIdSet ownerAttached;
    // Init: loop and keep one per owner; loop only.
    CEffectIdSet loopSingle;
    CEffectIdSet loopOnly;
    // Live as long as their owner (IsAlive).
    CEffectIdSet ownerBound;
    // The full-screen darkening behind the animation.
    CEffectIdSet screenTint;

    static const StrEffectIdSets& Get();
    // The side offset and the height adjustment of an id (0 when not listed).
    static float SideOffset(int effectId);
    static int HeightAdjustment(int effectId);
};
