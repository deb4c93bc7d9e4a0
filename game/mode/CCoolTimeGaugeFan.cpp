#include "game/mode/CCoolTimeGaugeFan.h"

#include <algorithm>
#include <cmath>

int CCoolTimeGaugeFan::Layout(double share, int left, int top, int width, int height, Point& centre,
                              Point (&points)[kSegments + 1])
{
    if (!(share > 0.0) || width <= 0 || height <= 0)
        return 0;
    share = std::min(share, 1.0);
    centre = {left + width / 2, top + height / 2};
    // A 24-pixel icon takes a radius of 17: the fan reaches into the corners, and the box
    // cuts it square.
    const double radius = width * 17.0 / 24.0;
    constexpr double kTurn = 6.283185307179586;
    const int steps = std::max(1, static_cast<int>(std::ceil(share * kSegments)));
    const double start = (1.0 - share) * kTurn;
    for (int i = 0; i <= steps; ++i)
    {
        const double angle = start + (kTurn - start) * i / steps;
        const int x = centre.x + static_cast<int>(std::lround(std::sin(angle) * radius));
        const int y = centre.y - static_cast<int>(std::lround(std::cos(angle) * radius));
        points[i] = {std::clamp(x, left, left + width - 1), std::clamp(y, top, top + height - 1)};
    }
    return steps;
}
