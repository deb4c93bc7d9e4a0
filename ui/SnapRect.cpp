#include "ui/SnapRect.h"

namespace
{

bool Near(int d)
{
    return -SnapRect::kDistance <= d && d <= SnapRect::kDistance;
}

// Closed spans: touching counts as overlapping.
bool SnapRectOverlap(int a0, int a1, int b0, int b1)
{
    return a0 <= b1 && b0 <= a1;
}

} // namespace

void SnapRect::Set(int x, int y, int w, int h)
{
    left = {x, y, y + h};
    right = {x + w, y, y + h};
    top = {y, x, x + w};
    bottom = {y + h, x, x + w};
}

void SnapRect::SwapEdges()
{
    const Edge l = left, t = top;
    left = right;
    right = l;
    top = bottom;
    bottom = t;
}

void SnapRect::GetSnapOffset(const SnapRect& w, int* dx, int* dy) const
{
    *dx = 0;
    *dy = 0;
    if (SnapRectOverlap(w.left.from, w.left.to, left.from, left.to))
    {
        bool snapped = true;
        if (Near(left.pos - w.right.pos))
            *dx = left.pos - w.right.pos;
        else if (Near(right.pos - w.left.pos))
            *dx = right.pos - w.left.pos;
        else
            snapped = false;
        if (snapped)
        {
            if (Near(top.pos - w.top.pos))
                *dy = top.pos - w.top.pos;
            else if (Near(bottom.pos - w.bottom.pos))
                *dy = bottom.pos - w.bottom.pos;
        }
    }
    if (SnapRectOverlap(w.top.from, w.top.to, top.from, top.to))
    {
        if (Near(top.pos - w.bottom.pos))
            *dy = top.pos - w.bottom.pos;
        else if (Near(bottom.pos - w.top.pos))
            *dy = bottom.pos - w.top.pos;
        else
            return;
        if (Near(left.pos - w.left.pos))
            *dx = left.pos - w.left.pos;
        else if (Near(right.pos - w.right.pos))
            *dx = right.pos - w.right.pos;
    }
}
