#include "actor/BoundRect.h"

#include "resource/LayerQuad.h"

#include <algorithm>

void BoundRect::Init(float left, float top, float right, float bottom, float z)
{
    minX = left;
    minY = top;
    maxX = right;
    maxY = bottom;
    depth = z;
}

void BoundRect::Extend(const LayerQuad& quad)
{
    for (int i = 0; i < 4; ++i)
    {
        minX = std::min(minX, quad.x[i]);
        maxX = std::max(maxX, quad.x[i]);
        minY = std::min(minY, quad.y[i]);
        maxY = std::max(maxY, quad.y[i]);
    }
}
