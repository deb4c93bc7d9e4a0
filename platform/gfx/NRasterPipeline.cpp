#include "platform/gfx/NRasterPipeline.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform
{
namespace
{

using namespace raster;

// Stage combinations with a routine of their own.
enum Combine
{
    kCombineGeneric,
    kCombineModulate, // texture x diffuse, colour and alpha
    kCombineSelect,   // texture alone
    kCombineLightmap, // texture x diffuse, then the second texture's colour plus its alpha x that
    kCombineStage,    // one stage of plain operations on texture, diffuse and factor
    kCombineCount,
};

enum BlendKind
{
    kBlendGeneric,   // the other factors and operations, looked up for each group of pixels
    kBlendOff,
    kBlendSrcAlpha,  // SRCALPHA, INVSRCALPHA
    kBlendAdd,       // ONE, ONE
    kBlendDestColor, // DESTCOLOR, ZERO
    kBlendGlow,      // SRCALPHA, ONE: the effects' light added by its alpha
    kBlendCount,
};

// Pixels are shaded in runs of this many at a time.
constexpr int kRun = 64;
// Rows of a triangle handed to its span routine at once.
constexpr int kRowBatch = 16;
static_assert(kRun % 8 == 0, "runs are worked on in whole groups of eight");

// floor(f) for |f| <= 1e6, without a library call.
inline int FloorInt(float f)
{
    const int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i) ? 1 : 0);
}

// floor(f * 256 + 0.5): the texel index in 1/256 with the fraction rounded as the
// bilinear weights round it.
inline int64_t FloorFixed8(float f)
{
    const double d = static_cast<double>(f) * 256.0 + 0.5;
    const int64_t i = static_cast<int64_t>(d);
    return i - (d < static_cast<double>(i) ? 1 : 0);
}

inline int64_t FloorDiv(int64_t a, int64_t b) // b > 0
{
    int64_t q = a / b;
    if ((a % b) != 0 && a < 0)
        --q;
    return q;
}

// A texel index along one axis mapped into the level; -1 for the border colour. Wrap
// of power-of-two sides and clamp avoid the general rule.
[[gnu::always_inline]] inline int AddressAxis(uint32_t mode, int32_t mask, int i, int size)
{
    if (static_cast<unsigned>(i) < static_cast<unsigned>(size))
        return i;
    if (mask >= 0)
        return i & mask;
    if (mode == D3DTADDRESS_CLAMP)
        return i < 0 ? 0 : size - 1;
    return Address(mode, i, size);
}

[[gnu::always_inline]] inline uint32_t Texel(const NRasterSampler& s, const NRasterSampler::Level& l, int x,
                                             int y)
{
    if ((x | y) < 0)
        return s.border;
    return l.texels[static_cast<size_t>(y) * static_cast<size_t>(l.width) + static_cast<size_t>(x)];
}

// The four channels at once: horizontally in 16-bit lanes, vertically in 32-bit lanes;
// the same sums as Bilerp channel by channel.
[[gnu::always_inline]] inline uint32_t BilerpWide(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11,
                                                  uint32_t fx, uint32_t fy)
{
    auto spread = [](uint32_t p) {
        return static_cast<uint64_t>(p & 0x00FF00FFu) | (static_cast<uint64_t>((p >> 8) & 0x00FF00FFu) << 32);
    };
    const uint64_t top = spread(p00) * (256 - fx) + spread(p10) * fx;
    const uint64_t bot = spread(p01) * (256 - fx) + spread(p11) * fx;
    constexpr uint64_t kLanes = 0x0000FFFF0000FFFFull;
    constexpr uint64_t kHalf = 0x0000800000008000ull;
    const uint64_t lo =
        (((top & kLanes) * (256 - fy) + (bot & kLanes) * fy + kHalf) >> 16) & 0x000000FF000000FFull;
    const uint64_t hi = ((((top >> 16) & kLanes) * (256 - fy) + ((bot >> 16) & kLanes) * fy + kHalf) >> 16) &
                        0x000000FF000000FFull;
    // lo holds blue and green, hi red and alpha.
    return static_cast<uint32_t>(lo & 0xFF) | static_cast<uint32_t>((lo >> 32) << 8) |
           static_cast<uint32_t>((hi & 0xFF) << 16) | static_cast<uint32_t>((hi >> 32) << 24);
}

// The index along one axis in 1/256 of a texel, rounded as the bilinear weights round:
// floor((t - 0.5) * 256 + 0.5). In float while that is exact (|t| below 8192), else
// in double.
[[gnu::always_inline]] inline int32_t LinearIndex(float t)
{
    t -= 0.5f;
    if (std::fabs(t) < 8192.0f)
    {
        const float f = t * 256.0f + 0.5f;
        const int32_t i = static_cast<int32_t>(f);
        return i - (f < static_cast<float>(i) ? 1 : 0);
    }
    return static_cast<int32_t>(FloorFixed8(t));
}

inline uint32_t SampleFixed(const NRasterSampler& s, const NRasterSampler::Level& l, int32_t fu, int32_t fv);

[[gnu::always_inline]] inline uint32_t SampleLevel(const NRasterSampler& s, const NRasterSampler::Level& l,
                                                   float u, float v, bool linear)
{
    float tu = u * static_cast<float>(l.width);
    float tv = v * static_cast<float>(l.height);
    // Far or broken coordinates: NaN and infinities sample 0, the rest is kept in
    // range (wrap and mirror repeat anyway).
    if (!(std::fabs(tu) <= 1.0e6f && std::fabs(tv) <= 1.0e6f))
    {
        if (!std::isfinite(tu) || !std::isfinite(tv))
            return 0;
        tu = std::clamp(tu, -1.0e6f, 1.0e6f);
        tv = std::clamp(tv, -1.0e6f, 1.0e6f);
    }
    if (!linear)
        return Texel(s, l, AddressAxis(s.addressU, l.maskU, FloorInt(tu), l.width),
                     AddressAxis(s.addressV, l.maskV, FloorInt(tv), l.height));
    return SampleFixed(s, l, LinearIndex(tu), LinearIndex(tv));
}

// The bilinear tap at indices in 1/256 of a texel.
[[gnu::always_inline]] inline uint32_t SampleFixed(const NRasterSampler& s, const NRasterSampler::Level& l,
                                                   int32_t fu, int32_t fv)
{
    const int x0 = fu >> 8, y0 = fv >> 8;
    const int ax0 = AddressAxis(s.addressU, l.maskU, x0, l.width);
    const int ax1 = AddressAxis(s.addressU, l.maskU, x0 + 1, l.width);
    const int ay0 = AddressAxis(s.addressV, l.maskV, y0, l.height);
    const int ay1 = AddressAxis(s.addressV, l.maskV, y0 + 1, l.height);
    return BilerpWide(Texel(s, l, ax0, ay0), Texel(s, l, ax1, ay0), Texel(s, l, ax0, ay1),
                      Texel(s, l, ax1, ay1), static_cast<uint32_t>(fu & 255),
                      static_cast<uint32_t>(fv & 255));
}

[[gnu::always_inline]] inline uint32_t SampleTap(const NRasterSampler& s, const NRasterTap& tap, float u,
                                                 float v)
{
    const uint32_t a = SampleLevel(s, s.levels[tap.level0], u, v, tap.linear);
    if (tap.blend < 0)
        return a;
    const uint32_t b = SampleLevel(s, s.levels[tap.level1], u, v, tap.linear);
    return BilerpWide(a, b, a, b, static_cast<uint32_t>(tap.blend), 0);
}

NRasterTap MakeTap(const NRasterState::Stage& s, int count, float lod)
{
    NRasterTap tap;
    const bool magnify = !(lod > 0.0f);
    tap.linear = (magnify ? s.magFilter : s.minFilter) >= D3DTEXF_LINEAR;
    if (magnify || s.mipFilter == D3DTEXF_NONE || count <= 1)
        return tap;
    if (s.mipFilter == D3DTEXF_POINT)
    {
        tap.level0 = tap.level1 = std::min(count - 1, static_cast<int>(lod + 0.5f));
        return tap;
    }
    tap.level0 = std::min(count - 1, static_cast<int>(lod));
    tap.level1 = std::min(count - 1, tap.level0 + 1);
    if (tap.level1 != tap.level0)
        tap.blend =
            std::clamp(static_cast<int>((lod - static_cast<float>(tap.level0)) * 256.0f + 0.5f), 0, 256);
    return tap;
}

// Whether every bilinear tap of a triangle stays inside the tap's level, from the
// texture coordinates of its corners: the pixels' coordinates are weighted means of
// them, so their texel positions (u * size - 1/2) lie between the corners' least and
// greatest. A tap is inside when its index in 1/256 of a texel, the position rounded,
// lies from 0 to (size - 1) * 256, that is for positions from -1/512 to
// size - 1 + 1/512 less a little. The margin covers the rounding of the pixels'
// weights, a few units in the last place of the largest position, many times over; a
// triangle within it of a border takes the check per run instead.
bool TapsBounded(const NRasterSampler& s, const NRasterTap& tap, const float (&u)[3], const float (&v)[3])
{
    if (!tap.linear || tap.blend >= 0)
        return false;
    const NRasterSampler::Level& l = s.levels[tap.level0];
    auto axis = [](const float (&c)[3], int32_t size)
    {
        const float sz = static_cast<float>(size);
        const float t0 = c[0] * sz - 0.5f, t1 = c[1] * sz - 0.5f, t2 = c[2] * sz - 0.5f;
        if (!std::isfinite(t0) || !std::isfinite(t1) || !std::isfinite(t2))
            return false;
        const float lo = std::min({t0, t1, t2}), hi = std::max({t0, t1, t2});
        const float margin = 1.0f / 1024.0f + std::max(std::fabs(lo), std::fabs(hi)) * (1.0f / 16384.0f);
        return lo >= -1.0f / 512.0f + margin && hi <= static_cast<float>(size - 1) + 1.0f / 512.0f - margin;
    };
    return axis(u, l.width) && axis(v, l.height);
}

// The inputs of one pixel, interpolated as NRasterizer interpolates them.
struct Weights
{
    float p0, p1, p2, sum;
};

inline int Lerp8(const Weights& w, int c0, int c1, int c2)
{
    return Clamp255(static_cast<int>(w.p0 * c0 + w.p1 * c1 + w.p2 * c2 + 0.5f));
}

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define VK_AVX2_GROUPS 1

// Whether taps are worked on eight at a time (the processor has AVX2 and no test turned
// it off).
bool EightWide()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && NRasterPipeline::EightWideAllowed();
}

// What a group of eight bilinear indices needs of one tap: the level's sides, the
// corners' coordinates and the last index inside on each axis, in every lane.
struct IndexLanes
{
    __m256 u0, u1, u2, v0, v1, v2, w, h;
    __m256i lastU, lastV;
};

[[gnu::target("avx2"), gnu::always_inline]] inline IndexLanes MakeIndexLanes(float w, float h, const float (&us)[3],
                                                                          const float (&vs)[3], int32_t lastU,
                                                                          int32_t lastV)
{
    return IndexLanes{_mm256_set1_ps(us[0]), _mm256_set1_ps(us[1]),   _mm256_set1_ps(us[2]),
                      _mm256_set1_ps(vs[0]), _mm256_set1_ps(vs[1]),   _mm256_set1_ps(vs[2]),
                      _mm256_set1_ps(w),     _mm256_set1_ps(h),       _mm256_set1_epi32(lastU),
                      _mm256_set1_epi32(lastV)};
}

// The indices of eight pixels from their weights a, b and c, as Indices works them out,
// stored at fu and fv; the lanes of past (pixels past the run) are left out of finite
// (all coordinates near enough) and outside (some index not inside the level).
[[gnu::target("avx2"), gnu::always_inline]] inline void IndexGroup8(const IndexLanes& k, __m256 a, __m256 b, __m256 c,
                                                                   __m256 past, int32_t* fu, int32_t* fv,
                                                                   __m256& finite, __m256i& outside)
{
    const __m256 half = _mm256_set1_ps(0.5f), scale = _mm256_set1_ps(256.0f), limit = _mm256_set1_ps(8192.0f);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 tu = _mm256_sub_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a, k.u0), _mm256_mul_ps(b, k.u1)), _mm256_mul_ps(c, k.u2)),
                      k.w),
        half);
    const __m256 tv = _mm256_sub_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a, k.v0), _mm256_mul_ps(b, k.v1)), _mm256_mul_ps(c, k.v2)),
                      k.h),
        half);
    finite = _mm256_and_ps(
        finite, _mm256_or_ps(past, _mm256_and_ps(_mm256_cmp_ps(_mm256_andnot_ps(sign, tu), limit, _CMP_LT_OQ),
                                                 _mm256_cmp_ps(_mm256_andnot_ps(sign, tv), limit, _CMP_LT_OQ))));
    const __m256 fa = _mm256_add_ps(_mm256_mul_ps(tu, scale), half);
    const __m256 fb = _mm256_add_ps(_mm256_mul_ps(tv, scale), half);
    const __m256i ia = _mm256_cvttps_epi32(fa), ib = _mm256_cvttps_epi32(fb);
    // Truncation rounds up below zero: one less there makes it the floor.
    const __m256i u = _mm256_add_epi32(ia, _mm256_castps_si256(_mm256_cmp_ps(fa, _mm256_cvtepi32_ps(ia), _CMP_LT_OQ)));
    const __m256i v = _mm256_add_epi32(ib, _mm256_castps_si256(_mm256_cmp_ps(fb, _mm256_cvtepi32_ps(ib), _CMP_LT_OQ)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(fu), u);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(fv), v);
    // Below 0 where the sign is set, past the last index where greater than it.
    const __m256i out =
        _mm256_or_si256(_mm256_or_si256(u, v), _mm256_or_si256(_mm256_cmpgt_epi32(u, k.lastU), _mm256_cmpgt_epi32(v, k.lastV)));
    outside = _mm256_or_si256(outside, _mm256_andnot_si256(_mm256_castps_si256(past), out));
}

// The lanes of the group at i that lie past the run's n pixels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 PastLanes(int i, int n)
{
    return _mm256_castsi256_ps(
        _mm256_cmpgt_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(n - i - 1)));
}

// Indices' loop eight at a time, with the same operations in the same order; answers
// where it stopped, or -1 when a coordinate is far or not finite. The last group runs
// past n (the run's arrays hold n rounded up to eight): the lanes past n are written
// and their coordinates not checked. inside: whether every index of the n lies from 0 to
// lastU (lastV), so that the taps need no addressing.
[[gnu::target("avx2")]] int Indices8(float w, float h, const float (&us)[3], const float (&vs)[3], int n,
                                     const float* p0s, const float* p1s, const float* p2s, int32_t* fu, int32_t* fv,
                                     int32_t lastU, int32_t lastV, bool& inside)
{
    const IndexLanes k = MakeIndexLanes(w, h, us, vs, lastU, lastV);
    __m256i outside = _mm256_setzero_si256();
    __m256 finite = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    int i = 0;
    for (; i < n; i += 8)
        IndexGroup8(k, _mm256_loadu_ps(p0s + i), _mm256_loadu_ps(p1s + i), _mm256_loadu_ps(p2s + i), PastLanes(i, n),
                    fu + i, fv + i, finite, outside);
    inside = _mm256_movemask_ps(_mm256_castsi256_ps(outside)) == 0;
    return _mm256_movemask_ps(finite) == 0xFF ? i : -1;
}
// The span's depth and perspective weights eight at a time, with the same operations in
// the same order as its groups of four; answers where it stopped. The last group runs
// past n (the run's arrays hold n rounded up to eight): the lanes past n hold the
// weights of pixels past the run, which nothing reads.
struct WeightInputs
{
    // The first two edges' values less their bias, a pixel each (and eight past the run).
    const double *e0, *e1;
    float ia, z0, z1, z2, q0, q1, q2;
};

// The edge values (less the bias) of n pixels of a row, from the first one's d and the
// step s from one to the next: whole numbers below 2^52, so that each is the exact
// d - s * i; written up to n rounded up to four. EdgeLanesEnd sets the eight lanes past
// a run, which Weights8 works on and nothing reads, to 0 so that they stay ordinary
// numbers.
[[gnu::target("avx2"), gnu::always_inline]] inline void EdgeLanes(double d, double s, int n, double* out)
{
    // The pixels' places in the row from a table, so that no group waits for the one
    // before it.
    alignas(32) static constexpr auto kPlaces = []
    {
        std::array<double, kRun> places{};
        for (int i = 0; i < kRun; ++i)
            places[static_cast<size_t>(i)] = i;
        return places;
    }();
    const __m256d vd = _mm256_set1_pd(d), vs = _mm256_set1_pd(s);
    for (int i = 0; i < n; i += 4)
        _mm256_storeu_pd(out + i, _mm256_sub_pd(vd, _mm256_mul_pd(vs, _mm256_load_pd(kPlaces.data() + i))));
}

[[gnu::target("avx2"), gnu::always_inline]] inline void EdgeLanesEnd(int n, double* out)
{
    _mm256_storeu_pd(out + n, _mm256_setzero_pd());
    _mm256_storeu_pd(out + n + 4, _mm256_setzero_pd());
}

