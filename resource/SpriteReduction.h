#pragma once

// Sprite reduction in force while sheets load, from the "SPRITEMODE" option: mode 0
// halves both axes, mode 1 the height only, any other mode neither.
extern int g_spriteHalfWidth;
extern int g_spriteHalfHeight;

void SetSpriteReductionMode(int spriteMode);
