#pragma once

#include "platform/gfx/NRasterSurface.h"

#include <cstdint>

namespace platform
{

// One screen vertex as the rasteriser sees it: position with reciprocal depth, the two
// colours and up to two texture coordinate sets.
struct NRasterVertex
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u[2], v[2];
};

// Everything a draw needs from the device state, decoded once per call.
struct NRasterState
{
    struct Stage
    {
        uint32_t colorOp, colorArg1, colorArg2;
        uint32_t alphaOp, alphaArg1, alphaArg2;
        uint32_t texCoordIndex;
        const NRasterSurface* texture; // null samples opaque white
        uint32_t addressU, addressV, borderColor;
        uint32_t magFilter, minFilter, mipFilter;
    };

    NRasterSurface* target = nullptr;
    NRasterSurface* depth = nullptr;
    NRect viewport;
    bool zEnable = false, zWrite = false;
    uint32_t zFunc = 4;
    bool alphaTest = false;
    uint32_t alphaFunc = 8, alphaRef = 0;
    bool blend = false;
    uint32_t srcBlend = 2, destBlend = 1, blendOp = 1;
    uint32_t cullMode = 3;
    bool fog = false;
    uint32_t fogColor = 0, fogTableMode = 0;
    float fogStart = 0.0f, fogEnd = 1.0f;
    bool colorKey = false;
    uint32_t textureFactor = 0xFFFFFFFF;
    int stageCount = 0; // stages that run (the first disabled colour operation ends the chain)
    Stage stages[2];
};

// Draws points, lines and triangles of pre-transformed vertices with Direct3D's rules:
// pixel centres on integer coordinates, the top-left fill rule, texel centres at +0.5,
// attributes interpolated perspective-correctly by rhw, depth linear in screen space.
//
// This is the generic path: every pixel interprets the whole state. The device draws
// through the specialised pipelines of NRasterPipeline and falls back to this for the
// states they leave out.
class NRasterizer
{
public:
    // Returns the number of pixels written; clip (when given) narrows the viewport.
    static uint64_t Triangle(const NRasterState& state, const NRasterVertex& a, const NRasterVertex& b,
                             const NRasterVertex& c, const NRect* clip = nullptr);
    static uint64_t Line(const NRasterState& state, const NRasterVertex& a, const NRasterVertex& b,
                         const NRect* clip = nullptr);
    static uint64_t Point(const NRasterState& state, const NRasterVertex& a, const NRect* clip = nullptr);

    // Level of detail of a stage over a triangle (v in drawing order, area2 the doubled
    // area in pixels): log2 of texels per pixel along the steeper axis.
    static float Lod(const NRasterState::Stage& stage, const NRasterVertex* const v[3], double area2);

    // Snaps the vertices to 1/256 pixel and puts them in clockwise order; returns the
    // doubled area in 1/65536 pixel, 0 when degenerate or culled.
    static int64_t Snap(uint32_t cullMode, const NRasterVertex* v[3], int64_t X[3], int64_t Y[3]);

    // Vertices past 2^22 pixels or not finite are not drawn.
    static bool IsFinite(const NRasterVertex& v);

    // The viewport cut to the target and to clip.
    static NRect DrawArea(const NRasterState& state, const NRect* clip);
};

} // namespace platform