// The bilinear indices of one tap worked out with the weights (Indices for a tap of one
// level): the level's sides, the corners' coordinates and the last indices inside, and
// what came of them.
struct IndexJob
{
    float w, h, us[3], vs[3];
    int32_t lastU, lastV;
    int32_t *fu, *fv;
    bool finite = false, inside = false;
};

// Weights8, and for kJobs taps their indices from the same weights as Indices8 works
// them out, in one pass.
// depth: null, or the run's depth for the test LESSEQUAL: a group none of whose n
// pixels passes it gets its depth alone, its weights and indices written 0.
template <int kJobs>
[[gnu::target("avx2")]] int Weights8(const WeightInputs& in, int n, float* zs, float* p0s, float* p1s,
                                     float* p2s, float* sums, IndexJob* jobs, const float* depth)
{
    IndexLanes lanes[kJobs > 0 ? kJobs : 1];
    __m256i outside[kJobs > 0 ? kJobs : 1];
    __m256 finite[kJobs > 0 ? kJobs : 1];
    for (int j = 0; j < kJobs; ++j)
    {
        lanes[j] = MakeIndexLanes(jobs[j].w, jobs[j].h, jobs[j].us, jobs[j].vs, jobs[j].lastU, jobs[j].lastV);
        outside[j] = _mm256_setzero_si256();
        finite[j] = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    }
    const __m256 via = _mm256_set1_ps(in.ia), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 vz0 = _mm256_set1_ps(in.z0), vz1 = _mm256_set1_ps(in.z1), vz2 = _mm256_set1_ps(in.z2);
    const __m256 vq0 = _mm256_set1_ps(in.q0), vq1 = _mm256_set1_ps(in.q1), vq2 = _mm256_set1_ps(in.q2);
    // The runs' arrays are aligned for SSE2 only.
    int i = 0;
    for (; i < n; i += 8)
    {
        const __m256 b0 = _mm256_mul_ps(_mm256_set_m128(_mm256_cvtpd_ps(_mm256_loadu_pd(in.e0 + i + 4)),
                                                        _mm256_cvtpd_ps(_mm256_loadu_pd(in.e0 + i))),
                                        via);
        const __m256 b1 = _mm256_mul_ps(_mm256_set_m128(_mm256_cvtpd_ps(_mm256_loadu_pd(in.e1 + i + 4)),
                                                        _mm256_cvtpd_ps(_mm256_loadu_pd(in.e1 + i))),
                                        via);
        const __m256 b2 = _mm256_sub_ps(_mm256_sub_ps(one, b0), b1);
        const __m256 zv =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(b0, vz0), _mm256_mul_ps(b1, vz1)), _mm256_mul_ps(b2, vz2));
        // zv < 0 ? 0 : (1 < zv ? 1 : zv)
        const __m256 below = _mm256_cmp_ps(zv, zero, _CMP_LT_OQ), above = _mm256_cmp_ps(one, zv, _CMP_LT_OQ);
        const __m256 clamped = _mm256_or_ps(_mm256_and_ps(above, one), _mm256_andnot_ps(above, zv));
        const __m256 z = _mm256_andnot_ps(below, clamped);
        _mm256_storeu_ps(zs + i, z);
        if (depth)
        {
            // The depth of the pixels of the run alone (the row may end there).
            const __m256i lanes =
                _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            const __m256 d = _mm256_castsi256_ps(
                n - i >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(depth + i))
                           : _mm256_maskload_epi32(reinterpret_cast<const int*>(depth + i), lanes));
            if (_mm256_movemask_ps(
                    _mm256_and_ps(_mm256_cmp_ps(z, d, _CMP_LE_OQ), _mm256_castsi256_ps(lanes))) == 0)
            {
                for (float* out : {p0s, p1s, p2s, sums})
                    _mm256_storeu_ps(out + i, zero);
                for (int j = 0; j < kJobs; ++j)
                {
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(jobs[j].fu + i), _mm256_setzero_si256());
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(jobs[j].fv + i), _mm256_setzero_si256());
                }
                continue;
            }
        }
        const __m256 w0 = _mm256_mul_ps(b0, vq0), w1 = _mm256_mul_ps(b1, vq1), w2 = _mm256_mul_ps(b2, vq2);
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(w0, w1), w2);
        const __m256 nonzero = _mm256_cmp_ps(sum, zero, _CMP_NEQ_UQ);
        const __m256 inv =
            _mm256_or_ps(_mm256_and_ps(nonzero, _mm256_div_ps(one, sum)), _mm256_andnot_ps(nonzero, one));
        const __m256 a = _mm256_mul_ps(w0, inv), b = _mm256_mul_ps(w1, inv), c = _mm256_mul_ps(w2, inv);
        _mm256_storeu_ps(p0s + i, a);
        _mm256_storeu_ps(p1s + i, b);
        _mm256_storeu_ps(p2s + i, c);
        _mm256_storeu_ps(sums + i, sum);
        for (int j = 0; j < kJobs; ++j)
            IndexGroup8(lanes[j], a, b, c, PastLanes(i, n), jobs[j].fu + i, jobs[j].fv + i, finite[j], outside[j]);
    }
    for (int j = 0; j < kJobs; ++j)
    {
        jobs[j].inside = _mm256_movemask_ps(_mm256_castsi256_ps(outside[j])) == 0;
        jobs[j].finite = _mm256_movemask_ps(finite[j]) == 0xFF;
    }
    return i;
}
#endif

// The bilinear indices of a run of pixels for a tap of one level, four at once where
// the processor has SSE2; false (and nothing to use) when the tap is not of that kind
// or a coordinate of the run is far or not finite. inside: 1 when every index lies
// inside the level, 0 when one does not, -1 when that was not worked out.
bool Indices(const NRasterSampler& s, const NRasterTap& tap, const NRasterTriangle& t, int set, int n,
             const float* p0s, const float* p1s, const float* p2s, int32_t* fu, int32_t* fv, int& inside)
{
    inside = -1;
    if (!tap.linear || tap.blend >= 0)
        return false;
    const NRasterSampler::Level& l = s.levels[tap.level0];
    const float w = static_cast<float>(l.width), h = static_cast<float>(l.height);
    const float u0 = t.u[set][0], u1 = t.u[set][1], u2 = t.u[set][2];
    const float v0 = t.v[set][0], v1 = t.v[set][1], v2 = t.v[set][2];
    int i = 0;
#if defined(VK_AVX2_GROUPS)
    if (EightWide())
    {
        const float us[3] = {u0, u1, u2}, vs[3] = {v0, v1, v2};
        bool all = false;
        i = Indices8(w, h, us, vs, n, p0s, p1s, p2s, fu, fv, (l.width - 1) * 256, (l.height - 1) * 256, all);
        if (i < 0)
            return false;
        inside = all ? 1 : 0;
    }
#endif
#if defined(__SSE2__)
    // Four pixels at a time with the same operations in the same order.
    const __m128 vu0 = _mm_set1_ps(u0), vu1 = _mm_set1_ps(u1), vu2 = _mm_set1_ps(u2);
    const __m128 vv0 = _mm_set1_ps(v0), vv1 = _mm_set1_ps(v1), vv2 = _mm_set1_ps(v2);
    const __m128 vw = _mm_set1_ps(w), vh = _mm_set1_ps(h), half = _mm_set1_ps(0.5f), scale = _mm_set1_ps(256.0f);
    const __m128 limit = _mm_set1_ps(8192.0f), sign = _mm_set1_ps(-0.0f);
    __m128 finite = _mm_castsi128_ps(_mm_set1_epi32(-1));
    for (; i + 4 <= n; i += 4)
    {
        const __m128 a = _mm_load_ps(p0s + i), b = _mm_load_ps(p1s + i), c = _mm_load_ps(p2s + i);
        const __m128 tu = _mm_sub_ps(
            _mm_mul_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(a, vu0), _mm_mul_ps(b, vu1)), _mm_mul_ps(c, vu2)), vw), half);
        const __m128 tv = _mm_sub_ps(
            _mm_mul_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(a, vv0), _mm_mul_ps(b, vv1)), _mm_mul_ps(c, vv2)), vh), half);
        finite = _mm_and_ps(finite, _mm_and_ps(_mm_cmplt_ps(_mm_andnot_ps(sign, tu), limit),
                                               _mm_cmplt_ps(_mm_andnot_ps(sign, tv), limit)));
        const __m128 fa = _mm_add_ps(_mm_mul_ps(tu, scale), half), fb = _mm_add_ps(_mm_mul_ps(tv, scale), half);
        const __m128i ia = _mm_cvttps_epi32(fa), ib = _mm_cvttps_epi32(fb);
        // Truncation rounds up below zero: one less there makes it the floor.
        _mm_store_si128(reinterpret_cast<__m128i*>(fu + i),
                        _mm_add_epi32(ia, _mm_castps_si128(_mm_cmplt_ps(fa, _mm_cvtepi32_ps(ia)))));
        _mm_store_si128(reinterpret_cast<__m128i*>(fv + i),
                        _mm_add_epi32(ib, _mm_castps_si128(_mm_cmplt_ps(fb, _mm_cvtepi32_ps(ib)))));
    }
    if (_mm_movemask_ps(finite) != 0xF)
        return false;
#endif
    for (; i < n; ++i)
    {
        const float tu = (p0s[i] * u0 + p1s[i] * u1 + p2s[i] * u2) * w - 0.5f;
        const float tv = (p0s[i] * v0 + p1s[i] * v1 + p2s[i] * v2) * h - 0.5f;
        if (!(std::fabs(tu) < 8192.0f) || !(std::fabs(tv) < 8192.0f))
            return false;
        const float a = tu * 256.0f + 0.5f, b = tv * 256.0f + 0.5f;
        const int32_t ia = static_cast<int32_t>(a), ib = static_cast<int32_t>(b);
        fu[i] = ia - (a < static_cast<float>(ia) ? 1 : 0);
        fv[i] = ib - (b < static_cast<float>(ib) ? 1 : 0);
    }
    return true;
}

// Blends a shaded pixel into the target (as the draw's blend kind says) and stores it.
template <int kBlend>
[[gnu::always_inline]] inline void WritePixel(const NRasterPipeline& p, uint8_t* dst, Color c)
{
    if constexpr (kBlend != kBlendOff)
    {
        const Color d = Unpack(p.target32 ? NPixel::Load(dst, 4) | p.targetAlpha
                                          : NPixel::ToArgb(p.targetFormat, NPixel::Load(dst, p.targetBytes)));
        if constexpr (kBlend == kBlendSrcAlpha)
        {
            const int ia = 255 - c.a;
            c = Color{std::min(255, Mul(c.a, c.a) + Mul(d.a, ia)), std::min(255, Mul(c.r, c.a) + Mul(d.r, ia)),
                      std::min(255, Mul(c.g, c.a) + Mul(d.g, ia)), std::min(255, Mul(c.b, c.a) + Mul(d.b, ia))};
        }
        else if constexpr (kBlend == kBlendAdd)
            c = Color{std::min(255, Mul(c.a, 255) + Mul(d.a, 255)), std::min(255, Mul(c.r, 255) + Mul(d.r, 255)),
                      std::min(255, Mul(c.g, 255) + Mul(d.g, 255)), std::min(255, Mul(c.b, 255) + Mul(d.b, 255))};
        else if constexpr (kBlend == kBlendDestColor)
            c = Color{Mul(c.a, d.a), Mul(c.r, d.r), Mul(c.g, d.g), Mul(c.b, d.b)};
        else
            c = Blend(p.srcBlend, p.destBlend, p.blendOp, c, d);
    }
    if (p.target32)
        NPixel::Store(dst, 4, Pack(c));
    else
        NPixel::Store(dst, p.targetBytes, NPixel::FromArgb(p.targetFormat, Pack(c)));
}

#if defined(__SSE2__)
// Four packed A8R8G8B8 pixels at a time: the same integer sums as the scalar
// helpers, channel by channel, in 16-bit lanes (two pixels to a register half).
namespace wide
{

inline __m128i Low(__m128i x) { return _mm_unpacklo_epi8(x, _mm_setzero_si128()); }
inline __m128i High(__m128i x) { return _mm_unpackhi_epi8(x, _mm_setzero_si128()); }

// Div255 in 16-bit lanes: every intermediate stays below 65536 for x <= 65025.
inline __m128i Div255(__m128i x)
{
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i Mul16(__m128i a, __m128i b) { return Div255(_mm_mullo_epi16(a, b)); }

inline __m128i Mul(__m128i a, __m128i b)
{
    return _mm_packus_epi16(Mul16(Low(a), Low(b)), Mul16(High(a), High(b)));
}

// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i x16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x16, 0xFF), 0xFF); }

// One 32-bit value per pixel spread over the pixel's four 16-bit lanes: pixels 0 and 1
// (low) or 2 and 3 (high). Values up to 256.
inline void Spread(__m128i v32, __m128i& low, __m128i& high)
{
    __m128i v16 = _mm_packs_epi32(v32, v32);
    v16 = _mm_unpacklo_epi16(v16, v16);
    low = _mm_unpacklo_epi32(v16, v16);
    high = _mm_unpackhi_epi32(v16, v16);
}

inline __m128i Load(const void* p) { return _mm_load_si128(static_cast<const __m128i*>(p)); }
// Zeroes the elements of the last group of four from n on (the run's arrays are
// worked on in whole groups).
template <typename T>
inline void ClearTail(T* p, int n)
{
    static_assert(sizeof(T) == 4);
    // Written out: a loop here becomes a call to memset.
    const int filled = n & 3;
    if (filled == 0)
        return;
    T* group = p + (n & ~3);
    group[3] = T{};
    if (filled < 3)
        group[2] = T{};
    if (filled < 2)
        group[1] = T{};
}
inline void Store(void* p, __m128i v) { _mm_store_si128(static_cast<__m128i*>(p), v); }

// (top * (256 - fy) + bottom * fy + 32768) >> 16 with top and bottom below 65281, in
// 16-bit lanes: top and bottom split into high and low bytes, each weighted on its own.
inline __m128i BilerpHalf(__m128i c00, __m128i c10, __m128i c01, __m128i c11, __m128i fx, __m128i fy)
{
    const __m128i k256 = _mm_set1_epi16(256), kByte = _mm_set1_epi16(0xFF);
    const __m128i ifx = _mm_sub_epi16(k256, fx), ify = _mm_sub_epi16(k256, fy);
    const __m128i top = _mm_add_epi16(_mm_mullo_epi16(c00, ifx), _mm_mullo_epi16(c10, fx));
    const __m128i bot = _mm_add_epi16(_mm_mullo_epi16(c01, ifx), _mm_mullo_epi16(c11, fx));
    const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(top, 8), ify),
                                     _mm_mullo_epi16(_mm_srli_epi16(bot, 8), fy));
    const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(top, kByte), ify),
                                     _mm_mullo_epi16(_mm_and_si128(bot, kByte), fy));
    // (256 * hi + lo + 32768) >> 16, and hi + lo / 256 stays at most 65280.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(lo, 8)), _mm_set1_epi16(128)), 8);
}

// Bilerp of four pixels; fx and fy are their weights in 1/256 as 32-bit values.
inline __m128i Bilerp(__m128i p00, __m128i p10, __m128i p01, __m128i p11, __m128i fx, __m128i fy)
{
    __m128i fxl, fxh, fyl, fyh;
    Spread(fx, fxl, fxh);
    Spread(fy, fyl, fyh);
    return _mm_packus_epi16(BilerpHalf(Low(p00), Low(p10), Low(p01), Low(p11), fxl, fyl),
                            BilerpHalf(High(p00), High(p10), High(p01), High(p11), fxh, fyh));
}

// Colour and fog colour mixed by each pixel's fog factor (32-bit values, 255 keeps
// the colour); alpha stays.
inline __m128i Fog(__m128i c, __m128i fogColor, __m128i f)
{
    __m128i fl, fh;
    Spread(f, fl, fh);
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i lo = Div255(_mm_add_epi16(_mm_mullo_epi16(Low(c), fl),
                                            _mm_mullo_epi16(Low(fogColor), _mm_sub_epi16(k255, fl))));
    const __m128i hi = Div255(_mm_add_epi16(_mm_mullo_epi16(High(c), fh),
                                            _mm_mullo_epi16(High(fogColor), _mm_sub_epi16(k255, fh))));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(alpha, _mm_packus_epi16(lo, hi)), _mm_and_si128(alpha, c));
}

// The light map's colour plus its alpha times the colour (capped at 255); alpha stays.
inline __m128i Lightmap(__m128i c, __m128i lm)
{
    const __m128i lo = _mm_add_epi16(Low(lm), Mul16(Low(c), SpreadAlpha(Low(lm))));
    const __m128i hi = _mm_add_epi16(High(lm), Mul16(High(c), SpreadAlpha(High(lm))));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(alpha, _mm_packus_epi16(lo, hi)), _mm_and_si128(alpha, c));
}

