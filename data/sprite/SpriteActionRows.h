#pragma once

#include <array>
#include <cstdint>
#include <span>

// The constant rows the sprite data manager builds its two tables from. Names are written
// in UTF-8 here; the manager turns them into the code-page bytes that action files are
// named with.
namespace SpriteActionRows
{

constexpr int kMaxActions = 14;
// Ticks of 24 ms a frame, for every action and direction no delay row names.
constexpr float kDefaultDelay = 4.0f;

// A sprite's action file name, its number of actions and each action's frame count, the
// same in all eight directions unless CountsByDirection names the action.
struct Row
{
    const char* name;
    uint8_t actions;
    std::array<uint8_t, kMaxActions> counts;
};

// One action whose frame count differs by direction, directions 0 to 7.
struct CountByDirection
{
    const char* name;
    uint8_t action;
    std::array<uint8_t, 8> counts;
};

// A frame delay other than the default for one action, in the directions whose bits
// (1 << direction) are set.
struct Delay
{
    const char* name;
    uint8_t action;
    uint8_t directions;
    float ticks;
};

std::span<const Row> Rows();
std::span<const CountByDirection> CountsByDirection();
// Grouped by sprite, the sprites in the order of Rows().
std::span<const Delay> Delays();

} // namespace SpriteActionRows
