#pragma once

#include "resource/SpriteReduction.h"

// Sets the sprite reduction of a "SPRITEMODE" value: mode 0 halves both axes, mode 1 the
// height only, any other mode neither.
inline void SetSpriteReductionMode(int spriteMode)
{
    g_spriteHalfWidth = spriteMode == 0;
    g_spriteHalfHeight = spriteMode == 0 || spriteMode == 1;
}