// The operations of a plain stage (IsPlainOp) on all four channels, with Op's sums.
inline __m128i Op(uint32_t op, __m128i x, __m128i y)
{
    switch (op)
    {
    case D3DTOP_SELECTARG1: return x;
    case D3DTOP_SELECTARG2: return y;
    case D3DTOP_MODULATE: return Mul(x, y);
    case D3DTOP_MODULATE2X:
    {
        const __m128i m = Mul(x, y);
        return _mm_adds_epu8(m, m);
    }
    case D3DTOP_ADD: return _mm_adds_epu8(x, y);
    default: return _mm_subs_epu8(x, y); // D3DTOP_SUBTRACT
    }
}

// Source times its alpha plus destination times the inverse alpha, capped at 255.
inline __m128i BlendSrcAlpha(__m128i c, __m128i d)
{
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i al = SpreadAlpha(Low(c)), ah = SpreadAlpha(High(c));
    const __m128i lo = _mm_add_epi16(Mul16(Low(c), al), Mul16(Low(d), _mm_sub_epi16(k255, al)));
    const __m128i hi = _mm_add_epi16(Mul16(High(c), ah), Mul16(High(d), _mm_sub_epi16(k255, ah)));
    return _mm_packus_epi16(lo, hi);
}

// One blend factor for four pixels, channel by channel as BlendFactor gives it.
inline __m128i BlendFactor(uint32_t factor, __m128i c, __m128i d)
{
    const __m128i ones = _mm_set1_epi32(-1);
    // Each pixel's alpha in all four of its bytes.
    auto alphas = [](__m128i x)
    {
        const __m128i a = _mm_srli_epi32(x, 24);
        const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        return _mm_or_si128(a2, _mm_slli_epi32(a2, 16));
    };
    switch (factor)
    {
    case D3DBLEND_ZERO: return _mm_setzero_si128();
    case D3DBLEND_SRCCOLOR: return c;
    case D3DBLEND_INVSRCCOLOR: return _mm_xor_si128(c, ones);
    case D3DBLEND_SRCALPHA:
    case D3DBLEND_BOTHSRCALPHA: return alphas(c);
    case D3DBLEND_INVSRCALPHA:
    case D3DBLEND_BOTHINVSRCALPHA: return _mm_xor_si128(alphas(c), ones);
    case D3DBLEND_DESTALPHA: return alphas(d);
    case D3DBLEND_INVDESTALPHA: return _mm_xor_si128(alphas(d), ones);
    case D3DBLEND_DESTCOLOR: return d;
    case D3DBLEND_INVDESTCOLOR: return _mm_xor_si128(d, ones);
    case D3DBLEND_SRCALPHASAT:
    {
        const __m128i sat = _mm_min_epu8(alphas(c), _mm_xor_si128(alphas(d), ones));
        return _mm_or_si128(sat, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    }
    default: return ones; // ONE, and what has no meaning of its own
    }
}

// The blend of four source pixels over four destination pixels with any factors and
// operation, the same sums as raster::Blend.
inline __m128i BlendFactors(const NRasterPipeline& p, __m128i c, __m128i d)
{
    uint32_t sf = p.srcBlend, df = p.destBlend;
    if (sf == D3DBLEND_BOTHSRCALPHA)
        df = D3DBLEND_INVSRCALPHA;
    else if (sf == D3DBLEND_BOTHINVSRCALPHA)
        df = D3DBLEND_SRCALPHA;
    switch (p.blendOp)
    {
    case D3DBLENDOP_MIN: return _mm_min_epu8(c, d);
    case D3DBLENDOP_MAX: return _mm_max_epu8(c, d);
    default: break;
    }
    const __m128i a = Mul(c, BlendFactor(sf, c, d)), b = Mul(d, BlendFactor(df, c, d));
    switch (p.blendOp)
    {
    case D3DBLENDOP_SUBTRACT: return _mm_subs_epu8(a, b);
    case D3DBLENDOP_REVSUBTRACT: return _mm_subs_epu8(b, a);
    default: return _mm_adds_epu8(a, b);
    }
}

} // namespace wide

// True when every tap of the run stays inside the level, so that no index needs
// addressing: from 0 to (size - 1) * 256 along each axis (at the last texel the weight
// of the one after it is 0). Reads the indices up to n rounded up to four.
bool TapsInside(const NRasterSampler::Level& l, const int32_t* fu, const int32_t* fv, int n)
{
    const __m128i lastU = _mm_set1_epi32((l.width - 1) * 256), lastV = _mm_set1_epi32((l.height - 1) * 256);
    const __m128i zero = _mm_setzero_si128();
    __m128i outside = zero;
    for (int i = 0; i < n; i += 4)
    {
        const __m128i u = wide::Load(fu + i), v = wide::Load(fv + i);
        outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmpgt_epi32(u, lastU), _mm_cmplt_epi32(u, zero)));
        outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmpgt_epi32(v, lastV), _mm_cmplt_epi32(v, zero)));
    }
    return _mm_movemask_epi8(outside) == 0;
}

// BilinearRun for taps that all stay inside the level (kWrap false) or on a level that
// wraps by mask on both axes (kWrap true): each group of four pixels finds its texels
// and blends them at once, with no addressing beyond the masks. Inside, a tap with no
// weight on the next column or row reads its own texel again in that place.
template <bool kWrap>
void BilinearGroups(const NRasterSampler::Level& l, const int32_t* fu, const int32_t* fv, int n, uint32_t* out)
{
    const size_t width = static_cast<size_t>(l.width);
    const int* texels = reinterpret_cast<const int*>(l.texels);
    const __m128i k255 = _mm_set1_epi32(255);
    for (int i = 0; i < n; i += 4)
    {
        // The offsets of each pixel's four texels; the texels go straight into registers
        // (through memory they would wait for the stores to land).
        size_t o00[4], o10[4], o01[4], o11[4];
        for (int k = 0; k < 4; ++k)
        {
            const int32_t u = fu[i + k], v = fv[i + k];
            if constexpr (kWrap)
            {
                const size_t x0 = static_cast<size_t>((u >> 8) & l.maskU);
                const size_t x1 = static_cast<size_t>(((u >> 8) + 1) & l.maskU);
                const size_t r0 = static_cast<size_t>((v >> 8) & l.maskV) * width;
                const size_t r1 = static_cast<size_t>(((v >> 8) + 1) & l.maskV) * width;
                o00[k] = r0 + x0;
                o10[k] = r0 + x1;
                o01[k] = r1 + x0;
                o11[k] = r1 + x1;
            }
            else
            {
                o00[k] = static_cast<size_t>(v >> 8) * width + static_cast<size_t>(u >> 8);
                const size_t right = (u & 255) != 0 ? 1 : 0, down = (v & 255) != 0 ? width : 0;
                o10[k] = o00[k] + right;
                o01[k] = o00[k] + down;
                o11[k] = o01[k] + right;
            }
        }
        auto gather = [texels](const size_t (&o)[4]) {
            return _mm_set_epi32(texels[o[3]], texels[o[2]], texels[o[1]], texels[o[0]]);
        };
        const __m128i fx = _mm_and_si128(wide::Load(fu + i), k255), fy = _mm_and_si128(wide::Load(fv + i), k255);
        wide::Store(out + i, wide::Bilerp(gather(o00), gather(o10), gather(o01), gather(o11), fx, fy));
    }
}

#if defined(VK_AVX2_GROUPS)
// BilinearGroups eight pixels at a time where the processor has AVX2, with the same
// 16-bit sums as wide::Bilerp lane for lane (each 128-bit half of a register holds
// what one SSE2 register holds there). A last group of four goes the SSE2 way.
namespace wide8
{

#define VK_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

VK_AVX2 __m256i Low(__m256i x) { return _mm256_unpacklo_epi8(x, _mm256_setzero_si256()); }
VK_AVX2 __m256i High(__m256i x) { return _mm256_unpackhi_epi8(x, _mm256_setzero_si256()); }

VK_AVX2 void Spread(__m256i v32, __m256i& low, __m256i& high)
{
    __m256i v16 = _mm256_packs_epi32(v32, v32);
    v16 = _mm256_unpacklo_epi16(v16, v16);
    low = _mm256_unpacklo_epi32(v16, v16);
    high = _mm256_unpackhi_epi32(v16, v16);
}

VK_AVX2 __m256i BilerpHalf(__m256i c00, __m256i c10, __m256i c01, __m256i c11, __m256i fx, __m256i fy)
{
    const __m256i k256 = _mm256_set1_epi16(256), kByte = _mm256_set1_epi16(0xFF);
    const __m256i ifx = _mm256_sub_epi16(k256, fx), ify = _mm256_sub_epi16(k256, fy);
    const __m256i top = _mm256_add_epi16(_mm256_mullo_epi16(c00, ifx), _mm256_mullo_epi16(c10, fx));
    const __m256i bot = _mm256_add_epi16(_mm256_mullo_epi16(c01, ifx), _mm256_mullo_epi16(c11, fx));
    const __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(top, 8), ify),
                                        _mm256_mullo_epi16(_mm256_srli_epi16(bot, 8), fy));
    const __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(top, kByte), ify),
                                        _mm256_mullo_epi16(_mm256_and_si256(bot, kByte), fy));
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(lo, 8)), _mm256_set1_epi16(128)), 8);
}

VK_AVX2 __m256i Bilerp(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i fx, __m256i fy)
{
    __m256i fxl, fxh, fyl, fyh;
    Spread(fx, fxl, fxh);
    Spread(fy, fyl, fyh);
    return _mm256_packus_epi16(BilerpHalf(Low(p00), Low(p10), Low(p01), Low(p11), fxl, fyl),
                               BilerpHalf(High(p00), High(p10), High(p01), High(p11), fxh, fyh));
}

VK_AVX2 __m256i Gather(const int* texels, const int32_t (&at)[8])
{
    return _mm256_set_epi32(texels[at[7]], texels[at[6]], texels[at[5]], texels[at[4]], texels[at[3]],
                            texels[at[2]], texels[at[1]], texels[at[0]]);
}

// wide::Div255, Mul16, Mul, SpreadAlpha, Lightmap and Fog for eight pixels, lane for lane.
VK_AVX2 __m256i Div255(__m256i x)
{
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

VK_AVX2 __m256i Mul16(__m256i a, __m256i b) { return Div255(_mm256_mullo_epi16(a, b)); }

VK_AVX2 __m256i Mul(__m256i a, __m256i b)
{
    return _mm256_packus_epi16(Mul16(Low(a), Low(b)), Mul16(High(a), High(b)));
}

VK_AVX2 __m256i SpreadAlpha(__m256i x16)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x16, 0xFF), 0xFF);
}

VK_AVX2 __m256i Lightmap(__m256i c, __m256i lm)
{
    const __m256i lo = _mm256_add_epi16(Low(lm), Mul16(Low(c), SpreadAlpha(Low(lm))));
    const __m256i hi = _mm256_add_epi16(High(lm), Mul16(High(c), SpreadAlpha(High(lm))));
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm256_or_si256(_mm256_andnot_si256(alpha, _mm256_packus_epi16(lo, hi)), _mm256_and_si256(alpha, c));
}

VK_AVX2 __m256i Fog(__m256i c, __m256i fogColor, __m256i f)
{
    __m256i fl, fh;
    Spread(f, fl, fh);
    const __m256i k255 = _mm256_set1_epi16(255);
    const __m256i lo = Div255(_mm256_add_epi16(_mm256_mullo_epi16(Low(c), fl),
                                               _mm256_mullo_epi16(Low(fogColor), _mm256_sub_epi16(k255, fl))));
    const __m256i hi = Div255(_mm256_add_epi16(_mm256_mullo_epi16(High(c), fh),
                                               _mm256_mullo_epi16(High(fogColor), _mm256_sub_epi16(k255, fh))));
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm256_or_si256(_mm256_andnot_si256(alpha, _mm256_packus_epi16(lo, hi)), _mm256_and_si256(alpha, c));
}

VK_AVX2 __m256i Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
VK_AVX2 __m256i LoadInts(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
VK_AVX2 void Store(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

#undef VK_AVX2

} // namespace wide8

// The end of a run eight pixels at a time on a 32-bit target: the same tests, blends and
// stores as the groups of four, lane for lane. A last group of fewer than eight is read
// and written through masks, never past the run (the row may end there, or another
// tile's pixels begin); the live flags past the run are not read.
namespace tail8
{

#define VK_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

// Lanes 0..m-1 of eight (all of them for m >= 8).
VK_AVX2 __m256i FirstLanes(int m)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(m), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The live flags of eight pixels as lanes of all ones.
VK_AVX2 __m256i LiveLanes(const uint8_t* live)
{
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(live));
    return _mm256_cmpgt_epi32(_mm256_cvtepu8_epi32(bytes), _mm256_setzero_si256());
}

// Writes eight live flags (bytes of 0 or 1) from lanes of all ones; answers how many.
VK_AVX2 int StoreLive(uint8_t* live, __m256i lanes)
{
    const __m256i ones = _mm256_and_si256(lanes, _mm256_set1_epi32(1));
    const __m256i words = _mm256_packs_epi32(ones, ones); // 0-3 0-3 | 4-7 4-7
    const __m128i eight = _mm_unpacklo_epi64(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(live), _mm_packus_epi16(eight, eight));
    return __builtin_popcount(static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes))));
}

VK_AVX2 __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
VK_AVX2 __m256i LoadSome(const void* p, int m, __m256i lanes)
{
    return m >= 8 ? Load(p) : _mm256_maskload_epi32(static_cast<const int*>(p), lanes);
}

#undef VK_AVX2

} // namespace tail8

// Where the pixels of one row lie in a run that several rows share: n pixels from at.
struct RunPiece
{
    uint32_t* target;
    float* depth; // null without a depth test
    int at, n;
    double d0 = 0, d1 = 0; // the first two edges' values (less the bias) at its first pixel
};

// The first two edges' values (less the bias) of the pixels of a run.
struct RunEdges
{
    alignas(32) double e0[kRun + 8], e1[kRun + 8];
};

// The edge values of a run's n pixels, piece by piece from their first pixels' d0 and
// d1 and the steps s0 and s1 from one pixel to the next.
[[gnu::target("avx2")]] void FillEdges(const RunPiece* pieces, int count, double s0, double s1, int n,
                                       RunEdges& run)
{
    for (int k = 0; k < count; ++k)
    {
        EdgeLanes(pieces[k].d0, s0, pieces[k].n, run.e0 + pieces[k].at);
        EdgeLanes(pieces[k].d1, s1, pieces[k].n, run.e1 + pieces[k].at);
    }
    EdgeLanesEnd(n, run.e0);
    EdgeLanesEnd(n, run.e1);
}

// The depth test LESSEQUAL of a run's n pixels eight at a time: their live flags, and how
// many are live.
[[gnu::target("avx2")]] int DepthLessEqual8(const float* zs, const RunPiece* pieces, int count, uint8_t* live)
{
    int alive = 0;
    for (int k = 0; k < count; ++k)
    {
        const RunPiece& piece = pieces[k];
        for (int i = 0; i < piece.n; i += 8)
        {
            const int m = piece.n - i;
            const __m256i lanes = tail8::FirstLanes(m);
            const __m256 d = _mm256_castsi256_ps(tail8::LoadSome(piece.depth + i, m, lanes));
            const __m256i pass =
                _mm256_castps_si256(_mm256_cmp_ps(_mm256_loadu_ps(zs + piece.at + i), d, _CMP_LE_OQ));
            alive += tail8::StoreLive(live + piece.at + i, _mm256_and_si256(pass, lanes));
        }
    }
    return alive;
}

// The alpha test of alphas from alphaFrom on, eight at a time: keeps the live flags of
// the n pixels whose colour passes; answers how many stay live.
[[gnu::target("avx2")]] int AlphaFrom8(const uint32_t* color, int alphaFrom, int n, uint8_t* live)
{
    const __m256i below = _mm256_set1_epi32(alphaFrom - 1);
    int alive = 0;
    for (int i = 0; i < n; i += 8)
    {
        const __m256i lanes = _mm256_and_si256(tail8::FirstLanes(n - i), tail8::LiveLanes(live + i));
        const __m256i a = _mm256_srli_epi32(tail8::Load(color + i), 24);
        alive += tail8::StoreLive(live + i, _mm256_and_si256(lanes, _mm256_cmpgt_epi32(a, below)));
    }
    return alive;
}

// The blend kBlend (not the generic one) of eight colours over eight target pixels: the
// same sums as the groups of four.
template <int kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Blend8(__m256i c, __m256i d)
{
    if constexpr (kBlend == kBlendSrcAlpha)
    {
        const __m256i k255 = _mm256_set1_epi16(255);
        const __m256i al = wide8::SpreadAlpha(wide8::Low(c)), ah = wide8::SpreadAlpha(wide8::High(c));
        const __m256i lo = _mm256_add_epi16(wide8::Mul16(wide8::Low(c), al),
                                            wide8::Mul16(wide8::Low(d), _mm256_sub_epi16(k255, al)));
        const __m256i hi = _mm256_add_epi16(wide8::Mul16(wide8::High(c), ah),
                                            wide8::Mul16(wide8::High(d), _mm256_sub_epi16(k255, ah)));
        return _mm256_packus_epi16(lo, hi);
    }
    else if constexpr (kBlend == kBlendAdd) // Mul(x, 255) is x
        return _mm256_adds_epu8(c, d);
    else if constexpr (kBlend == kBlendDestColor)
        return wide8::Mul(c, d);
    else // kBlendGlow: the colour times its alpha added, Mul(x, 255) being x
    {
        const __m256i a = _mm256_srli_epi32(c, 24);
        const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 8));
        return _mm256_adds_epu8(wide8::Mul(c, _mm256_or_si256(a2, _mm256_slli_epi32(a2, 16))), d);
    }
}

