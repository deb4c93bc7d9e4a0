#pragma once

#include <climits>

// A Lua number as an int: the fraction dropped, values beyond the int range held at its
// ends and NaN read as 0. A plain cast of such a value is undefined behaviour, and the
// numbers come from scripts on disk.
inline int LuaNumberToInt(double n)
{
    if (n != n)
        return 0;
    if (n >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (n <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(n);
}
