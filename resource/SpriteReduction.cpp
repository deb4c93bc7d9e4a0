#include "resource/SpriteReduction.h"

int g_spriteHalfWidth = 0;
int g_spriteHalfHeight = 0;

bool IsFullSizeSprite(std::string_view name)
{
    return name == "cursors.act" || name == "cursors.spr";
}