// The blend and store of eight pixels over out: lanes (and its bits, mask) the pixels
// written; the target read only where they are, its alpha or'ed with alphaOr.
template <int kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendStore8(__m256i c, __m256i lanes, int mask, __m256i alphaOr,
                                                                   uint32_t* out)
{
    if constexpr (kBlend != kBlendOff)
    {
        const __m256i d = _mm256_or_si256(
            mask == 0xFF ? tail8::Load(out) : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), lanes), alphaOr);
        c = Blend8<kBlend>(c, d);
    }
    if (mask == 0xFF)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), c);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out), lanes, c);
}

// The blend (kBlend, not the generic one) of the live pixels of a run over a 32-bit target
// and their store, eight at a time.
template <int kBlend>
[[gnu::target("avx2")]] void Store8(const uint32_t* color, const uint8_t* live, const RunPiece* pieces,
                                    int count, uint32_t destAlpha)
{
    const __m256i alphaOr = _mm256_set1_epi32(static_cast<int>(destAlpha));
    for (int k = 0; k < count; ++k)
    {
        const RunPiece& piece = pieces[k];
        for (int i = 0; i < piece.n; i += 8)
        {
            const int m = piece.n - i;
            const __m256i lanes =
                _mm256_and_si256(tail8::FirstLanes(m), tail8::LiveLanes(live + piece.at + i));
            const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(lanes));
            if (mask == 0)
                continue;
            __m256i c = tail8::Load(color + piece.at + i);
            BlendStore8<kBlend>(c, lanes, mask, alphaOr, piece.target + i);
        }
    }
}

// Finish8 for one row's piece of a run: the arrays from the piece's first pixel, out and
// depth its row's; adds the pixels written to written.
template <int kCombine, int kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline void
Finish8Piece(const uint32_t* tex0, const uint32_t* tex1, const uint32_t* diffuse, __m256i flat, int alphaFrom,
             __m256i below, const uint8_t* live, int n, __m256i alphaOr, uint32_t* out, const float* zs,
             float* depth, int& written)
{
    for (int i = 0; i < n; i += 8)
    {
        const int m = n - i;
        __m256i lanes = _mm256_and_si256(tail8::FirstLanes(m), tail8::LiveLanes(live + i));
        if (_mm256_testz_si256(lanes, lanes))
            continue;
        __m256i c = tail8::Load(tex0 + i);
        if constexpr (kCombine != kCombineSelect)
        {
            c = wide8::Mul(c, diffuse ? tail8::Load(diffuse + i) : flat);
            if constexpr (kCombine == kCombineLightmap)
                c = wide8::Lightmap(c, tail8::Load(tex1 + i));
        }
        if (alphaFrom >= 0)
            lanes = _mm256_and_si256(lanes, _mm256_cmpgt_epi32(_mm256_srli_epi32(c, 24), below));
        const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(lanes));
        if (mask == 0)
            continue;
        written += __builtin_popcount(static_cast<unsigned>(mask));
        BlendStore8<kBlend>(c, lanes, mask, alphaOr, out + i);
        if (depth)
        {
            if (mask == 0xFF)
                _mm256_storeu_ps(depth + i, _mm256_loadu_ps(zs + i));
            else
                _mm256_maskstore_ps(depth + i, lanes, _mm256_loadu_ps(zs + i));
        }
    }
}

// A run of a texture alone, texture times diffuse or that plus a light map (kCombine)
// finished in one pass eight pixels at a time, with what the groups of four do one
// after the other: the stage's sums, the alpha test of the alphas from alphaFrom on
// (alphaFrom -1: none), the blend, the store and the depth write. diffuse: the run's
// diffuse colours, or null for flatDiffuse throughout. Answers the pixels written.
template <int kCombine, int kBlend>
[[gnu::target("avx2")]] int Finish8(const uint32_t* tex0, const uint32_t* tex1, const uint32_t* diffuse,
                                    uint32_t flatDiffuse, int alphaFrom, const uint8_t* live,
                                    const RunPiece* pieces, int count, uint32_t destAlpha, const float* zs,
                                    bool depthWrite)
{
    const __m256i alphaOr = _mm256_set1_epi32(static_cast<int>(destAlpha));
    const __m256i flat = _mm256_set1_epi32(static_cast<int>(flatDiffuse));
    const __m256i below = _mm256_set1_epi32(alphaFrom - 1);
    int written = 0;
    for (int k = 0; k < count; ++k)
    {
        const RunPiece& piece = pieces[k];
        Finish8Piece<kCombine, kBlend>(tex0 + piece.at, tex1 + piece.at,
                                       diffuse ? diffuse + piece.at : nullptr, flat, alphaFrom, below,
                                       live + piece.at, piece.n, alphaOr, piece.target, zs + piece.at,
                                       depthWrite ? piece.depth : nullptr, written);
    }
    return written;
}

// The depth of the live pixels of a run written, eight at a time.
[[gnu::target("avx2")]] void DepthWrite8(const float* zs, const uint8_t* live, const RunPiece* pieces,
                                         int count)
{
    for (int k = 0; k < count; ++k)
    {
        const RunPiece& piece = pieces[k];
        for (int i = 0; i < piece.n; i += 8)
        {
            const __m256i lanes =
                _mm256_and_si256(tail8::FirstLanes(piece.n - i), tail8::LiveLanes(live + piece.at + i));
            const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(lanes));
            const __m256 z = _mm256_loadu_ps(zs + piece.at + i);
            if (mask == 0xFF)
                _mm256_storeu_ps(piece.depth + i, z);
            else if (mask != 0)
                _mm256_maskstore_ps(piece.depth + i, lanes, z);
        }
    }
}

// Texture times diffuse (then the light map added, kLightmap) for the whole groups of
// eight of n pixels; answers where it stopped.
template <bool kLightmap>
[[gnu::target("avx2")]] int Modulate8(const uint32_t* tex0, const uint32_t* diffuse, const uint32_t* tex1, int n,
                                      uint32_t* color)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256i c = wide8::Mul(wide8::Load(tex0 + i), wide8::Load(diffuse + i));
        if constexpr (kLightmap)
            c = wide8::Lightmap(c, wide8::Load(tex1 + i));
        wide8::Store(color + i, c);
    }
    return i;
}

// The fog of the whole groups of eight of n pixels; answers where it stopped.
[[gnu::target("avx2")]] int Fog8(uint32_t fogColor, const int32_t* f, int n, uint32_t* color)
{
    const __m256i vf = _mm256_set1_epi32(static_cast<int>(fogColor));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        wide8::Store(color + i, wide8::Fog(wide8::Load(color + i), vf, wide8::LoadInts(f + i)));
    return i;
}

// How BilinearGroups8 finds a tap's texels: every tap inside the level; wrapped by mask
// on both axes; or on each axis wrapped by mask or clamped to the level's edge.
enum GroupAddressing
{
    kGroupsInside,
    kGroupsWrap,
    kGroupsClamp,
};

// The texels at eight indices and those right after them: one 64-bit load a pair, the
// left texels into left and the right ones into right, lane for lane.
[[gnu::target("avx2"), gnu::always_inline]] inline void TexelPairs8(const uint32_t* texels, __m256i indices,
                                                                   __m256i& left, __m256i& right)
{
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), indices);
    long long pair[8];
    for (int i = 0; i < 8; ++i)
        std::memcpy(&pair[i], texels + at[i], sizeof pair[i]);
    const __m256 a = _mm256_castsi256_ps(_mm256_set_epi64x(pair[3], pair[2], pair[1], pair[0]));
    const __m256 b = _mm256_castsi256_ps(_mm256_set_epi64x(pair[7], pair[6], pair[5], pair[4]));
    // Even elements are the left texels and odd ones the right, in the lane order
    // 0 1 4 5 | 2 3 6 7 until the 64-bit quarters are put back in order.
    left = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                                    _MM_SHUFFLE(3, 1, 2, 0));
    right = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))),
                                     _MM_SHUFFLE(3, 1, 2, 0));
}

// One group of eight taps at indices u and v, addressed as kAddressing says.
template <int kAddressing>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BilinearGroup8(const NRasterSampler::Level& l, __m256i u,
                                                                          __m256i v)
{
    const __m256i width = _mm256_set1_epi32(l.width), k255 = _mm256_set1_epi32(255);
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    const __m256i tu = _mm256_srai_epi32(u, 8), tv = _mm256_srai_epi32(v, 8);
    const __m256i fx = _mm256_and_si256(u, k255), fy = _mm256_and_si256(v, k255);
    alignas(32) int32_t o[4][8];
    if constexpr (kAddressing == kGroupsInside)
    {
        // No weight on the next column or row: the same texel again (it may be the last).
        const __m256i right = _mm256_andnot_si256(_mm256_cmpeq_epi32(fx, zero), one);
        const __m256i down = _mm256_andnot_si256(_mm256_cmpeq_epi32(fy, zero), width);
        const __m256i o00 = _mm256_add_epi32(_mm256_mullo_epi32(tv, width), tu);
        const __m256i o01 = _mm256_add_epi32(o00, down);
        // Each row's two texels are side by side: one 64-bit load takes both. Without
        // weight on the next column the texel after is read and weighed 0, which gives
        // the same sums; only the level's very last texel has none after it.
        const __m256i last = _mm256_set1_epi32(l.width * l.height - 1);
        if (_mm256_testz_si256(_mm256_or_si256(_mm256_cmpeq_epi32(o00, last), _mm256_cmpeq_epi32(o01, last)),
                               _mm256_set1_epi32(-1)))
        {
            __m256i p00, p10, p01, p11;
            TexelPairs8(l.texels, o00, p00, p10);
            TexelPairs8(l.texels, o01, p01, p11);
            return wide8::Bilerp(p00, p10, p01, p11, fx, fy);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[0]), o00);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[1]), _mm256_add_epi32(o00, right));
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[2]), o01);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[3]), _mm256_add_epi32(o01, right));
    }
    else
    {
        // Clamped: an axis without a mask keeps every bit and is held to 0..size-1, while
        // one with a mask is wrapped into that range already.
        const __m256i mu = _mm256_set1_epi32(l.maskU), mv = _mm256_set1_epi32(l.maskV);
        const __m256i lastU = _mm256_set1_epi32(l.width - 1), lastV = _mm256_set1_epi32(l.height - 1);
        __m256i x0 = _mm256_and_si256(tu, mu), x1 = _mm256_and_si256(_mm256_add_epi32(tu, one), mu);
        __m256i y0 = _mm256_and_si256(tv, mv), y1 = _mm256_and_si256(_mm256_add_epi32(tv, one), mv);
        if constexpr (kAddressing == kGroupsClamp)
        {
            x0 = _mm256_min_epi32(_mm256_max_epi32(x0, zero), lastU);
            x1 = _mm256_min_epi32(_mm256_max_epi32(x1, zero), lastU);
            y0 = _mm256_min_epi32(_mm256_max_epi32(y0, zero), lastV);
            y1 = _mm256_min_epi32(_mm256_max_epi32(y1, zero), lastV);
        }
        const __m256i r0 = _mm256_mullo_epi32(y0, width), r1 = _mm256_mullo_epi32(y1, width);
        // Where every tap's second column is the one right after its first (no wrap or
        // clamp between them), each row's two texels are side by side: one 64-bit load
        // takes both.
        const __m256i o00 = _mm256_add_epi32(r0, x0), o01 = _mm256_add_epi32(r1, x0);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(x1, _mm256_add_epi32(x0, one))) == -1)
        {
            __m256i p00, p10, p01, p11;
            TexelPairs8(l.texels, o00, p00, p10);
            TexelPairs8(l.texels, o01, p01, p11);
            return wide8::Bilerp(p00, p10, p01, p11, fx, fy);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[0]), _mm256_add_epi32(r0, x0));
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[1]), _mm256_add_epi32(r0, x1));
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[2]), _mm256_add_epi32(r1, x0));
        _mm256_store_si256(reinterpret_cast<__m256i*>(o[3]), _mm256_add_epi32(r1, x1));
    }
    const int* texels = reinterpret_cast<const int*>(l.texels);
    return wide8::Bilerp(wide8::Gather(texels, o[0]), wide8::Gather(texels, o[1]), wide8::Gather(texels, o[2]),
                         wide8::Gather(texels, o[3]), fx, fy);
}

template <int kAddressing>
[[gnu::target("avx2")]] void BilinearGroups8(const NRasterSampler::Level& l, const int32_t* fu, const int32_t* fv,
                                             int n, const uint8_t* live, uint32_t* out)
{
    // The indices are there up to n rounded up to four: whole groups of eight, then at
    // most one of four. A group none of whose pixels is live (live, where given, holds a
    // flag for each of them) is not sampled: its texels are written 0.
    const int n4 = (n + 3) & ~3;
    int i = 0;
    for (; i + 8 <= n4; i += 8)
    {
        uint64_t flags = 1;
        if (live)
            std::memcpy(&flags, live + i, 8);
        // The runs' arrays are aligned for SSE2 only.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            flags == 0 ? _mm256_setzero_si256()
                                       : BilinearGroup8<kAddressing>(
                                             l, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(fu + i)),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(fv + i))));
    }
    if (i < n4)
    {
        uint32_t flags = 1;
        if (live)
            std::memcpy(&flags, live + i, 4);
        if (flags == 0)
        {
            _mm_store_si128(reinterpret_cast<__m128i*>(out + i), _mm_setzero_si128());
            return;
        }
        // The last group of four in the low half; the high half samples texel (0, 0) and
        // is dropped.
        const __m256i u = _mm256_zextsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(fu + i)));
        const __m256i v = _mm256_zextsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(fv + i)));
        _mm_store_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(BilinearGroup8<kAddressing>(l, u, v)));
    }
}

#endif

