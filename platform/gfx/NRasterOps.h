#pragma once

#include "platform/gfx/ND3DTypes.h"

#include <algorithm>
#include <cstdint>

// The per-channel arithmetic of the fixed-function pipeline, shared by the generic
// rasteriser and the specialised span routines so that both compute the same bits.
namespace platform::raster
{

struct Color
{
    int a, r, g, b;
};

inline Color Unpack(uint32_t v)
{
    return Color{static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                 static_cast<int>(v & 0xFF)};
}

inline uint32_t Pack(const Color& c)
{
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) |
           (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
}

// x / 255 rounded to nearest, for 0 <= x <= 65535.
inline int Div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline int Mul(int a, int b) { return Div255(a * b); }
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
inline int Lerp(int a, int b, int f) { return Div255(a * f + b * (255 - f)); }

template <typename T>
inline bool Compare(uint32_t func, T value, T ref)
{
    switch (func)
    {
    case D3DCMP_NEVER: return false;
    case D3DCMP_LESS: return value < ref;
    case D3DCMP_EQUAL: return value == ref;
    case D3DCMP_LESSEQUAL: return value <= ref;
    case D3DCMP_GREATER: return value > ref;
    case D3DCMP_NOTEQUAL: return value != ref;
    case D3DCMP_GREATEREQUAL: return value >= ref;
    default: return true;
    }
}

// Maps a texel index into the texture; -1 means the border colour.
inline int Address(uint32_t mode, int i, int size)
{
    if (i >= 0 && i < size)
        return i;
    switch (mode)
    {
    case D3DTADDRESS_WRAP:
        i %= size;
        return i < 0 ? i + size : i;
    case D3DTADDRESS_MIRROR:
    {
        int period = 2 * size;
        int m = i % period;
        if (m < 0)
            m += period;
        return m < size ? m : period - 1 - m;
    }
    case D3DTADDRESS_BORDER:
        return -1;
    default:
        return i < 0 ? 0 : size - 1;
    }
}

// Bilinear weights are in 1/256: fx and fy run 0..255 (256 only for the mip blend).
inline uint32_t Bilerp(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, int fx, int fy)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        int c00 = (p00 >> shift) & 0xFF, c10 = (p10 >> shift) & 0xFF;
        int c01 = (p01 >> shift) & 0xFF, c11 = (p11 >> shift) & 0xFF;
        int top = c00 * (256 - fx) + c10 * fx;
        int bot = c01 * (256 - fx) + c11 * fx;
        int v = (top * (256 - fy) + bot * fy + 32768) >> 16;
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

inline Color Arg(uint32_t arg, const Color& current, const Color& diffuse, const Color& texel, const Color& specular,
                 const Color& factor)
{
    Color c;
    switch (arg & D3DTA_SELECTMASK)
    {
    case D3DTA_DIFFUSE: c = diffuse; break;
    case D3DTA_TEXTURE: c = texel; break;
    case D3DTA_TFACTOR: c = factor; break;
    case D3DTA_SPECULAR: c = specular; break;
    default: c = current; break;
    }
    if (arg & D3DTA_COMPLEMENT)
        c = Color{255 - c.a, 255 - c.r, 255 - c.g, 255 - c.b};
    if (arg & D3DTA_ALPHAREPLICATE)
        c = Color{c.a, c.a, c.a, c.a};
    return c;
}

// One channel of a texture operation. x and y are the two arguments' channel values,
// ax the first argument's alpha (for MODULATEALPHA_ADDCOLOR).
inline int Op(uint32_t op, int x, int y, int ax, int diffuseA, int texA, int factorA, int currentA)
{
    switch (op)
    {
    case D3DTOP_SELECTARG1: return x;
    case D3DTOP_SELECTARG2: return y;
    case D3DTOP_MODULATE: return Mul(x, y);
    case D3DTOP_MODULATE2X: return std::min(255, 2 * Mul(x, y));
    case D3DTOP_MODULATE4X: return std::min(255, 4 * Mul(x, y));
    case D3DTOP_ADD: return std::min(255, x + y);
    case D3DTOP_ADDSIGNED: return Clamp255(x + y - 128);
    case D3DTOP_ADDSIGNED2X: return Clamp255(2 * (x + y - 128));
    case D3DTOP_SUBTRACT: return std::max(0, x - y);
    case D3DTOP_ADDSMOOTH: return std::min(255, x + y - Mul(x, y));
    case D3DTOP_BLENDDIFFUSEALPHA: return Lerp(x, y, diffuseA);
    case D3DTOP_BLENDTEXTUREALPHA: return Lerp(x, y, texA);
    case D3DTOP_BLENDFACTORALPHA: return Lerp(x, y, factorA);
    case D3DTOP_BLENDCURRENTALPHA: return Lerp(x, y, currentA);
    case D3DTOP_BLENDTEXTUREALPHAPM: return std::min(255, x + Mul(y, 255 - texA));
    case D3DTOP_MODULATEALPHA_ADDCOLOR: return std::min(255, x + Mul(ax, y));
    default: return x;
    }
}

inline int BlendFactor(uint32_t factor, int channel, const Color& src, const Color& dst)
{
    switch (factor)
    {
    case D3DBLEND_ZERO: return 0;
    case D3DBLEND_ONE: return 255;
    case D3DBLEND_SRCCOLOR: return channel == 0 ? src.a : channel == 1 ? src.r : channel == 2 ? src.g : src.b;
    case D3DBLEND_INVSRCCOLOR:
        return 255 - (channel == 0 ? src.a : channel == 1 ? src.r : channel == 2 ? src.g : src.b);
    case D3DBLEND_SRCALPHA:
    case D3DBLEND_BOTHSRCALPHA: return src.a;
    case D3DBLEND_INVSRCALPHA:
    case D3DBLEND_BOTHINVSRCALPHA: return 255 - src.a;
    case D3DBLEND_DESTALPHA: return dst.a;
    case D3DBLEND_INVDESTALPHA: return 255 - dst.a;
    case D3DBLEND_DESTCOLOR: return channel == 0 ? dst.a : channel == 1 ? dst.r : channel == 2 ? dst.g : dst.b;
    case D3DBLEND_INVDESTCOLOR:
        return 255 - (channel == 0 ? dst.a : channel == 1 ? dst.r : channel == 2 ? dst.g : dst.b);
    case D3DBLEND_SRCALPHASAT: return channel == 0 ? 255 : std::min(src.a, 255 - dst.a);
    default: return 255;
    }
}

inline int BlendChannel(uint32_t op, int s, int fs, int d, int fd)
{
    int a = Mul(s, fs);
    int b = Mul(d, fd);
    switch (op)
    {
    case D3DBLENDOP_SUBTRACT: return std::max(0, a - b);
    case D3DBLENDOP_REVSUBTRACT: return std::max(0, b - a);
    case D3DBLENDOP_MIN: return std::min(s, d);
    case D3DBLENDOP_MAX: return std::max(s, d);
    default: return std::min(255, a + b);
    }
}

// The blend of the source colour over the destination with the state's factors; the
// BOTH factors set the destination factor as well.
inline Color Blend(uint32_t srcBlend, uint32_t destBlend, uint32_t blendOp, const Color& s, const Color& d)
{
    uint32_t sf = srcBlend, df = destBlend;
    if (sf == D3DBLEND_BOTHSRCALPHA)
        df = D3DBLEND_INVSRCALPHA;
    else if (sf == D3DBLEND_BOTHINVSRCALPHA)
        df = D3DBLEND_SRCALPHA;
    Color o;
    o.a = BlendChannel(blendOp, s.a, BlendFactor(sf, 0, s, d), d.a, BlendFactor(df, 0, s, d));
    o.r = BlendChannel(blendOp, s.r, BlendFactor(sf, 1, s, d), d.r, BlendFactor(df, 1, s, d));
    o.g = BlendChannel(blendOp, s.g, BlendFactor(sf, 2, s, d), d.g, BlendFactor(df, 2, s, d));
    o.b = BlendChannel(blendOp, s.b, BlendFactor(sf, 3, s, d), d.b, BlendFactor(df, 3, s, d));
    return o;
}

inline bool UsesTexture(uint32_t colorOp, uint32_t colorArg1, uint32_t colorArg2, uint32_t alphaOp,
                        uint32_t alphaArg1, uint32_t alphaArg2)
{
    auto isTex = [](uint32_t a) { return (a & D3DTA_SELECTMASK) == D3DTA_TEXTURE; };
    return isTex(colorArg1) || isTex(colorArg2) || colorOp == D3DTOP_BLENDTEXTUREALPHA ||
           colorOp == D3DTOP_BLENDTEXTUREALPHAPM ||
           (alphaOp != D3DTOP_DISABLE && (isTex(alphaArg1) || isTex(alphaArg2)));
}

} // namespace platform::raster
