#pragma once

#include <cstdint>

// The player's achievement summary as the achievement packets give it: the total score,
// the achievement level, the experience in that level and the experience the next level
// needs. The achievement window reads it.
struct SAchievementSummary
{
    int32_t totalScore = 0;
    int32_t level = 0;
    int32_t levelExperience = 0;
    int32_t nextLevelExperience = 0;
};

extern SAchievementSummary g_achievementSummary;