// The texels of a run sampled bilinearly at indices in 1/256 of a texel; the indices
// are read and the texels written up to n rounded up to four (the indices past n are 0).
// live: null, or the pixels' live flags (those past n 0 or not), so that groups of
// eight with none live are skipped where they go eight at a time.
void BilinearRun(const NRasterSampler& s, const NRasterTap& tap, const int32_t* fu, const int32_t* fv, int n,
                 int known, const uint8_t* live, uint32_t* out)
{
    const NRasterSampler::Level& l = s.levels[tap.level0];
    const bool inside = tap.inside || (known >= 0 ? known == 1 : TapsInside(l, fu, fv, n));
    const bool wrap = l.maskU >= 0 && l.maskV >= 0;
#if defined(VK_AVX2_GROUPS)
    if (EightWide())
    {
        if (inside)
            return BilinearGroups8<kGroupsInside>(l, fu, fv, n, live, out);
        if (wrap)
            return BilinearGroups8<kGroupsWrap>(l, fu, fv, n, live, out);
        if ((l.maskU >= 0 || s.addressU == D3DTADDRESS_CLAMP) && (l.maskV >= 0 || s.addressV == D3DTADDRESS_CLAMP))
            return BilinearGroups8<kGroupsClamp>(l, fu, fv, n, live, out);
    }
#endif
    if (inside || wrap)
        return inside ? BilinearGroups<false>(l, fu, fv, n, out) : BilinearGroups<true>(l, fu, fv, n, out);
    alignas(16) int32_t x0[kRun], x1[kRun], y0[kRun], y1[kRun], fx[kRun], fy[kRun];

    // The two texel indices of each pixel along one axis, mapped into the level with
    // the loop for the axis's mode chosen once.
    auto axis = [n](uint32_t mode, int32_t mask, int32_t size, const int32_t* f, int32_t* a0, int32_t* a1,
                    int32_t* weight)
    {
        for (int i = 0; i < n; ++i)
            weight[i] = f[i] & 255;
        if (mask >= 0 || mode == D3DTADDRESS_CLAMP)
        {
            // Four at a time: wrap by mask, or clamp to 0..size-1.
            const __m128i vmask = _mm_set1_epi32(mask), last = _mm_set1_epi32(size - 1), one = _mm_set1_epi32(1);
            auto clamp = [&](__m128i t)
            {
                t = _mm_andnot_si128(_mm_srai_epi32(t, 31), t);
                const __m128i over = _mm_cmpgt_epi32(t, last);
                return _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, t));
            };
            for (int i = 0; i < n; i += 4)
            {
                const __m128i t = _mm_srai_epi32(wide::Load(f + i), 8), u = _mm_add_epi32(t, one);
                wide::Store(a0 + i, mask >= 0 ? _mm_and_si128(t, vmask) : clamp(t));
                wide::Store(a1 + i, mask >= 0 ? _mm_and_si128(u, vmask) : clamp(u));
            }
        }
        else
            for (int i = 0; i < n; ++i)
            {
                a0[i] = AddressAxis(mode, mask, f[i] >> 8, size);
                a1[i] = AddressAxis(mode, mask, (f[i] >> 8) + 1, size);
            }
    };
    axis(s.addressU, l.maskU, l.width, fu, x0, x1, fx);
    axis(s.addressV, l.maskV, l.height, fv, y0, y1, fy);
    // Past n the last group reads texel (0, 0) and writes 0.
    for (int32_t* a : {x0, x1, y0, y1})
        wide::ClearTail(a, n);
    wide::ClearTail(fx, n);
    wide::ClearTail(fy, n);
    const bool border = (l.maskU < 0 && s.addressU == D3DTADDRESS_BORDER) ||
                        (l.maskV < 0 && s.addressV == D3DTADDRESS_BORDER);
    const size_t width = static_cast<size_t>(l.width);
    // The texels go straight into registers (through memory they would wait for the
    // stores to land).
    for (int i = 0; i < n; i += 4)
    {
        __m128i c00, c10, c01, c11;
        if (border)
        {
            auto texel = [&](const int32_t* xs, const int32_t* ys, int k)
            { return static_cast<int>(Texel(s, l, xs[i + k], ys[i + k])); };
            c00 = _mm_set_epi32(texel(x0, y0, 3), texel(x0, y0, 2), texel(x0, y0, 1), texel(x0, y0, 0));
            c10 = _mm_set_epi32(texel(x1, y0, 3), texel(x1, y0, 2), texel(x1, y0, 1), texel(x1, y0, 0));
            c01 = _mm_set_epi32(texel(x0, y1, 3), texel(x0, y1, 2), texel(x0, y1, 1), texel(x0, y1, 0));
            c11 = _mm_set_epi32(texel(x1, y1, 3), texel(x1, y1, 2), texel(x1, y1, 1), texel(x1, y1, 0));
        }
        else
        {
            auto texel = [&](const int32_t* xs, const int32_t* ys, int k)
            {
                return static_cast<int>(
                    l.texels[static_cast<size_t>(ys[i + k]) * width + static_cast<size_t>(xs[i + k])]);
            };
            c00 = _mm_set_epi32(texel(x0, y0, 3), texel(x0, y0, 2), texel(x0, y0, 1), texel(x0, y0, 0));
            c10 = _mm_set_epi32(texel(x1, y0, 3), texel(x1, y0, 2), texel(x1, y0, 1), texel(x1, y0, 0));
            c01 = _mm_set_epi32(texel(x0, y1, 3), texel(x0, y1, 2), texel(x0, y1, 1), texel(x0, y1, 0));
            c11 = _mm_set_epi32(texel(x1, y1, 3), texel(x1, y1, 2), texel(x1, y1, 1), texel(x1, y1, 0));
        }
        wide::Store(out + i, wide::Bilerp(c00, c10, c01, c11, wide::Load(fx + i), wide::Load(fy + i)));
    }
    wide::ClearTail(out, n);
}

// What a run of pixels needs from the triangle walk: their depth and perspective
// weights, the bilinear indices of each stage where they could be worked out (else
// null) and where the run lies.
struct Run
{
    uint8_t* row;
    float* depthRow;
    int32_t x;
    int n;
    const float *zs, *p0s, *p1s, *p2s, *sums;
    const int32_t *fu[2], *fv[2];
    int inside[2]; // as Indices found it
    // Where the run's pixels lie when it holds pieces of several rows (null: all in row
    // from x). Only runs shaded eight at a time on a 32-bit target with a blend of their
    // own hold pieces.
    const RunPiece* pieces = nullptr;
    int pieceCount = 0;
};

// The live flags (one byte each) of four pixels from the four bits of a mask.
constexpr uint32_t LiveBytes(int mask)
{
    return (mask & 1 ? 0x1u : 0u) | (mask & 2 ? 0x100u : 0u) | (mask & 4 ? 0x10000u : 0u) |
           (mask & 8 ? 0x1000000u : 0u);
}

// How many of four live flags (bytes of 0 or 1) are set: their sum lands in the top byte.
constexpr int CountLive(uint32_t bytes)
{
    return static_cast<int>((bytes * 0x01010101u) >> 24);
}

// Keeps the live flags of pixels i to i + 3 whose bit in mask is set; returns how many
// stay live.
inline int KeepLive(uint8_t* live, int i, int mask)
{
    uint32_t bytes;
    std::memcpy(&bytes, live + i, 4);
    bytes &= LiveBytes(mask);
    std::memcpy(live + i, &bytes, 4);
    return CountLive(bytes);
}

// Shades a run of a specialised draw four pixels at a time; returns the pixels written.
// The diffuse colour of each of a run's n pixels, from the triangle's three corners.
inline void LerpDiffuse(const NRasterTriangle& t, const Run& r, int n, uint32_t* diffuse)
{
    for (int i = 0; i < n; ++i)
    {
        const Weights w{r.p0s[i], r.p1s[i], r.p2s[i], r.sums[i]};
        diffuse[i] = Pack(Color{Lerp8(w, t.diffuse[0][0], t.diffuse[1][0], t.diffuse[2][0]),
                                Lerp8(w, t.diffuse[0][1], t.diffuse[1][1], t.diffuse[2][1]),
                                Lerp8(w, t.diffuse[0][2], t.diffuse[1][2], t.diffuse[2][2]),
                                Lerp8(w, t.diffuse[0][3], t.diffuse[1][3], t.diffuse[2][3])});
    }
}

template <int kCombine, int kBlend>
uint64_t ShadeRun(const NRasterPipeline& p, const NRasterTriangle& t, const Run& r)
{
    const int n = r.n, n4 = (n + 3) & ~3;
    // The last piece's flags are written in a whole group of eight.
    alignas(16) uint8_t live[kRun + 8];
    int alive = 0;
    // The run's pixels piece by piece, in the rows.
    const RunPiece whole{p.target32 ? reinterpret_cast<uint32_t*>(r.row) + r.x : nullptr,
                         r.depthRow ? r.depthRow + r.x : nullptr, 0, n};
    const RunPiece* const pieces = r.pieces ? r.pieces : &whole;
    const int pieceCount = r.pieces ? r.pieceCount : 1;
    if (p.depthTest)
    {
        const float* depth = r.depthRow + r.x;
#if defined(VK_AVX2_GROUPS)
        if (p.zFunc == D3DCMP_LESSEQUAL && EightWide())
            alive = DepthLessEqual8(r.zs, pieces, pieceCount, live);
        else if (r.pieces)
            for (int k = 0; k < pieceCount; ++k)
                for (int i = 0; i < pieces[k].n; ++i)
                    alive += live[pieces[k].at + i] =
                        Compare(p.zFunc, r.zs[pieces[k].at + i], pieces[k].depth[i]);
        else
#endif
        if (p.zFunc == D3DCMP_LESSEQUAL)
        {
            // Whole groups of four, never past the run (the row may end there).
            int i = 0;
            for (; i + 4 <= n; i += 4)
            {
                const int mask = _mm_movemask_ps(_mm_cmple_ps(_mm_load_ps(r.zs + i), _mm_loadu_ps(depth + i)));
                const uint32_t bytes = LiveBytes(mask);
                std::memcpy(live + i, &bytes, 4);
                alive += CountLive(bytes);
            }
            for (; i < n; ++i)
                alive += live[i] = r.zs[i] <= depth[i];
        }
        else
            for (int i = 0; i < n; ++i)
                alive += live[i] = Compare(p.zFunc, r.zs[i], depth[i]);
        if (alive == 0)
            return 0;
    }
    else
        for (int i = 0; i < kRun; i += 16)
            wide::Store(live + i, _mm_set1_epi8(1));

    // The texels of each stage.
    // Each array has room for the whole group of eight the last piece of a run reads.
    alignas(16) uint32_t tex[2][kRun + 8];
    constexpr int kTextures = kCombine == kCombineLightmap ? 2 : 1;
    for (int s = 0; s < kTextures; ++s)
    {
        if (kCombine == kCombineStage && !p.needTexture[s])
        {
            std::fill_n(tex[s], n4, 0xFFFFFFFFu);
            continue;
        }
        if (r.fu[s])
        {
            BilinearRun(p.samplers[s], t.taps[s], r.fu[s], r.fv[s], n, r.inside[s], p.depthTest ? live : nullptr, tex[s]);
            continue;
        }
        const int set = p.texSet[s];
        for (int i = 0; i < n; ++i)
        {
            const float u = r.p0s[i] * t.u[set][0] + r.p1s[i] * t.u[set][1] + r.p2s[i] * t.u[set][2];
            const float v = r.p0s[i] * t.v[set][0] + r.p1s[i] * t.v[set][1] + r.p2s[i] * t.v[set][2];
            tex[s][i] = live[i] ? SampleTap(p.samplers[s], t.taps[s], u, v) : 0;
        }
        wide::ClearTail(tex[s], n);
    }

#if defined(VK_AVX2_GROUPS)
    if constexpr ((kCombine == kCombineModulate || kCombine == kCombineSelect || kCombine == kCombineLightmap) &&
                  kBlend != kBlendGeneric)
        if (EightWide() && p.target32 && !p.fog && (!p.alphaTest || p.alphaFrom >= 0))
        {
            const uint32_t flat = Pack(Color{t.diffuse[0][0], t.diffuse[0][1], t.diffuse[0][2], t.diffuse[0][3]});
            alignas(16) uint32_t diffuse[kRun + 8];
            if (kCombine != kCombineSelect && !t.flatDiffuse)
                LerpDiffuse(t, r, n, diffuse);
            return static_cast<uint64_t>(Finish8<kCombine, kBlend>(
                tex[0], tex[1], t.flatDiffuse ? nullptr : diffuse, flat, p.alphaTest ? p.alphaFrom : -1, live,
                pieces, pieceCount, p.targetAlpha, r.zs, p.depthWrite));
        }
#endif

    // The stages.
    alignas(16) uint32_t color[kRun + 8];
    if constexpr (kCombine == kCombineSelect)
        std::memcpy(color, tex[0], sizeof(uint32_t) * static_cast<size_t>(n4));
    else
    {
        alignas(16) uint32_t diffuse[kRun];
        if (t.flatDiffuse)
        {
            const uint32_t d = Pack(Color{t.diffuse[0][0], t.diffuse[0][1], t.diffuse[0][2], t.diffuse[0][3]});
            for (int i = 0; i < n4; ++i)
                diffuse[i] = d;
        }
        else
        {
            LerpDiffuse(t, r, n, diffuse);
            wide::ClearTail(diffuse, n);
        }
        if constexpr (kCombine == kCombineStage)
        {
            const NRasterState::Stage& st = p.stages[0];
            const __m128i factor = _mm_set1_epi32(static_cast<int>(Pack(p.factor)));
            const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            for (int i = 0; i < n4; i += 4)
            {
                const __m128i tx = wide::Load(tex[0] + i), d = wide::Load(diffuse + i);
                auto arg = [&](uint32_t a) { return a == D3DTA_TEXTURE ? tx : a == D3DTA_TFACTOR ? factor : d; };
                const __m128i c = wide::Op(st.colorOp, arg(st.colorArg1), arg(st.colorArg2));
                const __m128i a =
                    st.alphaOp == D3DTOP_DISABLE ? d : wide::Op(st.alphaOp, arg(st.alphaArg1), arg(st.alphaArg2));
                wide::Store(color + i, _mm_or_si128(_mm_andnot_si128(alpha, c), _mm_and_si128(alpha, a)));
            }
        }
        else
        {
            int i = 0;
#if defined(VK_AVX2_GROUPS)
            if (EightWide())
                i = Modulate8<kCombine == kCombineLightmap>(tex[0], diffuse, tex[1], n4, color);
#endif
            for (; i < n4; i += 4)
            {
                __m128i c = wide::Mul(wide::Load(tex[0] + i), wide::Load(diffuse + i));
                if constexpr (kCombine == kCombineLightmap)
                    c = wide::Lightmap(c, wide::Load(tex[1] + i));
                wide::Store(color + i, c);
            }
        }
    }
    if (p.alphaTest)
    {
        alive = 0;
        int i = 0;
#if defined(VK_AVX2_GROUPS)
        if (p.alphaFrom >= 0 && EightWide())
        {
            alive = AlphaFrom8(color, p.alphaFrom, n, live);
            i = n;
        }
#endif
        if (p.alphaFrom >= 0 && i < n)
        {
            // The alphas that pass are those from alphaFrom on.
            const __m128i below = _mm_set1_epi32(p.alphaFrom - 1);
            for (; i + 4 <= n; i += 4)
            {
                const __m128i a = _mm_srli_epi32(wide::Load(color + i), 24);
                alive += KeepLive(live, i, _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(a, below))));
            }
        }
        for (; i < n; ++i)
            alive += live[i] = live[i] && p.alphaPass[color[i] >> 24];
        if (alive == 0)
            return 0;
    }
    else if (!p.depthTest)
        alive = n;

    if (p.fog)
    {
        alignas(16) int32_t f[kRun];
        if (p.tableFog)
        {
            const float range = p.fogEnd - p.fogStart;
            const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps(), end = _mm_set1_ps(p.fogEnd);
            const __m128 vrange = _mm_set1_ps(range), k255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
            for (int i = 0; i < n4; i += 4)
            {
                __m128 wv = one;
                if (t.perspective)
                {
                    const __m128 sum = i + 4 <= n ? _mm_load_ps(r.sums + i) : one;
                    const __m128 positive = _mm_cmpgt_ps(sum, zero);
                    wv = _mm_or_ps(_mm_and_ps(positive, _mm_div_ps(one, sum)), _mm_andnot_ps(positive, one));
                }
                const __m128 ft = range != 0.0f ? _mm_div_ps(_mm_sub_ps(end, wv), vrange) : one;
                // ft < 0 ? 0 : (1 < ft ? 1 : ft), as std::clamp
                const __m128 below = _mm_cmplt_ps(ft, zero), above = _mm_cmplt_ps(one, ft);
                const __m128 clamped = _mm_andnot_ps(below, _mm_or_ps(_mm_and_ps(above, one), _mm_andnot_ps(above, ft)));
                wide::Store(f + i, _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, k255), half)));
            }
            // The last group's missing pixels were given a sum of one; their own are
            // set here.
            for (int i = n & ~3; i < n; ++i)
            {
                const float wv = t.perspective && r.sums[i] > 0.0f ? 1.0f / r.sums[i] : 1.0f;
                const float ft = range != 0.0f ? (p.fogEnd - wv) / range : 1.0f;
                f[i] = static_cast<int>(std::clamp(ft, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
        else if (t.flatFog)
            for (int i = 0; i < n4; ++i)
                f[i] = t.fog[0];
        else
        {
            for (int i = 0; i < n; ++i)
                f[i] = Lerp8(Weights{r.p0s[i], r.p1s[i], r.p2s[i], r.sums[i]}, t.fog[0], t.fog[1], t.fog[2]);
            wide::ClearTail(f, n);
        }
        const __m128i fogColor = _mm_set1_epi32(static_cast<int>(Pack(p.fogColor)));
        int i = 0;
#if defined(VK_AVX2_GROUPS)
        if (EightWide())
            i = Fog8(Pack(p.fogColor), f, n4, color);
#endif
        for (; i < n4; i += 4)
            wide::Store(color + i, wide::Fog(wide::Load(color + i), fogColor, wide::Load(f + i)));
    }

    if (p.target32)
    {
        const __m128i destAlpha = _mm_set1_epi32(static_cast<int>(p.targetAlpha));
        uint32_t* out = reinterpret_cast<uint32_t*>(r.row) + r.x;
        int from = 0;
#if defined(VK_AVX2_GROUPS)
        if (kBlend != kBlendGeneric && EightWide())
        {
            Store8<kBlend>(color, live, pieces, pieceCount, p.targetAlpha);
            from = n;
        }
#endif
        for (int i = from; i < n; i += 4)
        {
            const int m = std::min(4, n - i);
            const int mask = live[i] | (m > 1 ? live[i + 1] << 1 : 0) | (m > 2 ? live[i + 2] << 2 : 0) |
                             (m > 3 ? live[i + 3] << 3 : 0);
            if (mask == 0)
                continue;
            __m128i c = wide::Load(color + i);
            if constexpr (kBlend != kBlendOff)
            {
                // A whole group is read at once; a part through memory, never past the row.
                __m128i d;
                if (m == 4)
                    d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
                else
                {
                    alignas(16) uint32_t dst[4] = {0, 0, 0, 0};
                    std::memcpy(dst, out + i, sizeof(uint32_t) * static_cast<size_t>(m));
                    d = wide::Load(dst);
                }
                d = _mm_or_si128(d, destAlpha);
                if constexpr (kBlend == kBlendSrcAlpha)
                    c = wide::BlendSrcAlpha(c, d);
                else if constexpr (kBlend == kBlendAdd) // Mul(x, 255) is x
                    c = _mm_adds_epu8(c, d);
                else if constexpr (kBlend == kBlendDestColor)
                    c = wide::Mul(c, d);
                else if constexpr (kBlend == kBlendGlow) // Mul(x, 255) is x
                    c = _mm_adds_epu8(wide::Mul(c, wide::BlendFactor(D3DBLEND_SRCALPHA, c, d)), d);
                else
                    c = wide::BlendFactors(p, c, d);
            }
            if (mask == 15)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), c);
            else
            {
                alignas(16) uint32_t lanes[4];
                wide::Store(lanes, c);
                for (int k = 0; k < m; ++k)
                    if (live[i + k])
                        out[i + k] = lanes[k];
            }
        }
    }
    else
        for (int i = 0; i < n; ++i)
        {
            if (!live[i])
                continue;
            WritePixel<kBlend>(p, r.row + static_cast<size_t>(r.x + i) * static_cast<size_t>(p.targetBytes),
                               Unpack(color[i]));
        }
    if (p.depthWrite)
    {
        // Whole groups of four, the pixels that are not live keeping their depth; never
        // past the run (the row may end there, or another tile's pixels begin).
        float* depth = r.depthRow + r.x;
        int i = 0;
#if defined(VK_AVX2_GROUPS)
        if (EightWide())
        {
            DepthWrite8(r.zs, live, pieces, pieceCount);
            i = n;
        }
#endif
        for (; i + 4 <= n; i += 4)
        {
            uint32_t bytes;
            std::memcpy(&bytes, live + i, 4);
            if (bytes == 0)
                continue;
            const __m128 keep = _mm_castsi128_ps(
                _mm_cmpeq_epi32(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)),
                                                                     _mm_setzero_si128()),
                                                   _mm_setzero_si128()),
                                _mm_setzero_si128()));
            const __m128 old = _mm_loadu_ps(depth + i);
            _mm_storeu_ps(depth + i, _mm_or_ps(_mm_and_ps(keep, old), _mm_andnot_ps(keep, _mm_load_ps(r.zs + i))));
        }
        for (; i < n; ++i)
            if (live[i])
                depth[i] = r.zs[i];
    }
    return static_cast<uint64_t>(alive);
}
#endif

