#include "platform/gfx/NRasterizer.h"

#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform
{
namespace
{

using namespace raster;

inline uint32_t LoadTexel(const uint8_t* bits, int pitch, int bytes, int x, int y)
{
    return NPixel::Load(bits + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * bytes, bytes);
}

struct LevelView
{
    const uint8_t* bits;
    int pitch, width, height, bytes;
    NPixelFormat format;
};

inline uint32_t Fetch(const LevelView& l, const NRasterState::Stage& s, bool keyed, uint32_t key, int x, int y)
{
    int ix = Address(s.addressU, x, l.width);
    int iy = Address(s.addressV, y, l.height);
    if (ix < 0 || iy < 0)
        return s.borderColor;
    uint32_t raw = LoadTexel(l.bits, l.pitch, l.bytes, ix, iy);
    if (keyed && raw == key)
        return 0;
    return NPixel::ToArgb(l.format, raw);
}

uint32_t SampleLevel(const NRasterState::Stage& s, const LevelView& l, bool keyed, uint32_t key, float u, float v,
                     bool linear)
{
    float tu = u * static_cast<float>(l.width);
    float tv = v * static_cast<float>(l.height);
    if (!std::isfinite(tu) || !std::isfinite(tv))
        return 0;
    // Keep the integer parts in range; wrap and mirror repeat anyway.
    tu = std::clamp(tu, -1.0e6f, 1.0e6f);
    tv = std::clamp(tv, -1.0e6f, 1.0e6f);
    if (!linear)
        return Fetch(l, s, keyed, key, static_cast<int>(std::floor(tu)), static_cast<int>(std::floor(tv)));
    tu -= 0.5f;
    tv -= 0.5f;
    float fu = std::floor(tu);
    float fv = std::floor(tv);
    int x0 = static_cast<int>(fu);
    int y0 = static_cast<int>(fv);
    int fx = static_cast<int>((tu - fu) * 256.0f + 0.5f);
    int fy = static_cast<int>((tv - fv) * 256.0f + 0.5f);
    if (fx == 256)
    {
        fx = 0;
        ++x0;
    }
    if (fy == 256)
    {
        fy = 0;
        ++y0;
    }
    return Bilerp(Fetch(l, s, keyed, key, x0, y0), Fetch(l, s, keyed, key, x0 + 1, y0),
                  Fetch(l, s, keyed, key, x0, y0 + 1), Fetch(l, s, keyed, key, x0 + 1, y0 + 1), fx, fy);
}

// The levels of a stage's texture, looked up once per draw.
struct TextureView
{
    static constexpr int kMaxLevels = 16;
    LevelView levels[kMaxLevels];
    int count = 0;
    bool keyed = false;
    uint32_t key = 0;

    void Set(const NRasterSurface& t, bool colorKey)
    {
        count = std::min(t.LevelCount(), kMaxLevels);
        for (int i = 0; i < count; ++i)
            levels[i] = LevelView{t.DeviceBits(i), t.Pitch(i), t.Width(i), t.Height(i), NPixel::BytesPerPixel(t.Format()),
                                  t.Format()};
        keyed = colorKey && t.HasColorKey();
        key = t.ColorKey();
    }
};

uint32_t SampleView(const NRasterState::Stage& s, const TextureView& t, float u, float v, float lod)
{
    const bool magnify = !(lod > 0.0f);
    const bool linear = (magnify ? s.magFilter : s.minFilter) >= D3DTEXF_LINEAR;
    if (magnify || s.mipFilter == D3DTEXF_NONE || t.count == 1)
        return SampleLevel(s, t.levels[0], t.keyed, t.key, u, v, linear);
    if (s.mipFilter == D3DTEXF_POINT)
    {
        int level = std::min(t.count - 1, static_cast<int>(lod + 0.5f));
        return SampleLevel(s, t.levels[level], t.keyed, t.key, u, v, linear);
    }
    int l0 = std::min(t.count - 1, static_cast<int>(lod));
    int l1 = std::min(t.count - 1, l0 + 1);
    uint32_t a = SampleLevel(s, t.levels[l0], t.keyed, t.key, u, v, linear);
    if (l1 == l0)
        return a;
    uint32_t b = SampleLevel(s, t.levels[l1], t.keyed, t.key, u, v, linear);
    int f = static_cast<int>((lod - static_cast<float>(l0)) * 256.0f + 0.5f);
    f = std::clamp(f, 0, 256);
    return Bilerp(a, b, a, b, f, 0);
}

inline bool UsesTexture(const NRasterState::Stage& s)
{
    return raster::UsesTexture(s.colorOp, s.colorArg1, s.colorArg2, s.alphaOp, s.alphaArg1, s.alphaArg2);
}

// Per-draw constants that do not change from pixel to pixel.
struct PixelContext
{
    const NRasterState* st;
    uint8_t* targetBits;
    int targetPitch, targetBytes;
    NPixelFormat targetFormat;
    uint8_t* depthBits;
    int depthPitch;
    bool depthTest, depthWrite;
    bool needTexture[2];
    TextureView textures[2];
    Color factor;
    Color fogColor;
};

PixelContext MakeContext(const NRasterState& st)
{
    PixelContext pc{};
    pc.st = &st;
    pc.targetBits = st.target->DeviceBits();
    pc.targetPitch = st.target->Pitch();
    pc.targetFormat = st.target->Format();
    pc.targetBytes = NPixel::BytesPerPixel(pc.targetFormat);
    bool haveDepth = st.depth && st.depth->IsValid() && st.depth->Width() >= st.target->Width() &&
                     st.depth->Height() >= st.target->Height();
    pc.depthBits = haveDepth ? st.depth->DeviceBits() : nullptr;
    pc.depthPitch = haveDepth ? st.depth->Pitch() : 0;
    pc.depthTest = haveDepth && st.zEnable;
    pc.depthWrite = pc.depthTest && st.zWrite;
    for (int i = 0; i < st.stageCount; ++i)
    {
        const NRasterState::Stage& s = st.stages[i];
        pc.needTexture[i] = s.texture && s.texture->IsValid() && UsesTexture(s);
        if (pc.needTexture[i])
            pc.textures[i].Set(*s.texture, st.colorKey);
    }
    pc.factor = Unpack(st.textureFactor);
    pc.fogColor = Unpack(st.fogColor);
    return pc;
}

// Interpolated inputs of one pixel.
struct Fragment
{
    float z;
    float w; // view depth for table fog
    Color diffuse;
    int fog;
    float u[2], v[2];
};

// Runs the rest of the pipeline for one covered pixel; returns true when it was written.
bool ShadePixel(const PixelContext& pc, int x, int y, const Fragment& f, const float lod[2])
{
    const NRasterState& st = *pc.st;
    float* depthPtr = nullptr;
    if (pc.depthTest)
    {
        depthPtr = reinterpret_cast<float*>(pc.depthBits + static_cast<size_t>(y) * pc.depthPitch) + x;
        if (!Compare(st.zFunc, f.z, *depthPtr))
            return false;
    }

    Color current = f.diffuse;
    const Color specular{f.fog, 0, 0, 0};
    for (int i = 0; i < st.stageCount; ++i)
    {
        const NRasterState::Stage& s = st.stages[i];
        Color texel{255, 255, 255, 255};
        if (pc.needTexture[i])
        {
            int set = s.texCoordIndex & 1;
            texel = Unpack(SampleView(s, pc.textures[i], f.u[set], f.v[set], lod[i]));
        }
        Color c1 = Arg(s.colorArg1, current, f.diffuse, texel, specular, pc.factor);
        Color c2 = Arg(s.colorArg2, current, f.diffuse, texel, specular, pc.factor);
        Color out;
        out.r = Op(s.colorOp, c1.r, c2.r, c1.a, f.diffuse.a, texel.a, pc.factor.a, current.a);
        out.g = Op(s.colorOp, c1.g, c2.g, c1.a, f.diffuse.a, texel.a, pc.factor.a, current.a);
        out.b = Op(s.colorOp, c1.b, c2.b, c1.a, f.diffuse.a, texel.a, pc.factor.a, current.a);
        if (s.alphaOp == D3DTOP_DISABLE)
            out.a = current.a;
        else
        {
            Color a1 = Arg(s.alphaArg1, current, f.diffuse, texel, specular, pc.factor);
            Color a2 = Arg(s.alphaArg2, current, f.diffuse, texel, specular, pc.factor);
            uint32_t aop = s.alphaOp == D3DTOP_MODULATEALPHA_ADDCOLOR ? D3DTOP_SELECTARG1 : s.alphaOp;
            out.a = Op(aop, a1.a, a2.a, a1.a, f.diffuse.a, texel.a, pc.factor.a, current.a);
        }
        current = out;
    }

    if (st.fog)
    {
        int fog = f.fog;
        if (st.fogTableMode != D3DFOG_NONE)
        {
            float range = st.fogEnd - st.fogStart;
            float t = range != 0.0f ? (st.fogEnd - f.w) / range : 1.0f;
            fog = static_cast<int>(std::clamp(t, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        current.r = Lerp(current.r, pc.fogColor.r, fog);
        current.g = Lerp(current.g, pc.fogColor.g, fog);
        current.b = Lerp(current.b, pc.fogColor.b, fog);
    }

    if (st.alphaTest && !Compare(st.alphaFunc, current.a, static_cast<int>(st.alphaRef & 0xFF)))
        return false;

    uint8_t* dst = pc.targetBits + static_cast<size_t>(y) * pc.targetPitch + static_cast<size_t>(x) * pc.targetBytes;
    if (st.blend)
    {
        uint32_t raw = NPixel::Load(dst, pc.targetBytes);
        Color d = Unpack(NPixel::ToArgb(pc.targetFormat, raw));
        current = Blend(st.srcBlend, st.destBlend, st.blendOp, current, d);
    }
    uint32_t out = NPixel::FromArgb(pc.targetFormat, Pack(current));
    NPixel::Store(dst, pc.targetBytes, out);
    if (pc.depthWrite)
        *depthPtr = f.z;
    return true;
}

} // namespace

bool NRasterizer::IsFinite(const NRasterVertex& v)
{
    constexpr float kLimit = 4194304.0f; // 2^22 pixels
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw) &&
           std::fabs(v.x) < kLimit && std::fabs(v.y) < kLimit;
}

namespace
{

// Level of detail of a stage over a triangle: texels per pixel along the steeper screen
// axis, from the affine mapping of its three vertices.
float TriangleLod(const NRasterState::Stage& s, const NRasterVertex* const v[3], double area2)
{
    if (!s.texture || !s.texture->IsValid() || area2 == 0.0)
        return 0.0f;
    int set = s.texCoordIndex & 1;
    double w = s.texture->Width(), h = s.texture->Height();
    double x1 = v[1]->x - v[0]->x, y1 = v[1]->y - v[0]->y, x2 = v[2]->x - v[0]->x, y2 = v[2]->y - v[0]->y;
    double u1 = (v[1]->u[set] - v[0]->u[set]) * w, u2 = (v[2]->u[set] - v[0]->u[set]) * w;
    double t1 = (v[1]->v[set] - v[0]->v[set]) * h, t2 = (v[2]->v[set] - v[0]->v[set]) * h;
    double dudx = (u1 * y2 - u2 * y1) / area2, dudy = (u2 * x1 - u1 * x2) / area2;
    double dvdx = (t1 * y2 - t2 * y1) / area2, dvdy = (t2 * x1 - t1 * x2) / area2;
    double rho2 = std::max(dudx * dudx + dvdx * dvdx, dudy * dudy + dvdy * dvdy);
    if (!(rho2 > 0.0) || !std::isfinite(rho2))
        return 0.0f;
    return static_cast<float>(0.5 * std::log2(rho2));
}

inline int64_t FloorDiv256(int64_t v) { return v >= 0 ? v >> 8 : -((-v + 255) >> 8); }

} // namespace

float NRasterizer::Lod(const NRasterState::Stage& stage, const NRasterVertex* const v[3], double area2)
{
    return TriangleLod(stage, v, area2);
}

int64_t NRasterizer::Snap(uint32_t cullMode, const NRasterVertex* v[3], int64_t X[3], int64_t Y[3])
{
    for (int i = 0; i < 3; ++i)
    {
        X[i] = std::llround(static_cast<double>(v[i]->x) * 256.0);
        Y[i] = std::llround(static_cast<double>(v[i]->y) * 256.0);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    // Positive area is clockwise on a screen whose y grows downwards.
    if (area == 0 || (cullMode == D3DCULL_CW && area > 0) || (cullMode == D3DCULL_CCW && area < 0))
        return 0;
    if (area < 0)
    {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }
    return area;
}

NRect NRasterizer::DrawArea(const NRasterState& st, const NRect* clip)
{
    NRect vp = st.viewport;
    vp.left = std::max(vp.left, 0);
    vp.top = std::max(vp.top, 0);
    vp.right = std::min(vp.right, st.target->Width());
    vp.bottom = std::min(vp.bottom, st.target->Height());
    if (clip)
    {
        vp.left = std::max(vp.left, clip->left);
        vp.top = std::max(vp.top, clip->top);
        vp.right = std::min(vp.right, clip->right);
        vp.bottom = std::min(vp.bottom, clip->bottom);
    }
    return vp;
}

uint64_t NRasterizer::Triangle(const NRasterState& st, const NRasterVertex& a, const NRasterVertex& b,
                               const NRasterVertex& c, const NRect* clip)
{
    if (!st.target || !st.target->IsValid() || !IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return 0;
    const NRasterVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    const int64_t area = Snap(st.cullMode, v, X, Y);
    if (area == 0)
        return 0;

    const NRect vp = DrawArea(st, clip);
    int64_t minX = std::max<int64_t>(vp.left, FloorDiv256(std::min({X[0], X[1], X[2]})));
    int64_t maxX = std::min<int64_t>(vp.right - 1, FloorDiv256(std::max({X[0], X[1], X[2]})) + 1);
    int64_t minY = std::max<int64_t>(vp.top, FloorDiv256(std::min({Y[0], Y[1], Y[2]})));
    int64_t maxY = std::min<int64_t>(vp.bottom - 1, FloorDiv256(std::max({Y[0], Y[1], Y[2]})) + 1);
    if (minX > maxX || minY > maxY)
        return 0;

    // Edge i runs from vertex i+1 to vertex i+2 and weighs vertex i.
    int64_t edgeDx[3], edgeDy[3], bias[3], rowStart[3];
    for (int i = 0; i < 3; ++i)
    {
        int p = (i + 1) % 3, q = (i + 2) % 3;
        edgeDx[i] = X[q] - X[p];
        edgeDy[i] = Y[q] - Y[p];
        bool topLeft = edgeDy[i] < 0 || (edgeDy[i] == 0 && edgeDx[i] > 0);
        bias[i] = topLeft ? 0 : -1;
        rowStart[i] = edgeDx[i] * (minY * 256 - Y[p]) - edgeDy[i] * (minX * 256 - X[p]) + bias[i];
    }

    PixelContext pc = MakeContext(st);
    float lod[2] = {0.0f, 0.0f};
    const double area2 = static_cast<double>(area) / 65536.0;
    for (int i = 0; i < st.stageCount; ++i)
        lod[i] = TriangleLod(st.stages[i], v, area2);

    // Perspective weights; vertices without a usable rhw interpolate affinely.
    float q[3];
    bool perspective = true;
    for (int i = 0; i < 3; ++i)
    {
        q[i] = v[i]->rhw;
        if (!(q[i] > 0.0f))
            perspective = false;
    }
    if (!perspective || (q[0] == q[1] && q[1] == q[2]))
        q[0] = q[1] = q[2] = 1.0f, perspective = false;

    Color d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = Unpack(v[i]->diffuse);
    const float invArea = 1.0f / static_cast<float>(area);

    uint64_t written = 0;
    for (int64_t y = minY; y <= maxY; ++y)
    {
        int64_t e0 = rowStart[0], e1 = rowStart[1], e2 = rowStart[2];
        for (int64_t x = minX; x <= maxX; ++x)
        {
            if ((e0 | e1 | e2) >= 0)
            {
                float b0 = static_cast<float>(e0 - bias[0]) * invArea;
                float b1 = static_cast<float>(e1 - bias[1]) * invArea;
                float b2 = 1.0f - b0 - b1;
                Fragment f;
                f.z = std::clamp(b0 * v[0]->z + b1 * v[1]->z + b2 * v[2]->z, 0.0f, 1.0f);
                float p0 = b0 * q[0], p1 = b1 * q[1], p2 = b2 * q[2];
                float sum = p0 + p1 + p2;
                if (sum != 0.0f)
                {
                    float inv = 1.0f / sum;
                    p0 *= inv, p1 *= inv, p2 *= inv;
                }
                f.w = perspective && sum > 0.0f ? 1.0f / sum : 1.0f;
                auto lerp8 = [&](int c0, int c1, int c2) {
                    return Clamp255(static_cast<int>(p0 * c0 + p1 * c1 + p2 * c2 + 0.5f));
                };
                f.diffuse = Color{lerp8(d[0].a, d[1].a, d[2].a), lerp8(d[0].r, d[1].r, d[2].r),
                                  lerp8(d[0].g, d[1].g, d[2].g), lerp8(d[0].b, d[1].b, d[2].b)};
                f.fog = lerp8(static_cast<int>(v[0]->specular >> 24), static_cast<int>(v[1]->specular >> 24),
                              static_cast<int>(v[2]->specular >> 24));
                for (int s = 0; s < 2; ++s)
                {
                    f.u[s] = p0 * v[0]->u[s] + p1 * v[1]->u[s] + p2 * v[2]->u[s];
                    f.v[s] = p0 * v[0]->v[s] + p1 * v[1]->v[s] + p2 * v[2]->v[s];
                }
                if (ShadePixel(pc, static_cast<int>(x), static_cast<int>(y), f, lod))
                    ++written;
            }
            e0 -= edgeDy[0] * 256;
            e1 -= edgeDy[1] * 256;
            e2 -= edgeDy[2] * 256;
        }
        rowStart[0] += edgeDx[0] * 256;
        rowStart[1] += edgeDx[1] * 256;
        rowStart[2] += edgeDx[2] * 256;
    }
    return written;
}

uint64_t NRasterizer::Line(const NRasterState& st, const NRasterVertex& a, const NRasterVertex& b, const NRect* clip)
{
    if (!st.target || !st.target->IsValid() || !IsFinite(a) || !IsFinite(b))
        return 0;
    PixelContext pc = MakeContext(st);
    float dx = b.x - a.x, dy = b.y - a.y;
    int steps = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    const NRect vp = DrawArea(st, clip);
    uint64_t written = 0;
    const float lod[2] = {0.0f, 0.0f};
    Color ca = Unpack(a.diffuse), cb = Unpack(b.diffuse);
    // The last pixel of a line is left out, so strips do not draw shared ends twice.
    for (int i = 0; i < steps; ++i)
    {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        int x = static_cast<int>(std::floor(a.x + dx * t + 0.5f));
        int y = static_cast<int>(std::floor(a.y + dy * t + 0.5f));
        if (x < vp.left || y < vp.top || x >= vp.right || y >= vp.bottom)
            continue;
        Fragment f;
        f.z = std::clamp(a.z + (b.z - a.z) * t, 0.0f, 1.0f);
        f.w = 1.0f;
        auto mix = [&](int x0, int x1) { return Clamp255(static_cast<int>(x0 + (x1 - x0) * t + 0.5f)); };
        f.diffuse = Color{mix(ca.a, cb.a), mix(ca.r, cb.r), mix(ca.g, cb.g), mix(ca.b, cb.b)};
        f.fog = mix(static_cast<int>(a.specular >> 24), static_cast<int>(b.specular >> 24));
        for (int s = 0; s < 2; ++s)
        {
            f.u[s] = a.u[s] + (b.u[s] - a.u[s]) * t;
            f.v[s] = a.v[s] + (b.v[s] - a.v[s]) * t;
        }
        if (ShadePixel(pc, x, y, f, lod))
            ++written;
    }
    return written;
}

uint64_t NRasterizer::Point(const NRasterState& st, const NRasterVertex& a, const NRect* clip)
{
    if (!st.target || !st.target->IsValid() || !IsFinite(a))
        return 0;
    int x = static_cast<int>(std::floor(a.x + 0.5f));
    int y = static_cast<int>(std::floor(a.y + 0.5f));
    const NRect vp = DrawArea(st, clip);
    if (x < vp.left || y < vp.top || x >= vp.right || y >= vp.bottom)
        return 0;
    PixelContext pc = MakeContext(st);
    Fragment f;
    f.z = std::clamp(a.z, 0.0f, 1.0f);
    f.w = 1.0f;
    f.diffuse = Unpack(a.diffuse);
    f.fog = static_cast<int>(a.specular >> 24);
    for (int s = 0; s < 2; ++s)
        f.u[s] = a.u[s], f.v[s] = a.v[s];
    const float lod[2] = {0.0f, 0.0f};
    return ShadePixel(pc, x, y, f, lod) ? 1 : 0;
}

} // namespace platform
