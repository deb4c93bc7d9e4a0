#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fixtures
{

// One achievement's state as the achievement list packet carries it.
struct AchievementState
{
    int32_t id = 0;
    uint8_t completed = 0;
    std::array<int32_t, 10> counters{};
    int32_t completedTime = 0;
    uint8_t rewarded = 0;
};

// A small made-up achievement book, shared by the sample data and the book's screen test:
// the pictures of the book's folder and the achievements' icons, as archive names and
// bytes, and its table script (one or more achievements in every category, "Adventure"
// in all six of its sub categories).
std::vector<std::pair<std::string, std::vector<uint8_t>>> AchievementFiles();
std::string AchievementScript();
// The plain radio buttons of the category page's filters (the sample data has its own).
std::vector<std::pair<std::string, std::vector<uint8_t>>> AchievementFilterPictures();
// The book's texts by message id (category names, titles, labels).
const std::map<int, std::string>& AchievementTexts();
// The player's progress the local server and the screen test give: a few completed
// achievements (two of them the latest), one with a reward to claim and one counting.
std::vector<AchievementState> AchievementStates();
// The achievement list packet (0x0A23) of the states with the score, the grade and the
// grade progress.
std::vector<uint8_t> AchievementListPacket(const std::vector<AchievementState>& states);
// The change of one achievement (0x0A24) with the same score and grade.
std::vector<uint8_t> AchievementChangePacket(const AchievementState& state);

} // namespace fixtures