// Shades the rows' spans of one triangle; what is the same on every row is set up once.
template <int kCombine, int kBlend>
uint64_t Span(const NRasterPipeline& p, const NRasterTriangle& t, const NRasterRow* rows, int rowCount)
{
    const int64_t step0 = t.edgeDy[0] * 256, step1 = t.edgeDy[1] * 256;
    const Color flatDiffuse{t.diffuse[0][0], t.diffuse[0][1], t.diffuse[0][2], t.diffuse[0][3]};
    const NRasterSampler& s0 = p.samplers[0];
    const NRasterSampler& s1 = p.samplers[1];
    const int set0 = p.texSet[0], set1 = p.texSet[1];
    uint64_t written = 0;
    // Depth and perspective weights for a run of pixels at a time, four at once where
    // the processor has SSE2. The edge values go through double, exact while they stay
    // below 2^52; beyond that each is converted on its own.
    // zs has room for the whole group of eight the last piece of a run reads.
    alignas(16) float zs[kRun + 8], p0s[kRun], p1s[kRun], p2s[kRun], sums[kRun];
    alignas(16) int32_t fu0[kRun], fv0[kRun], fu1[kRun], fv1[kRun];
    constexpr int64_t kExact = int64_t{1} << 52;
    const float ia = t.invArea, z0 = t.z[0], z1 = t.z[1], z2 = t.z[2], q0 = t.q[0], q1 = t.q[1], q2 = t.q[2];
#if defined(VK_AVX2_GROUPS)
    // The stages whose bilinear indices are worked out with the weights (those Indices
    // works out), and which of the jobs each is.
    IndexJob jobs[2];
    int jobCount = 0, jobOf[2] = {-1, -1};
    for (int st = 0; st < 2; ++st)
    {
        const bool wanted =
            st == 0 ? kCombine != kCombineGeneric && p.needTexture[0] : kCombine == kCombineLightmap;
        const NRasterTap& tap = t.taps[st];
        if (!wanted || !tap.linear || tap.blend >= 0)
            continue;
        const NRasterSampler::Level& l = p.samplers[st].levels[tap.level0];
        const int set = p.texSet[st];
        IndexJob& j = jobs[jobCount];
        j.w = static_cast<float>(l.width);
        j.h = static_cast<float>(l.height);
        for (int c = 0; c < 3; ++c)
            j.us[c] = t.u[set][c], j.vs[c] = t.v[set][c];
        j.lastU = (l.width - 1) * 256;
        j.lastV = (l.height - 1) * 256;
        j.fu = st == 0 ? fu0 : fu1;
        j.fv = st == 0 ? fv0 : fv1;
        jobOf[st] = jobCount++;
    }
#endif
#if defined(VK_AVX2_GROUPS)
    // The rows of a specialised draw on a 32-bit target are packed one after another into
    // runs of up to kRun pixels, so that short spans fill the groups of eight: they are
    // shaded as one run, and each piece tested against, blended into and stored in its
    // row.
    const bool pack = kCombine != kCombineGeneric && kBlend != kBlendGeneric && p.target32 && EightWide();
    RunEdges edges;
    RunPiece pieces[kRun];
    int packed = 0, pieceCount = 0;
    auto flush = [&]
    {
        if constexpr (kCombine != kCombineGeneric)
        {
            if (packed == 0)
                return;
            const int n = packed;
            FillEdges(pieces, pieceCount, static_cast<double>(step0), static_cast<double>(step1), n, edges);
            const WeightInputs in{edges.e0, edges.e1, ia, z0, z1, z2, q0, q1, q2};
            // The pieces' depth lies in rows of their own: no group is left out for it here.
            const float* skipDepth = nullptr;
            if (jobCount == 0)
                Weights8<0>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth);
            else if (jobCount == 1)
                Weights8<1>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth);
            else
                Weights8<2>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth);
            int inside[2] = {-1, -1};
            bool fixed[2] = {false, false};
            for (int st = 0; st < 2; ++st)
                if (jobOf[st] >= 0 && jobs[jobOf[st]].finite)
                {
                    fixed[st] = true;
                    inside[st] = jobs[jobOf[st]].inside ? 1 : 0;
                }
            for (int32_t* f : {fu0, fv0, fu1, fv1})
                wide::ClearTail(f, n);
            const Run r{nullptr,    nullptr,
                        0,          n,
                        zs,         p0s,
                        p1s,        p2s,
                        sums,       {fixed[0] ? fu0 : nullptr, fixed[1] ? fu1 : nullptr},
                        {fv0, fv1}, {inside[0], inside[1]},
                        pieces,     pieceCount};
            written += ShadeRun<kCombine, kBlend>(p, t, r);
            packed = pieceCount = 0;
        }
    };
#endif
    for (int k = 0; k < rowCount; ++k)
    {
        const int32_t y = rows[k].y, x0 = rows[k].x0, x1 = rows[k].x1;
        const int64_t e0 = t.edgeDx[0] * (int64_t{y} * 256 - t.originY[0]) -
                           t.edgeDy[0] * (int64_t{x0} * 256 - t.originX[0]) + t.bias[0];
        const int64_t e1 = t.edgeDx[1] * (int64_t{y} * 256 - t.originY[1]) -
                           t.edgeDy[1] * (int64_t{x0} * 256 - t.originX[1]) + t.bias[1];
        uint8_t* row = p.targetBits + static_cast<size_t>(y) * static_cast<size_t>(p.targetPitch);
        float* depthRow = p.depthBits
                              ? reinterpret_cast<float*>(p.depthBits + static_cast<size_t>(y) *
                                                                           static_cast<size_t>(p.depthPitch))
                              : nullptr;
        const int64_t far0 = e0 - step0 * (x1 - x0), far1 = e1 - step1 * (x1 - x0);
        const bool exact =
            std::max({std::llabs(e0), std::llabs(e1), std::llabs(far0), std::llabs(far1)}) < kExact;
#if defined(VK_AVX2_GROUPS)
        if (pack && exact)
        {
            uint32_t* target = reinterpret_cast<uint32_t*>(row);
            for (int32_t at = x0; at < x1;)
            {
                const int m = std::min(kRun - packed, x1 - at);
                pieces[pieceCount++] = RunPiece{target + at,
                                                p.depthTest ? depthRow + at : nullptr,
                                                packed,
                                                m,
                                                static_cast<double>(e0 - step0 * (at - x0) - t.bias[0]),
                                                static_cast<double>(e1 - step1 * (at - x0) - t.bias[1])};
                packed += m;
                at += m;
                if (packed == kRun)
                    flush();
            }
            continue;
        }
        flush();
#endif
        for (int32_t run = x0; run < x1; run += kRun)
        {
            const int n = std::min(kRun, x1 - run);
            auto weights = [&](int i, float b0, float b1)
            {
                const float b2 = 1.0f - b0 - b1;
                const float zv = b0 * z0 + b1 * z1 + b2 * z2;
                zs[i] = zv < 0.0f ? 0.0f : (1.0f < zv ? 1.0f : zv);
                const float w0 = b0 * q0, w1 = b1 * q1, w2 = b2 * q2;
                const float sum = w0 + w1 + w2;
                const float inv = sum != 0.0f ? 1.0f / sum : 1.0f;
                p0s[i] = w0 * inv;
                p1s[i] = w1 * inv;
                p2s[i] = w2 * inv;
                sums[i] = sum;
            };
            const int64_t r0 = e0 - step0 * (run - x0) - t.bias[0], r1 = e1 - step1 * (run - x0) - t.bias[1];
            int done = 0;
            bool indexed = false; // the jobs' indices worked out with the weights
            if (exact)
            {
                const double d0 = static_cast<double>(r0), d1 = static_cast<double>(r1);
                const double s0d = static_cast<double>(step0), s1d = static_cast<double>(step1);
#if defined(VK_AVX2_GROUPS)
                if (EightWide())
                {
                    const RunPiece piece{nullptr, nullptr, 0, n, d0, d1};
                    FillEdges(&piece, 1, s0d, s1d, n, edges);
                    const WeightInputs in{edges.e0, edges.e1, ia, z0, z1, z2, q0, q1, q2};
                    // Groups behind the depth are left for the depth test to drop.
                    const float* skipDepth =
                        p.depthTest && p.zFunc == D3DCMP_LESSEQUAL ? depthRow + run : nullptr;
                    done = jobCount == 0   ? Weights8<0>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth)
                           : jobCount == 1 ? Weights8<1>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth)
                                           : Weights8<2>(in, n, zs, p0s, p1s, p2s, sums, jobs, skipDepth);
                    indexed = true;
                }
#endif
#if defined(__SSE2__)
                // Four pixels at a time with the same operations in the same order.
                const __m128 via = _mm_set1_ps(ia), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
                const __m128 vz0 = _mm_set1_ps(z0), vz1 = _mm_set1_ps(z1), vz2 = _mm_set1_ps(z2);
                const __m128 vq0 = _mm_set1_ps(q0), vq1 = _mm_set1_ps(q1), vq2 = _mm_set1_ps(q2);
                const __m128d vd0 = _mm_set1_pd(d0), vd1 = _mm_set1_pd(d1), vs0 = _mm_set1_pd(s0d),
                              vs1 = _mm_set1_pd(s1d);
                for (; done + 4 <= n; done += 4)
                {
                    const __m128d k01 = _mm_set_pd(done + 1, done), k23 = _mm_set_pd(done + 3, done + 2);
                    const __m128 b0 =
                        _mm_mul_ps(_mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(vd0, _mm_mul_pd(vs0, k01))),
                                                 _mm_cvtpd_ps(_mm_sub_pd(vd0, _mm_mul_pd(vs0, k23)))),
                                   via);
                    const __m128 b1 =
                        _mm_mul_ps(_mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(vd1, _mm_mul_pd(vs1, k01))),
                                                 _mm_cvtpd_ps(_mm_sub_pd(vd1, _mm_mul_pd(vs1, k23)))),
                                   via);
                    const __m128 b2 = _mm_sub_ps(_mm_sub_ps(one, b0), b1);
                    const __m128 zv =
                        _mm_add_ps(_mm_add_ps(_mm_mul_ps(b0, vz0), _mm_mul_ps(b1, vz1)), _mm_mul_ps(b2, vz2));
                    // zv < 0 ? 0 : (1 < zv ? 1 : zv)
                    const __m128 below = _mm_cmplt_ps(zv, zero), above = _mm_cmplt_ps(one, zv);
                    const __m128 clamped = _mm_or_ps(_mm_and_ps(above, one), _mm_andnot_ps(above, zv));
                    _mm_store_ps(zs + done, _mm_andnot_ps(below, clamped));
                    const __m128 w0 = _mm_mul_ps(b0, vq0), w1 = _mm_mul_ps(b1, vq1), w2 = _mm_mul_ps(b2, vq2);
                    const __m128 sum = _mm_add_ps(_mm_add_ps(w0, w1), w2);
                    const __m128 nonzero = _mm_cmpneq_ps(sum, zero);
                    const __m128 inv =
                        _mm_or_ps(_mm_and_ps(nonzero, _mm_div_ps(one, sum)), _mm_andnot_ps(nonzero, one));
                    _mm_store_ps(p0s + done, _mm_mul_ps(w0, inv));
                    _mm_store_ps(p1s + done, _mm_mul_ps(w1, inv));
                    _mm_store_ps(p2s + done, _mm_mul_ps(w2, inv));
                    _mm_store_ps(sums + done, sum);
                }
#endif
                for (int i = done; i < n; ++i)
                    weights(i, static_cast<float>(d0 - s0d * i) * ia, static_cast<float>(d1 - s1d * i) * ia);
            }
            else
                for (int i = 0; i < n; ++i)
                    weights(i, static_cast<float>(r0 - step0 * i) * ia,
                            static_cast<float>(r1 - step1 * i) * ia);
            int inside0 = -1, inside1 = -1;
            bool fixed0 = false, fixed1 = false;
#if defined(VK_AVX2_GROUPS)
            if (indexed)
            {
                auto take = [&](int st, int& inside)
                {
                    if (jobOf[st] < 0 || !jobs[jobOf[st]].finite)
                        return false;
                    inside = jobs[jobOf[st]].inside ? 1 : 0;
                    return true;
                };
                fixed0 = take(0, inside0);
                fixed1 = take(1, inside1);
            }
            else
#endif
            {
                fixed0 = kCombine != kCombineGeneric && p.needTexture[0] &&
                         Indices(p.samplers[0], t.taps[0], t, set0, n, p0s, p1s, p2s, fu0, fv0, inside0);
                fixed1 = kCombine == kCombineLightmap &&
                         Indices(p.samplers[1], t.taps[1], t, set1, n, p0s, p1s, p2s, fu1, fv1, inside1);
            }
#if defined(__SSE2__)
            if constexpr (kCombine != kCombineGeneric)
            {
                for (int32_t* f : {fu0, fv0, fu1, fv1})
                    wide::ClearTail(f, n);
                const Run r{row,        depthRow,
                            run,        n,
                            zs,         p0s,
                            p1s,        p2s,
                            sums,       {fixed0 ? fu0 : nullptr, fixed1 ? fu1 : nullptr},
                            {fv0, fv1}, {inside0, inside1}};
                written += ShadeRun<kCombine, kBlend>(p, t, r);
                continue;
            }
