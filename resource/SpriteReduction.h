#pragma once

#include <string_view>

// Sprite reduction in force while sheets load, from the "SPRITEMODE" option: mode 0
// halves both axes, mode 1 the height only, any other mode neither.
extern int g_spriteHalfWidth;
extern int g_spriteHalfHeight;

// The mouse cursor's files ("cursors.act", "cursors.spr"), which always load at full
// size whatever the reduction.
bool IsFullSizeSprite(std::string_view name);

// Runs load, which asks the resource manager for the file of that name; for a full-size
// sprite both reduction flags are cleared for the duration and put back after.
template <typename Load>
auto LoadSpriteFile(std::string_view name, Load&& load)
{
    if (!IsFullSizeSprite(name))
        return load();
    const int halfWidth = g_spriteHalfWidth;
    const int halfHeight = g_spriteHalfHeight;
    g_spriteHalfWidth = 0;
    g_spriteHalfHeight = 0;
    auto result = load();
    g_spriteHalfWidth = halfWidth;
    g_spriteHalfHeight = halfHeight;
    return result;
}
