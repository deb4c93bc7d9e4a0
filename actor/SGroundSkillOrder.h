#pragma once

#include <cstdint>

// The player's order to use a ground skill at a cell, handed to the window that asks for
// the skill's text and to the game mode; copied during the call, never kept.
struct SGroundSkillOrder
{
    int32_t skillId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;
};