#endif

            for (int i = 0; i < n; ++i)
            {
                const int32_t x = run + i;
                const float z = zs[i];
                if (p.depthTest)
                {
                    const float d = depthRow[x];
                    if (p.zFunc == D3DCMP_LESSEQUAL ? !(z <= d) : !Compare(p.zFunc, z, d))
                        continue;
                }
                const Weights w{p0s[i], p1s[i], p2s[i], sums[i]};
                auto diffuse = [&]
                {
                    if (t.flatDiffuse)
                        return flatDiffuse;
                    return Color{Lerp8(w, t.diffuse[0][0], t.diffuse[1][0], t.diffuse[2][0]),
                                 Lerp8(w, t.diffuse[0][1], t.diffuse[1][1], t.diffuse[2][1]),
                                 Lerp8(w, t.diffuse[0][2], t.diffuse[1][2], t.diffuse[2][2]),
                                 Lerp8(w, t.diffuse[0][3], t.diffuse[1][3], t.diffuse[2][3])};
                };
                auto fogValue = [&] { return t.flatFog ? t.fog[0] : Lerp8(w, t.fog[0], t.fog[1], t.fog[2]); };
                auto uv = [&](int set, float& u, float& v)
                {
                    u = w.p0 * t.u[set][0] + w.p1 * t.u[set][1] + w.p2 * t.u[set][2];
                    v = w.p0 * t.v[set][0] + w.p1 * t.v[set][1] + w.p2 * t.v[set][2];
                };

                Color c;
                if constexpr (kCombine == kCombineModulate || kCombine == kCombineLightmap)
                {
                    float u, v;
                    uv(set0, u, v);
                    const Color tex =
                        Unpack(fixed0 ? SampleFixed(s0, s0.levels[t.taps[0].level0], fu0[i], fv0[i])
                                      : SampleTap(s0, t.taps[0], u, v));
                    const Color d = diffuse();
                    c.a = Mul(tex.a, d.a);
                    if (p.alphaTest && !p.alphaPass[c.a])
                        continue;
                    c.r = Mul(tex.r, d.r);
                    c.g = Mul(tex.g, d.g);
                    c.b = Mul(tex.b, d.b);
                    if constexpr (kCombine == kCombineLightmap)
                    {
                        uv(set1, u, v);
                        const Color lm =
                            Unpack(fixed1 ? SampleFixed(s1, s1.levels[t.taps[1].level0], fu1[i], fv1[i])
                                          : SampleTap(s1, t.taps[1], u, v));
                        c.r = std::min(255, lm.r + Mul(lm.a, c.r));
                        c.g = std::min(255, lm.g + Mul(lm.a, c.g));
                        c.b = std::min(255, lm.b + Mul(lm.a, c.b));
                    }
                }
                else if constexpr (kCombine == kCombineSelect)
                {
                    float u, v;
                    uv(set0, u, v);
                    c = Unpack(fixed0 ? SampleFixed(s0, s0.levels[t.taps[0].level0], fu0[i], fv0[i])
                                      : SampleTap(s0, t.taps[0], u, v));
                    if (p.alphaTest && !p.alphaPass[c.a])
                        continue;
                }
                else
                {
                    const Color d = diffuse();
                    const Color specular{fogValue(), 0, 0, 0};
                    c = d;
                    for (int i = 0; i < p.stageCount; ++i)
                    {
                        const NRasterState::Stage& s = p.stages[i];
                        Color texel{255, 255, 255, 255};
                        if (p.needTexture[i])
                        {
                            float u, v;
                            uv(p.texSet[i], u, v);
                            texel = Unpack(SampleTap(p.samplers[i], t.taps[i], u, v));
                        }
                        const Color c1 = Arg(s.colorArg1, c, d, texel, specular, p.factor);
                        const Color c2 = Arg(s.colorArg2, c, d, texel, specular, p.factor);
                        Color out;
                        out.r = Op(s.colorOp, c1.r, c2.r, c1.a, d.a, texel.a, p.factor.a, c.a);
                        out.g = Op(s.colorOp, c1.g, c2.g, c1.a, d.a, texel.a, p.factor.a, c.a);
                        out.b = Op(s.colorOp, c1.b, c2.b, c1.a, d.a, texel.a, p.factor.a, c.a);
                        if (s.alphaOp == D3DTOP_DISABLE)
                            out.a = c.a;
                        else
                        {
                            const Color a1 = Arg(s.alphaArg1, c, d, texel, specular, p.factor);
                            const Color a2 = Arg(s.alphaArg2, c, d, texel, specular, p.factor);
                            const uint32_t aop =
                                s.alphaOp == D3DTOP_MODULATEALPHA_ADDCOLOR ? D3DTOP_SELECTARG1 : s.alphaOp;
                            out.a = Op(aop, a1.a, a2.a, a1.a, d.a, texel.a, p.factor.a, c.a);
                        }
                        c = out;
                    }
                    if (p.alphaTest && !p.alphaPass[c.a])
                        continue;
                }

                if (p.fog)
                {
                    int f;
                    if (p.tableFog)
                    {
                        const float wv = t.perspective && w.sum > 0.0f ? 1.0f / w.sum : 1.0f;
                        const float range = p.fogEnd - p.fogStart;
                        const float ft = range != 0.0f ? (p.fogEnd - wv) / range : 1.0f;
                        f = static_cast<int>(std::clamp(ft, 0.0f, 1.0f) * 255.0f + 0.5f);
                    }
                    else
                        f = fogValue();
                    c.r = Lerp(c.r, p.fogColor.r, f);
                    c.g = Lerp(c.g, p.fogColor.g, f);
                    c.b = Lerp(c.b, p.fogColor.b, f);
                }

                WritePixel<kBlend>(p, row + static_cast<size_t>(x) * static_cast<size_t>(p.targetBytes), c);
                if (p.depthWrite)
                    depthRow[x] = z;
                ++written;
            }
        }
    }
#if defined(VK_AVX2_GROUPS)
    flush();
#endif
    return written;
}

template <int kCombine, int... kBlends>
constexpr void FillRow(NRasterSpanFn (&row)[kBlendCount], std::integer_sequence<int, kBlends...>)
{
    ((row[kBlends] = &Span<kCombine, kBlends>), ...);
}

struct SpanTable
{
    NRasterSpanFn fn[kCombineCount][kBlendCount];
    constexpr SpanTable() : fn{}
    {
        FillRow<kCombineGeneric>(fn[kCombineGeneric], std::make_integer_sequence<int, kBlendCount>{});
        FillRow<kCombineModulate>(fn[kCombineModulate], std::make_integer_sequence<int, kBlendCount>{});
        FillRow<kCombineSelect>(fn[kCombineSelect], std::make_integer_sequence<int, kBlendCount>{});
        FillRow<kCombineLightmap>(fn[kCombineLightmap], std::make_integer_sequence<int, kBlendCount>{});
        FillRow<kCombineStage>(fn[kCombineStage], std::make_integer_sequence<int, kBlendCount>{});
    }
};

constexpr SpanTable kSpans;

bool IsTexture(uint32_t arg)
{
    return arg == D3DTA_TEXTURE;
}
// At the first stage the current colour is the diffuse colour.
bool IsFirstDiffuse(uint32_t arg)
{
    return arg == D3DTA_DIFFUSE || arg == D3DTA_CURRENT;
}

bool ModulatesTextureAndDiffuse(uint32_t op, uint32_t a1, uint32_t a2)
{
    return op == D3DTOP_MODULATE &&
           ((IsTexture(a1) && IsFirstDiffuse(a2)) || (IsFirstDiffuse(a1) && IsTexture(a2)));
}

// Operations the plain stage routine has.
bool IsPlainOp(uint32_t op)
{
    return op == D3DTOP_SELECTARG1 || op == D3DTOP_SELECTARG2 || op == D3DTOP_MODULATE ||
           op == D3DTOP_MODULATE2X || op == D3DTOP_ADD || op == D3DTOP_SUBTRACT;
}

// Arguments it has: texture, factor and, at the first stage, diffuse (or current),
// without modifiers.
bool IsPlainArg(uint32_t arg)
{
    return arg == D3DTA_TEXTURE || arg == D3DTA_TFACTOR || IsFirstDiffuse(arg);
}

bool IsPlainStage(const NRasterState::Stage& s)
{
    return IsPlainOp(s.colorOp) && IsPlainArg(s.colorArg1) && IsPlainArg(s.colorArg2) &&
           (s.alphaOp == D3DTOP_DISABLE ||
            (IsPlainOp(s.alphaOp) && IsPlainArg(s.alphaArg1) && IsPlainArg(s.alphaArg2)));
}

Combine PickCombine(const NRasterPipeline& p)
{
    if (p.stageCount < 1)
        return kCombineGeneric;
    const NRasterState::Stage& s = p.stages[0];
    // A stage without a texture (coloured quads: window backgrounds, bars, shadows) reads
    // opaque white for it, as the plain stage routine does.
    if (!p.needTexture[0])
        return p.stageCount == 1 && IsPlainStage(s) ? kCombineStage : kCombineGeneric;
    const bool modulate = ModulatesTextureAndDiffuse(s.colorOp, s.colorArg1, s.colorArg2) &&
                          ModulatesTextureAndDiffuse(s.alphaOp, s.alphaArg1, s.alphaArg2);
    const bool select = s.colorOp == D3DTOP_SELECTARG1 && IsTexture(s.colorArg1) &&
                        s.alphaOp == D3DTOP_SELECTARG1 && IsTexture(s.alphaArg1);
    if (p.stageCount == 1)
    {
        if (modulate)
            return kCombineModulate;
        if (select)
            return kCombineSelect;
        return IsPlainStage(s) ? kCombineStage : kCombineGeneric;
    }
    const NRasterState::Stage& l = p.stages[1];
    const bool lightmap = p.needTexture[1] && l.colorOp == D3DTOP_MODULATEALPHA_ADDCOLOR &&
                          IsTexture(l.colorArg1) && l.colorArg2 == D3DTA_CURRENT &&
                          l.alphaOp == D3DTOP_DISABLE;
    return modulate && lightmap ? kCombineLightmap : kCombineGeneric;
}

BlendKind PickBlend(const NRasterState& st)
{
    if (!st.blend)
        return kBlendOff;
    const bool add = st.blendOp != D3DBLENDOP_SUBTRACT && st.blendOp != D3DBLENDOP_REVSUBTRACT &&
                     st.blendOp != D3DBLENDOP_MIN && st.blendOp != D3DBLENDOP_MAX;
    if (!add)
        return kBlendGeneric;
    if (st.srcBlend == D3DBLEND_SRCALPHA && st.destBlend == D3DBLEND_INVSRCALPHA)
        return kBlendSrcAlpha;
    if (st.srcBlend == D3DBLEND_ONE && st.destBlend == D3DBLEND_ONE)
        return kBlendAdd;
    if (st.srcBlend == D3DBLEND_DESTCOLOR && st.destBlend == D3DBLEND_ZERO)
        return kBlendDestColor;
    if (st.srcBlend == D3DBLEND_SRCALPHA && st.destBlend == D3DBLEND_ONE)
        return kBlendGlow;
    return kBlendGeneric;
}

// The kinds of clear texel of a draw's cut (one or two): texels of alpha 0, black texels,
// or texels 0 in every channel. For each, the rectangle of a level's texels that are not
// of the kind and whether a border colour is.
int ClearKinds(NRasterPipeline::TexelCut cut, const NRasterSurface::TexelBounds& b, uint32_t border, NRect (&shows)[2],
               bool (&borderClear)[2])
{
    const bool clearAlpha = (border >> 24) == 0, clearColour = (border & 0x00FFFFFFu) == 0;
    switch (cut)
    {
    case NRasterPipeline::kCutAlpha:
        shows[0] = b.alpha, borderClear[0] = clearAlpha;
        return 1;
    case NRasterPipeline::kCutColour:
        shows[0] = b.colour, borderClear[0] = clearColour;
        return 1;
    case NRasterPipeline::kCutAlphaOrColour:
        // A footprint all of alpha 0 or all black adds nothing; one that mixes both may.
        shows[0] = b.alpha, borderClear[0] = clearAlpha;
        shows[1] = b.colour, borderClear[1] = clearColour;
        return 2;
    default:
        if (b.alpha.IsEmpty() || b.colour.IsEmpty())
            shows[0] = b.alpha.IsEmpty() ? b.colour : b.alpha;
        else
            shows[0] = NRect{std::min(b.alpha.left, b.colour.left), std::min(b.alpha.top, b.colour.top),
                             std::max(b.alpha.right, b.colour.right), std::max(b.alpha.bottom, b.colour.bottom)};
        borderClear[0] = clearAlpha && clearColour;
        return 1;
    }
}

enum AxisCut
{
    kAxisFree,  // every coordinate can reach a texel that shows
    kAxisBound, // only those from lo to hi (either may be infinite)
    kAxisEmpty, // none can
};

// The coordinates along one axis of a level whose taps can reach a shown texel, the texels
// first..end-1 along it: a bilinear tap at t reads the texels floor(t * size - 1/2 + 1/512)
// and the one after it, a point tap the texel floor(t * size); a texel more on each side
// covers the rounding of the pixels' coordinates (kept below 2^16 texels, where it stays
// far under one). corners: the coordinates of the triangle's corners, between which
// every pixel's lies.
AxisCut VisibleAxis(int32_t first, int32_t end, int32_t size, uint32_t mode, const float (&corners)[3], double& lo,
                    double& hi)
{
    const double sz = static_cast<double>(size);
    const double cmin = std::min({corners[0], corners[1], corners[2]});
    const double cmax = std::max({corners[0], corners[1], corners[2]});
    if (!std::isfinite(cmin) || !std::isfinite(cmax) || std::max(std::fabs(cmin), std::fabs(cmax)) * sz > 65536.0)
        return kAxisFree;
    if (end <= first)
        return mode == D3DTADDRESS_CLAMP || mode == D3DTADDRESS_WRAP || mode == D3DTADDRESS_BORDER ? kAxisEmpty
                                                                                                  : kAxisFree;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    lo = (static_cast<double>(first) - 2.5) / sz;
    hi = (static_cast<double>(end - 1) + 2.5) / sz;
    switch (mode)
    {
    case D3DTADDRESS_CLAMP:
        // Taps past the edges read the edge texels.
        if (first == 0)
            lo = -kInfinity;
        if (end == size)
            hi = kInfinity;
        break;
    case D3DTADDRESS_BORDER:
        break;
    case D3DTADDRESS_WRAP:
    {
        // The shown texels repeat every 1: the triangle must meet one repeat only.
        if (hi - lo >= 1.0)
            return kAxisFree;
        const double from = cmin - 1.0 / sz, to = cmax + 1.0 / sz;
        const double j0 = std::ceil(from - hi), j1 = std::floor(to - lo);
        if (j1 < j0)
            return kAxisEmpty;
        if (j1 > j0)
            return kAxisFree;
        lo += j0;
        hi += j0;
        break;
    }
    default:
        return kAxisFree;
    }
    return std::isinf(lo) && std::isinf(hi) ? kAxisFree : kAxisBound;
}

// Limits the triangle to the pixels whose first-stage taps can reach a texel that shows:
// for each kind of clear texel, those whose taps reach a texel not of the kind (a tap
// of texels all of one kind leaves the pixel as it is). The coordinate t of a pixel is
// sum(w_i * t_i) / sum(w_i) with w_i = q_i * N_i, N_i its edge value opposite corner i
// (all of them >= 0 on the triangle), so t >= lo where sum(q_i * (t_i - lo) * N_i) >= 0,
// a line across the screen; the same for t <= hi.
void CutToShownTexels(const NRasterPipeline& p, NRasterTriangle& t)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const NRasterTap& tap = t.taps[0];
    const NRasterSampler& s = p.samplers[0];
    const int set = p.texSet[0];
    double lo[2] = {-kInfinity, -kInfinity}, hi[2] = {kInfinity, kInfinity};
    for (int kind = 0; kind < p.cutKinds; ++kind)
    {
        // A tap past the edge of an axis with a border reads the border colour, whatever
        // the other axis: one not of the kind leaves the kind no cut on either.
        if (!p.cutBorderClear[kind] && (s.addressU == D3DTADDRESS_BORDER || s.addressV == D3DTADDRESS_BORDER))
            continue;
        for (int axis = 0; axis < 2; ++axis)
        {
            const float(&corners)[3] = axis == 0 ? t.u[set] : t.v[set];
            const uint32_t mode = axis == 0 ? s.addressU : s.addressV;
            double from = 0, to = 0;
            AxisCut cut = kAxisEmpty;
            // A tap between two levels reads both.
            const int levels = tap.blend >= 0 && tap.level1 != tap.level0 ? 2 : 1;
            for (int n = 0; n < levels; ++n)
            {
                const NRasterSampler::Level& l = s.levels[n == 0 ? tap.level0 : tap.level1];
                const NRect& shows = l.shows[kind];
                double a = 0, b = 0;
                const AxisCut c = VisibleAxis(axis == 0 ? shows.left : shows.top, axis == 0 ? shows.right : shows.bottom,
                                              axis == 0 ? l.width : l.height, mode, corners, a, b);
                if (c == kAxisFree)
                {
                    cut = kAxisFree;
                    break;
                }
                if (c == kAxisBound)
                {
                    from = cut == kAxisBound ? std::min(from, a) : a;
                    to = cut == kAxisBound ? std::max(to, b) : b;
                    cut = kAxisBound;
                }
            }
            if (cut == kAxisEmpty)
            {
                t.hidden = true;
                return;
            }
            if (cut == kAxisBound)
            {
                lo[axis] = std::max(lo[axis], from);
                hi[axis] = std::min(hi[axis], to);
            }
        }
    }
    for (int axis = 0; axis < 2; ++axis)
    {
        if (lo[axis] > hi[axis])
        {
            t.hidden = true;
            return;
        }
        const float(&corners)[3] = axis == 0 ? t.u[set] : t.v[set];
        for (int side = 0; side < 2; ++side)
        {
            const double bound = side == 0 ? lo[axis] : hi[axis];
            if (std::isinf(bound))
                continue;
            NRasterTriangle::Cut& c = t.cuts[t.cutCount++];
            c = NRasterTriangle::Cut{0, 0, 0, 0};
            double size = 0;
            for (int i = 0; i < 3; ++i)
            {
                const double k = static_cast<double>(t.q[i]) *
                                 (side == 0 ? static_cast<double>(corners[i]) - bound
                                            : bound - static_cast<double>(corners[i]));
                const double dx = static_cast<double>(t.edgeDx[i]), dy = static_cast<double>(t.edgeDy[i]);
                const double rest = static_cast<double>(t.edgeDy[i] * t.originX[i] - t.edgeDx[i] * t.originY[i]);
                c.a -= k * dy * 256.0;
                c.b += k * dx * 256.0;
                c.c += k * rest;
                size += std::fabs(k) * ((std::fabs(dx) + std::fabs(dy)) * 256.0 * 65536.0 + std::fabs(rest));
            }
            // Far more than the rounding of the sums, and of the pixels' coordinates.
            c.slack = size * 1e-9;
        }
    }
}

} // namespace

