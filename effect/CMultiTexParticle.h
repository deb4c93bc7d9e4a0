#pragma once

#include "3dlib/renderer/RenderPrimitive.h"
#include "effect/CParticle.h"

#include <cstdint>

class C3dGround;
class CRenderer;
class CTexture;

// A particle that lays two textures over one ground cell: texture 0 with coordinates the
// owning effect scrolls (they wrap), texture 1 a fixed mask multiplying its colour and
// opacity. The corners are the ground's own corner points of the cell, so a field of
// these particles follows the relief of the map. Only the fields below play a part in
// drawing; every vertex is opaque white.
class CMultiTexParticle : public CParticle
{
public:
    struct UV
    {
        float u = 0.0f;
        float v = 0.0f;
    };

    CMultiTexParticle(const Vec3f& position, int renderFlags);
    ~CMultiTexParticle() override;

    // CParticle::Reset, the textures let go and the scroll back to 0. The coordinate
    // pairs and the vertices of the last use stay until the owning effect sets new ones.
    void Reset();

    // count fresh vertices at the origin, white, all texture coordinates 0; the index
    // array is let go. A failed allocation leaves none.
    void AllocVertices(uint32_t count);

    // Queues the cell (cellX, cellY) of the current world's ground on the renderer's
    // two-texture list, seen through the camera's view. Nothing without a ground or a
    // renderer, for a cell off the map, for fewer than four vertices, or when a corner
    // lies at or behind the near depth.
    void DrawOnCell(int cellX, int cellY);
    // The same over a given ground, renderer and view.
    void DrawOnCell(const C3dGround& ground, CRenderer& renderer, const Matrix& view, int cellX, int cellY);

    LmRenderPrimitive primitive; // the record queued for drawing; owns its arrays
    CTexture* texture0 = nullptr; // scrolled
    CTexture* texture1 = nullptr; // mask
    UV uv0[4];                    // texture-0 coordinates in corner order
    UV uv1[4];                    // texture-1 coordinates in corner order
    float scrollU = 0.0f;
    float scrollV = 0.0f;

private:
    void FreeArrays();
};
