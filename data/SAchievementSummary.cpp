#include "data/SAchievementSummary.h"

SAchievementSummary g_achievementSummary;