std::atomic<bool> NRasterPipeline::s_eightWide{true};

bool NRasterPipeline::Prepare(const NRasterState& st)
{
    if (!st.target || !st.target->IsValid())
        return false;
    area = NRasterizer::DrawArea(st, nullptr);
    targetFormat = st.target->Format();
    targetBits = st.target->DeviceBits();
    targetPitch = st.target->Pitch();
    targetBytes = NPixel::BytesPerPixel(targetFormat);
    target32 = targetFormat == NPixelFormat::A8R8G8B8 || targetFormat == NPixelFormat::X8R8G8B8;
    targetAlpha = targetFormat == NPixelFormat::X8R8G8B8 ? 0xFF000000u : 0u;
    const bool haveDepth = st.depth && st.depth->IsValid() && st.depth->Width() >= st.target->Width() &&
                           st.depth->Height() >= st.target->Height();
    depthBits = haveDepth ? st.depth->DeviceBits() : nullptr;
    depthPitch = haveDepth ? st.depth->Pitch() : 0;
    depthTest = haveDepth && st.zEnable;
    depthWrite = depthTest && st.zWrite;
    needZ = depthTest || depthWrite;
    zFunc = st.zFunc;
    alphaTest = st.alphaTest;
    for (int a = 0; a < 256; ++a)
        alphaPass[a] = Compare(st.alphaFunc, a, static_cast<int>(st.alphaRef & 0xFF));
    // Most tests pass the alphas from some value on (256: none).
    alphaFrom = static_cast<int>(std::find(alphaPass, alphaPass + 256, true) - alphaPass);
    if (std::find(alphaPass + alphaFrom, alphaPass + 256, false) != alphaPass + 256)
        alphaFrom = -1;
    fog = st.fog;
    tableFog = st.fog && st.fogTableMode != D3DFOG_NONE;
    fogStart = st.fogStart;
    fogEnd = st.fogEnd;
    fogColor = Unpack(st.fogColor);
    srcBlend = st.srcBlend;
    destBlend = st.destBlend;
    blendOp = st.blendOp;
    cullMode = st.cullMode;
    factor = Unpack(st.textureFactor);
    stageCount = st.stageCount;
    for (int i = 0; i < 2; ++i)
    {
        needTexture[i] = false;
        samplers[i] = NRasterSampler{};
        if (i >= stageCount)
            continue;
        const NRasterState::Stage& s = st.stages[i];
        stages[i] = s;
        texSet[i] = static_cast<int>(s.texCoordIndex & 1);
        needTexture[i] =
            s.texture && s.texture->IsValid() &&
            UsesTexture(s.colorOp, s.colorArg1, s.colorArg2, s.alphaOp, s.alphaArg1, s.alphaArg2);
        if (!needTexture[i])
            continue;
        NRasterSampler& sm = samplers[i];
        sm.count = std::min(s.texture->LevelCount(), NRasterSampler::kMaxLevels);
        sm.addressU = s.addressU;
        sm.addressV = s.addressV;
        sm.border = s.borderColor;
        for (int l = 0; l < sm.count; ++l)
        {
            NRasterSampler::Level& level = sm.levels[l];
            level.texels = s.texture->Texels(l, st.colorKey);
            level.width = s.texture->Width(l);
            level.height = s.texture->Height(l);
            auto mask = [](uint32_t mode, int32_t size)
            { return mode == D3DTADDRESS_WRAP && (size & (size - 1)) == 0 ? size - 1 : -1; };
            level.maskU = mask(s.addressU, level.width);
            level.maskV = mask(s.addressV, level.height);
        }
    }
    const Combine combine = PickCombine(*this);
    const BlendKind blend = PickBlend(st);
    needFog = fog || combine == kCombineGeneric;
    span = kSpans.fn[combine][blend];
    // Every blend has a routine for four pixels at once on 32-bit targets.
    specialised = combine != kCombineGeneric && (blend != kBlendGeneric || target32);

    // Texels that sample to alpha 0 make a texture-times-diffuse (or texture) colour of
    // alpha 0, which alpha blending adds nothing of and an alpha test that drops alpha 0
    // drops; black ones a black colour, which adding blends add nothing of (what is added
    // to the fourth byte of an X8R8G8B8 pixel reads 255 either way). Depth written for
    // such pixels would still change the target.
    cutClear = kCutNone;
    cutFillsPad = false;
    cutKinds = 0;
    const bool dropsClear = alphaTest && !alphaPass[0];
    const bool x8 = targetFormat == NPixelFormat::X8R8G8B8;
    if (target32 && needTexture[0] && (combine == kCombineModulate || combine == kCombineSelect) &&
        (dropsClear || !depthWrite))
    {
        if (dropsClear || blend == kBlendSrcAlpha)
            cutClear = kCutAlpha;
        else if (blend == kBlendGlow)
            cutClear = x8 && !fog ? kCutAlphaOrColour : kCutAlpha;
        else if (blend == kBlendAdd && !fog)
            cutClear = x8 ? kCutColour : kCutAll;
        cutFillsPad = cutClear != kCutNone && x8 && !dropsClear;
        for (int l = 0; cutClear != kCutNone && l < samplers[0].count; ++l)
            cutKinds = ClearKinds(cutClear, st.stages[0].texture->Bounds(l, st.colorKey), samplers[0].border,
                                  samplers[0].levels[l].shows, cutBorderClear);
    }
    return true;
}

bool NRasterPipeline::Setup(const NRasterVertex& a, const NRasterVertex& b, const NRasterVertex& c,
                            NRasterTriangle& out) const
{
    if (!NRasterizer::IsFinite(a) || !NRasterizer::IsFinite(b) || !NRasterizer::IsFinite(c))
        return false;
    const NRasterVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    const int64_t area2 = NRasterizer::Snap(cullMode, v, X, Y);
    if (area2 == 0)
        return false;
    auto floor256 = [](int64_t value) { return value >= 0 ? value >> 8 : -((-value + 255) >> 8); };
    const int64_t minX = std::max<int64_t>(area.left, floor256(std::min({X[0], X[1], X[2]})));
    const int64_t maxX = std::min<int64_t>(area.right - 1, floor256(std::max({X[0], X[1], X[2]})) + 1);
    const int64_t minY = std::max<int64_t>(area.top, floor256(std::min({Y[0], Y[1], Y[2]})));
    const int64_t maxY = std::min<int64_t>(area.bottom - 1, floor256(std::max({Y[0], Y[1], Y[2]})) + 1);
    if (minX > maxX || minY > maxY)
        return false;
    out.minX = static_cast<int32_t>(minX);
    out.maxX = static_cast<int32_t>(maxX);
    out.minY = static_cast<int32_t>(minY);
    out.maxY = static_cast<int32_t>(maxY);
    for (int i = 0; i < 3; ++i)
    {
        const int p = (i + 1) % 3, q = (i + 2) % 3;
        out.edgeDx[i] = X[q] - X[p];
        out.edgeDy[i] = Y[q] - Y[p];
        const bool topLeft = out.edgeDy[i] < 0 || (out.edgeDy[i] == 0 && out.edgeDx[i] > 0);
        out.bias[i] = topLeft ? 0 : -1;
        out.originX[i] = X[p];
        out.originY[i] = Y[p];
    }
    const double area2f = static_cast<double>(area2) / 65536.0;
    for (int i = 0; i < stageCount; ++i)
        if (needTexture[i])
            out.taps[i] = MakeTap(stages[i], samplers[i].count, NRasterizer::Lod(stages[i], v, area2f));

    bool perspective = true;
    for (int i = 0; i < 3; ++i)
    {
        out.q[i] = v[i]->rhw;
        if (!(out.q[i] > 0.0f))
            perspective = false;
    }
    if (!perspective || (out.q[0] == out.q[1] && out.q[1] == out.q[2]))
        out.q[0] = out.q[1] = out.q[2] = 1.0f, perspective = false;
    out.perspective = perspective;
    out.invArea = 1.0f / static_cast<float>(area2);
    for (int i = 0; i < 3; ++i)
    {
        out.z[i] = v[i]->z;
        const Color d = Unpack(v[i]->diffuse);
        out.diffuse[i][0] = d.a;
        out.diffuse[i][1] = d.r;
        out.diffuse[i][2] = d.g;
        out.diffuse[i][3] = d.b;
        out.fog[i] = static_cast<int32_t>(v[i]->specular >> 24);
        for (int s = 0; s < 2; ++s)
        {
            out.u[s][i] = v[i]->u[s];
            out.v[s][i] = v[i]->v[s];
        }
    }
    for (int i = 0; i < stageCount; ++i)
        if (needTexture[i])
            out.taps[i].inside = TapsBounded(samplers[i], out.taps[i], out.u[texSet[i]], out.v[texSet[i]]);
    if (cutClear != kCutNone)
    {
        CutToShownTexels(*this, out);
        if (out.hidden && !cutFillsPad)
            return false;
    }
    // A value shared by the three vertices interpolates to itself: the weights sum to
    // one within a few units in the last place, far inside the rounding to 8 bits.
    out.flatDiffuse = v[0]->diffuse == v[1]->diffuse && v[1]->diffuse == v[2]->diffuse;
    out.flatFog = out.fog[0] == out.fog[1] && out.fog[1] == out.fog[2];
    return true;
}

uint64_t NRasterPipeline::Draw(const NRasterTriangle& t, const NRect& tile) const
{
    int64_t yTop = std::max(t.minY, tile.top), yBottom = std::min(t.maxY, tile.bottom - 1);
    const int32_t xLeft = std::max(t.minX, tile.left), xRight = std::min(t.maxX, tile.right - 1);
    if (yTop > yBottom || xLeft > xRight)
        return 0;
    // The rows where each edge leaves some pixel of the columns inside: an edge's value
    // is greatest at the left column (step > 0) or the right one, and there it grows by
    // edgeDx * 256 a row, so its rows are those on one side of a line. A triangle binned
    // to the tiles of its box misses many of them (a quad's other half) and walks none
    // of their rows.
    for (int i = 0; i < 3 && yTop <= yBottom; ++i)
    {
        const int64_t x = t.edgeDy[i] > 0 ? xLeft : xRight;
        const int64_t a = t.edgeDx[i] * 256;
        const int64_t b = -t.edgeDx[i] * t.originY[i] - t.edgeDy[i] * (x * 256 - t.originX[i]) + t.bias[i];
        // a * y + b >= 0
        if (a > 0)
            yTop = std::max(yTop, -FloorDiv(b, a));
        else if (a < 0)
            yBottom = std::min(yBottom, FloorDiv(b, -a));
        else if (b < 0)
            return 0;
    }
    if (yTop > yBottom)
        return 0;
    uint64_t written = 0;
    // Each edge bounds a row from one side: value(x) = c - step * x >= 0, so x is at most
    // floor(c / step) (step > 0) or at least -floor(c / -step) (step < 0). Down a row c
    // grows by edgeDx * 256: the quotient and its remainder are stepped, exactly, rather
    // than divided again on every row.
    struct EdgeWalk
    {
        int64_t q = 0, r = 0, dq = 0, dr = 0, div = 0, c = 0, dc = 0;
        int side = 0; // 1: bounds the right end, -1: the left end, 0: the whole row or none
    } walk[3];
    for (int i = 0; i < 3; ++i)
    {
        EdgeWalk& e = walk[i];
        const int64_t step = t.edgeDy[i] * 256;
        e.c = t.edgeDx[i] * (yTop * 256 - t.originY[i]) + t.edgeDy[i] * t.originX[i] + t.bias[i];
        e.dc = t.edgeDx[i] * 256;
        if (step == 0)
            continue;
        e.side = step > 0 ? 1 : -1;
        e.div = step > 0 ? step : -step;
        e.q = FloorDiv(e.c, e.div);
        e.r = e.c - e.q * e.div;
        e.dq = FloorDiv(e.dc, e.div);
        e.dr = e.dc - e.dq * e.div;
    }
    // The rows' spans are shaded a batch at a time, the triangle's setup once a batch.
    NRasterRow rows[kRowBatch];
    int rowCount = 0;
    auto add = [&](int32_t y, int64_t x0, int64_t x1)
    {
        if (rowCount == kRowBatch)
            written += span(*this, t, rows, rowCount), rowCount = 0;
        rows[rowCount++] = NRasterRow{y, static_cast<int32_t>(x0), static_cast<int32_t>(x1)};
    };
    const bool whole = t.cutCount == 0 && !t.hidden;
    for (int32_t y = static_cast<int32_t>(yTop); y <= yBottom; ++y)
    {
        int64_t lo = xLeft, hi = xRight;
        for (EdgeWalk& e : walk)
        {
            if (e.side > 0)
                hi = std::min(hi, e.q);
            else if (e.side < 0)
                lo = std::max(lo, -e.q);
            else if (e.c < 0)
                hi = lo - 1;
            // The remainder's carry without a branch: it comes as the slope's fractions
            // add up, too irregularly to be foreseen.
            e.r += e.dr;
            const int64_t carry = -static_cast<int64_t>(e.r >= e.div);
            e.r -= e.div & carry;
            e.q += e.dq - carry;
            e.c += e.dc;
        }
        if (lo > hi)
            continue;
        if (whole)
        {
            add(y, lo, hi + 1);
            continue;
        }
        // The part of the row whose taps can reach a texel that shows, a pixel wider on
        // each side than the cuts' lines.
        int64_t from = t.hidden ? hi + 1 : lo, to = hi;
        for (int k = 0; k < t.cutCount && from <= to; ++k)
        {
            const NRasterTriangle::Cut& c = t.cuts[k];
            const double rest = c.b * static_cast<double>(y) + c.c + c.slack;
            if (c.a > 0.0)
            {
                const double x = -rest / c.a;
                if (x > static_cast<double>(to) + 1.0)
                    from = to + 1;
                else if (x > static_cast<double>(from) + 1.0)
                    from = static_cast<int64_t>(std::floor(x)) - 1;
            }
            else if (c.a < 0.0)
            {
                const double x = rest / -c.a;
                if (x < static_cast<double>(from) - 1.0)
                    to = from - 1;
                else if (x < static_cast<double>(to) - 1.0)
                    to = static_cast<int64_t>(std::ceil(x)) + 1;
            }
            else if (rest < 0.0)
                to = from - 1;
        }
        if (from > to)
            from = hi + 1, to = hi;
        if (cutFillsPad)
        {
            FillPad(t, y, static_cast<int32_t>(lo), static_cast<int32_t>(from));
            FillPad(t, y, static_cast<int32_t>(to) + 1, static_cast<int32_t>(hi) + 1);
        }
        if (from <= to)
            add(y, from, to + 1);
    }
    if (rowCount > 0)
        written += span(*this, t, rows, rowCount);
    return written;
}

void NRasterPipeline::FillPad(const NRasterTriangle& t, int32_t y, int32_t x0, int32_t x1) const
{
    if (x0 >= x1)
        return;
    uint32_t* out =
        reinterpret_cast<uint32_t*>(targetBits + static_cast<size_t>(y) * static_cast<size_t>(targetPitch));
    bool opaque = true;
    for (int32_t x = x0; x < x1 && opaque; ++x)
        opaque = (out[x] >> 24) == 0xFF;
    if (opaque)
        return;
    if (!depthTest)
    {
        for (int32_t x = x0; x < x1; ++x)
            out[x] |= 0xFF000000u;
        return;
    }
    // The pixels' depth as the span routines work it out, in the same order.
    const float* depthRow =
        reinterpret_cast<const float*>(depthBits + static_cast<size_t>(y) * static_cast<size_t>(depthPitch));
    const int64_t n0 = t.edgeDx[0] * (int64_t{y} * 256 - t.originY[0]);
    const int64_t n1 = t.edgeDx[1] * (int64_t{y} * 256 - t.originY[1]);
    for (int32_t x = x0; x < x1; ++x)
    {
        const float b0 = static_cast<float>(n0 - t.edgeDy[0] * (int64_t{x} * 256 - t.originX[0])) * t.invArea;
        const float b1 = static_cast<float>(n1 - t.edgeDy[1] * (int64_t{x} * 256 - t.originX[1])) * t.invArea;
        const float b2 = 1.0f - b0 - b1;
        const float zv = b0 * t.z[0] + b1 * t.z[1] + b2 * t.z[2];
        const float z = zv < 0.0f ? 0.0f : (1.0f < zv ? 1.0f : zv);
        if (zFunc == D3DCMP_LESSEQUAL ? z <= depthRow[x] : Compare(zFunc, z, depthRow[x]))
            out[x] |= 0xFF000000u;
    }
}

} // namespace platform
