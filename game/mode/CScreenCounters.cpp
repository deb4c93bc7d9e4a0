#include "game/mode/CScreenCounters.h"

#include <algorithm>

std::vector<int> CScreenCounters::Digits(int value)
{
    std::vector<int> digits;
    value = std::max(value, 0);
    do
    {
        digits.insert(digits.begin(), value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

std::vector<CScreenCounters::Cell> CScreenCounters::RankCells(int a, int b, int screenWidth, int screenHeight)
{
    std::vector<Cell> cells;
    if (a <= 0 || b <= 0)
        return cells;
    const std::vector<int> first = Digits(std::min(a, kMaxShown));
    const int count = static_cast<int>(first.size());
    for (int i = 0; i < count; ++i)
        cells.push_back({screenWidth - 80 + kRankDigitSpacing * (i + 1), screenHeight - 30, first[static_cast<size_t>(i)]});
    cells.push_back({screenWidth - 80, screenHeight - 40, kSeparatorFrame});
    // b shows its last four digits at most, its last digit at a fixed place.
    const std::vector<int> second = Digits(b % (kMaxShown + 1));
    const int last = static_cast<int>(second.size()) - 1;
    for (int i = 0; i <= last; ++i)
        cells.push_back({screenWidth - 105 - kRankDigitSpacing * (last - i), screenHeight - 50,
                         second[static_cast<size_t>(i)]});
    return cells;
}

std::vector<CScreenCounters::Cell> CScreenCounters::SkillLevelCells(int level, int mouseX, int mouseY, int offsetX,
                                                                    int offsetY)
{
    std::vector<Cell> cells;
    if (level <= 0)
        return cells;
    const std::vector<int> digits = Digits(std::min(level, kMaxShown));
    for (size_t i = 0; i < digits.size(); ++i)
        cells.push_back({mouseX + offsetX + 24 + kLevelDigitSpacing * static_cast<int>(i), mouseY + offsetY, digits[i]});
    return cells;
}
