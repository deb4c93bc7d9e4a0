#pragma once

struct LayerQuad;

// The screen rectangle an object was drawn in, with its depth.
struct BoundRect
{
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float depth = 0;

    void Init(float minX, float minY, float maxX, float maxY, float depth);
    // Grows the rectangle over the quad's four corners.
    void Extend(const LayerQuad& quad);
    bool IsEmpty() const { return maxX < minX || maxY < minY; }
};
