#pragma once

#include "platform/gfx/NRasterOps.h"
#include "platform/gfx/NRasterizer.h"
#include "platform/system/TestAccess.h"

#include <atomic>
#include <cstdint>

namespace platform
{

// One stage's texture as the span routines read it: the converted texels of each level.
struct NRasterSampler
{
    struct Level
    {
        const uint32_t* texels = nullptr;
        int32_t width = 0, height = 0;
        int32_t maskU = -1, maskV = -1; // wrap by mask (power-of-two sides), else -1
        // For each kind of clear texel of the draw's cut (NRasterPipeline::cutClear), the
        // rectangle of the texels not of that kind.
        NRect shows[2];
    };
    static constexpr int kMaxLevels = 16;
    Level levels[kMaxLevels];
    int count = 0;
    uint32_t addressU = 0, addressV = 0, border = 0;
};

// The levels and filter a triangle samples one stage with, from its level of detail.
struct NRasterTap
{
    int level0 = 0, level1 = 0;
    int blend = -1; // weight of level1 in 1/256; -1 samples level0 alone
    bool linear = false;
    // Set up for a bilinear tap of one level whose every tap over the triangle stays
    // inside the level: its texels are read with no addressing or border checks.
    bool inside = false;
};

// A triangle ready for span walking. Edge i has the value
// edgeDx * (y * 256 - originY) - edgeDy * (x * 256 - originX) + bias at pixel (x, y)
// and covers the pixel when that is not negative; attributes are the vertices' in
// drawing order.
struct NRasterTriangle
{
    uint32_t draw = 0;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0; // box inside the viewport, inclusive
    int64_t edgeDx[3], edgeDy[3], bias[3], originX[3], originY[3];
    float invArea = 0.0f;
    float q[3];
    bool perspective = false;
    bool flatDiffuse = false, flatFog = false;
    float z[3];
    int32_t diffuse[3][4]; // a r g b
    int32_t fog[3];
    float u[2][3], v[2][3];
    NRasterTap taps[2];
    // Where the first stage's taps can reach a texel that shows, as lines across the
    // screen: a pixel at (x, y) can change only where a * x + b * y + c >= -slack for
    // every cut (slack covers the rounding). hidden: no pixel can change.
    struct Cut
    {
        double a, b, c, slack;
    };
    int cutCount = 0;
    bool hidden = false;
    Cut cuts[4];
};

// The pixels x0..x1-1 of row y.
struct NRasterRow
{
    int32_t y, x0, x1;
};

class NRasterPipeline;
// Shades the spans of rowCount rows of one triangle; returns the pixels written.
using NRasterSpanFn = uint64_t (*)(const NRasterPipeline&, const NRasterTriangle&, const NRasterRow* rows,
                                   int rowCount);

// What the pixels of one draw need from its state, worked out once when the draw is
// queued: the span routine made at compile time for its stage operations and blend
// (a generic one for the rest) and the constants that routine reads. Draws the same
// bits as NRasterizer.
class NRasterPipeline
{
public:
    // Converts the textures that changed and picks the span routine. False when the
    // state has no target to draw into.
    bool Prepare(const NRasterState& state);
    // The triangle's setup; false when it covers no pixel (culled, degenerate, outside
    // the viewport or not finite).
    bool Setup(const NRasterVertex& a, const NRasterVertex& b, const NRasterVertex& c, NRasterTriangle& out) const;
    // Draws the part of the triangle inside the tile; returns the pixels written.
    uint64_t Draw(const NRasterTriangle& t, const NRect& tile) const;

    // Bilinear taps are sampled eight at a time where the processor has AVX2, else four
    // at a time; both give the same bits. False while tests turn the wider way off to
    // compare.
    static bool EightWideAllowed() { return s_eightWide.load(std::memory_order_relaxed); }

    // True when the span routine is one of the specialised ones.
    bool IsSpecialised() const { return specialised; }

    // Read by the span routines.
    NRasterSpanFn span = nullptr;
    bool specialised = false;
    uint8_t* targetBits = nullptr;
    int32_t targetPitch = 0;
    NPixelFormat targetFormat = NPixelFormat::Unknown;
    int targetBytes = 0;
    bool target32 = false; // A8R8G8B8 or X8R8G8B8: no conversion on the way out
    uint32_t targetAlpha = 0; // or-ed into 32-bit pixels read back (X8R8G8B8 reads opaque)
    uint8_t* depthBits = nullptr;
    int32_t depthPitch = 0;
    bool depthTest = false, depthWrite = false, needZ = false;
    uint32_t zFunc = 0;
    bool alphaTest = false;
    bool alphaPass[256];
    int alphaFrom = -1; // alphaPass holds for the alphas from this one on (256: none); -1 when not so
    bool fog = false, tableFog = false, needFog = false;
    float fogStart = 0.0f, fogEnd = 1.0f;
    raster::Color fogColor{};
    uint32_t srcBlend = 0, destBlend = 0, blendOp = 0;
    int stageCount = 0;
    NRasterState::Stage stages[2];
    bool needTexture[2] = {false, false};
    int texSet[2] = {0, 0};
    NRasterSampler samplers[2];
    raster::Color factor{};
    NRect area;
    uint32_t cullMode = 0;
    // Whether taps whose texels are all clear leave the target as it is, so that the
    // pixels away from the first stage's visible texels need not be shaded, and which
    // texels are clear for this draw's blend.
    enum TexelCut
    {
        kCutNone,
        kCutAlpha,          // alpha 0
        kCutAlphaOrColour,  // alpha 0, or black with any alpha
        kCutColour,         // black, any alpha
        kCutAll,            // 0 in every channel
    };
    TexelCut cutClear = kCutNone;
    // A skipped pixel of an X8R8G8B8 target still gets its fourth byte set to 255 where
    // the draw would have written it.
    bool cutFillsPad = false;
    int cutKinds = 0;                            // kinds of clear texel the cut knows
    bool cutBorderClear[2] = {false, false};     // the border colour is of the kind

private:
    template <class> friend struct ::TestAccess;

    // Sets the fourth byte of the X8R8G8B8 pixels x0..x1-1 of row y that the triangle
    // would have written had they been shaded.
    void FillPad(const NRasterTriangle& t, int32_t y, int32_t x0, int32_t x1) const;

    static std::atomic<bool> s_eightWide;
};

} // namespace platform
