#pragma once

// The side of the square grid a skill level gives the level-sized ground effects: levels
// 1 and 2 give 3, 3 and 4 give 5, 5 gives 7; any other level keeps the fallback.
inline int GridSizeOfLevel(int level, int fallback)
{
    switch (level)
    {
    case 1:
    case 2:
        return 3;
    case 3:
    case 4:
        return 5;
    case 5:
        return 7;
    default:
        return fallback;
    }
}
