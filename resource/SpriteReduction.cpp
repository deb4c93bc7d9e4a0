#include "resource/SpriteReduction.h"

int g_spriteHalfWidth = 0;
int g_spriteHalfHeight = 0;

void SetSpriteReductionMode(int spriteMode)
{
    g_spriteHalfWidth = spriteMode == 0;
    g_spriteHalfHeight = spriteMode == 0 || spriteMode == 1;
}

bool IsFullSizeSprite(std::string_view name)
{
    return name == "cursors.act" || name == "cursors.spr";
}
