#pragma once

// A rectangle kept as its four edges, each a position and a span, for pulling one
// rectangle onto another's edges.
class SnapRect
{
public:
    // A difference snaps when it lies within this many pixels.
    static constexpr int kDistance = 10;

    struct Edge
    {
        int pos = 0;
        int from = 0;
        int to = 0;
    };

    void Set(int x, int y, int w, int h);
    // Left with right and top with bottom: a screen rectangle swapped this way pulls
    // windows onto its inner sides.
    void SwapEdges();
    // The offsets that pull the moving rectangle onto this one's edges; 0 for an axis
    // that does not snap. A pair of facing vertical edges is tried first, then a pair of
    // facing horizontal edges, whose findings replace the first ones.
    void GetSnapOffset(const SnapRect& moving, int* dx, int* dy) const;

    Edge left, right, top, bottom;
};
