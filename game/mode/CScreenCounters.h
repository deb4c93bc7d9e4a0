#pragma once

#include "game/mode/CTimeCounter.h"

#include <vector>

// The digit rows drawn straight on the screen besides the server's clock: the player's
// two rank counters in the lower right corner and the level of the skill being aimed,
// beside the cursor. Each cell is one frame of a sprite font (digits 0..9, 10 the
// separator) and its place.
class CScreenCounters
{
public:
    using Cell = CTimeCounter::Cell;
    static constexpr int kSeparatorFrame = 10;
    static constexpr int kRankDigitSpacing = 25;
    static constexpr int kLevelDigitSpacing = 16;
    static constexpr int kMaxShown = 9999;

    // The rank counters a and b, only when both are above 0: a (at most 9999) from the
    // corner's left edge, the separator above it, b above that, right-aligned.
    static std::vector<Cell> RankCells(int a, int b, int screenWidth, int screenHeight);
    // The aimed skill's level (at most 9999; nothing for 0 or less) right of the cursor,
    // moved by the target offset.
    static std::vector<Cell> SkillLevelCells(int level, int mouseX, int mouseY, int offsetX, int offsetY);

    // The decimal digits of a value, most significant first (one 0 for 0).
    static std::vector<int> Digits(int value);
};
