#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/NRasterSurfaceAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sched.h>
#include <vector>

namespace
{

struct TL
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
};

struct DeviceLmTL
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};

// A device drawing into a small X8R8G8B8 target with a depth buffer, states as the
// device starts, culling off.
struct Rig
{
    platform::NRasterSurface target, depth;
    platform::NRasterDevice dev;

    explicit Rig(int w = 8, int h = 8)
    {
        target.Create(w, h, platform::NPixelFormat::X8R8G8B8);
        depth.Create(w, h, platform::NPixelFormat::D32F);
        dev.SetRenderTarget(&target);
        dev.SetDepthBuffer(&depth);
        dev.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0, 1.0f);
        dev.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    }

    // Axis-aligned quad as a triangle strip: TL, TR, BL, BR.
    bool Quad(float x0, float y0, float x1, float y1, uint32_t diffuse, float z = 0.5f, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1, uint32_t specular = 0xFF000000)
    {
        TL v[4] = {{x0, y0, z, 1, diffuse, specular, u0, v0},
                   {x1, y0, z, 1, diffuse, specular, u1, v0},
                   {x0, y1, z, 1, diffuse, specular, u0, v1},
                   {x1, y1, z, 1, diffuse, specular, u1, v1}};
        return dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfTLVertex, v, 4, nullptr, 0);
    }

    uint32_t At(int x, int y) const { return target.GetArgb(x, y) & 0xFFFFFF; }
};

int Div255(int x) { return static_cast<int>(std::lround(x / 255.0)); }

void OneTexel(platform::NRasterSurface& t, uint32_t argb)
{
    t.Create(1, 1, platform::NPixelFormat::A8R8G8B8);
    t.SetArgb(0, 0, argb);
}

} // namespace

// Without a set count the devices draw with as many threads as the cores the process may
// run on: held to one core, one thread; to two, two.
TEST(NRasterDevice, TheDefaultThreadsAreTheCoresTheProcessMayRunOn)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before))
            cores.push_back(cpu);
    TestAccess<platform::NRasterDevice>::SetDefaultThreads(0);
    for (size_t count = 1; count <= std::min<size_t>(2, cores.size()); ++count)
    {
        cpu_set_t held;
        CPU_ZERO(&held);
        for (size_t i = 0; i < count; ++i)
            CPU_SET(cores[i], &held);
        ASSERT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
        EXPECT_EQ(platform::NRasterDevice().Threads(), static_cast<int>(count));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(platform::NRasterDevice().Threads(), std::min(static_cast<int>(cores.size()), 8));
}

TEST(NRasterDevice, QuadCoversPixelCentresWithTheTopLeftRule)
{
    Rig rig;
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    ASSERT_TRUE(rig.Quad(1, 1, 5, 3, 0xFFFFFFFF));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rig.At(x, y), (x >= 1 && x < 5 && y >= 1 && y < 3) ? 0xFFFFFFu : 0u) << x << "," << y;

    // Quads sharing edges, drawn additively, never touch a pixel twice.
    Rig add;
    add.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    add.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    add.dev.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
    add.dev.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
    add.dev.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
    add.dev.SetRenderState(platform::D3DRS_ZENABLE, 0);
    for (float y = 0; y < 8; y += 2.5f)
        for (float x = 0; x < 8; x += 1.5f)
            add.Quad(x, y, x + 1.5f, y + 2.5f, 0xFF101010);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(add.At(x, y), 0x101010u) << x << "," << y;
}

TEST(NRasterDevice, TexelCentresAtHalfReproduceTheTextureUnderBilinearFiltering)
{
    Rig rig;
    platform::NRasterSurface tex;
    ASSERT_TRUE(tex.Create(4, 4, platform::NPixelFormat::A8R8G8B8));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tex.SetRaw(x, y, 0xFF000000u | static_cast<uint32_t>(x * 60 << 16 | y * 70));
    rig.dev.SetTexture(0, &tex);
    rig.dev.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
    rig.dev.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    float off = 0.5f / 4;
    ASSERT_TRUE(rig.Quad(2, 2, 6, 6, 0xFFFFFFFF, 0.5f, off, off, 1 + off, 1 + off));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(rig.At(2 + x, 2 + y), tex.GetArgb(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST(NRasterDevice, EveryBlendFactorPairFollowsTheFormula)
{
    const uint32_t src = 0x80C04020, dst = 0x00306090; // X8 targets read alpha 255
    auto factor = [](uint32_t f, int ch, int sa, int s, int da, int d) -> int {
        switch (f)
        {
        case platform::D3DBLEND_ZERO:
            return 0;
        case platform::D3DBLEND_ONE:
            return 255;
        case platform::D3DBLEND_SRCCOLOR:
            return s;
        case platform::D3DBLEND_INVSRCCOLOR:
            return 255 - s;
        case platform::D3DBLEND_SRCALPHA:
            return sa;
        case platform::D3DBLEND_INVSRCALPHA:
            return 255 - sa;
        case platform::D3DBLEND_DESTALPHA:
            return da;
        case platform::D3DBLEND_INVDESTALPHA:
            return 255 - da;
        case platform::D3DBLEND_DESTCOLOR:
            return d;
        case platform::D3DBLEND_INVDESTCOLOR:
            return 255 - d;
        case platform::D3DBLEND_SRCALPHASAT:
            return ch == 0 ? 255 : std::min(sa, 255 - da);
        }
        return -1;
    };
    for (uint32_t sf = 1; sf <= 11; ++sf)
    {
        for (uint32_t df = 1; df <= 11; ++df)
        {
            Rig rig(2, 2);
            rig.dev.Clear(nullptr, platform::D3DCLEAR_TARGET, dst, 1.0f);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_SELECTARG2);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
            rig.dev.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
            rig.dev.SetRenderState(platform::D3DRS_SRCBLEND, sf);
            rig.dev.SetRenderState(platform::D3DRS_DESTBLEND, df);
            rig.Quad(0, 0, 2, 2, src);
            uint32_t expected = 0;
            for (int ch = 1; ch < 4; ++ch)
            {
                int shift = 24 - 8 * ch;
                int s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
                int v = Div255(s * factor(sf, ch, 0x80, s, 255, d)) + Div255(d * factor(df, ch, 0x80, s, 255, d));
                expected |= static_cast<uint32_t>(std::min(v, 255)) << shift;
            }
            EXPECT_EQ(rig.At(0, 0), expected) << "src " << sf << " dest " << df;
        }
    }
}

TEST(NRasterDevice, TextureOperationsCombineTwoStages)
{
    const uint32_t t0 = 0x80604020, t1 = 0x40A0C0E0, diffuse = 0xC0808080;
    auto ch = [](uint32_t v, int i) { return static_cast<int>((v >> (24 - 8 * i)) & 0xFF); };
    struct Case
    {
        const char* name;
        uint32_t op1;
        uint32_t arg1;
        int (*expect)(int tex1, int current, int tex1Alpha, int currentAlpha);
    } cases[] = {
        {"modulate", platform::D3DTOP_MODULATE, platform::D3DTA_TEXTURE,
         [](int t, int c, int, int) { return Div255(t * c); }},
        {"modulate2x", platform::D3DTOP_MODULATE2X, platform::D3DTA_TEXTURE,
         [](int t, int c, int, int) { return std::min(255, 2 * Div255(t * c)); }},
        {"add", platform::D3DTOP_ADD, platform::D3DTA_TEXTURE,
         [](int t, int c, int, int) { return std::min(255, t + c); }},
        {"add complement", platform::D3DTOP_ADD, platform::D3DTA_TEXTURE | platform::D3DTA_COMPLEMENT,
         [](int t, int c, int, int) { return std::min(255, 255 - t + c); }},
        {"addsigned", platform::D3DTOP_ADDSIGNED, platform::D3DTA_TEXTURE,
         [](int t, int c, int, int) { return std::clamp(t + c - 128, 0, 255); }},
        {"blendtexturealpha", platform::D3DTOP_BLENDTEXTUREALPHA, platform::D3DTA_TEXTURE,
         [](int t, int c, int ta, int) { return Div255(t * ta + c * (255 - ta)); }},
        {"modulate alpha replicate", platform::D3DTOP_MODULATE,
         platform::D3DTA_TEXTURE | platform::D3DTA_ALPHAREPLICATE,
         [](int, int c, int ta, int) { return Div255(ta * c); }},
        {"modulatealpha_addcolor", platform::D3DTOP_MODULATEALPHA_ADDCOLOR, platform::D3DTA_TEXTURE,
         [](int t, int c, int ta, int) { return std::min(255, t + Div255(ta * c)); }},
    };
    for (const Case& c : cases)
    {
        Rig rig(2, 2);
        platform::NRasterSurface tex0, tex1;
        OneTexel(tex0, t0);
        OneTexel(tex1, t1);
        rig.dev.SetTexture(0, &tex0);
        rig.dev.SetTexture(1, &tex1);
        // Stage 0: texture x diffuse; stage 1: the case's operation with the current value.
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
        rig.dev.SetTextureStageState(1, platform::D3DTSS_COLOROP, c.op1);
        rig.dev.SetTextureStageState(1, platform::D3DTSS_COLORARG1, c.arg1);
        rig.dev.SetTextureStageState(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
        rig.dev.SetTextureStageState(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_SELECTARG1);
        rig.dev.SetTextureStageState(1, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
        DeviceLmTL v[4] = {{0, 0, 0.5f, 1, diffuse, 0xFF000000, 0, 0, 0, 0},
                           {2, 0, 0.5f, 1, diffuse, 0xFF000000, 1, 0, 1, 0},
                           {0, 2, 0.5f, 1, diffuse, 0xFF000000, 0, 1, 0, 1},
                           {2, 2, 0.5f, 1, diffuse, 0xFF000000, 1, 1, 1, 1}};
        ASSERT_TRUE(rig.dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0));
        uint32_t expected = 0;
        int currentAlpha = Div255(ch(t0, 0) * ch(diffuse, 0));
        for (int i = 1; i < 4; ++i)
        {
            int current = Div255(ch(t0, i) * ch(diffuse, i));
            expected |= static_cast<uint32_t>(c.expect(ch(t1, i), current, ch(t1, 0), currentAlpha)) << (24 - 8 * i);
        }
        EXPECT_EQ(rig.At(1, 1), expected) << c.name;
    }
}

TEST(NRasterDevice, AlphaTestComparesWithTheReference)
{
    struct Case
    {
        uint32_t func, ref, alpha;
        bool drawn;
    } cases[] = {
        {platform::D3DCMP_GREATEREQUAL, 207, 206, false}, {platform::D3DCMP_GREATEREQUAL, 207, 207, true},
        {platform::D3DCMP_GREATEREQUAL, 240, 239, false}, {platform::D3DCMP_GREATEREQUAL, 1, 0, false},
        {platform::D3DCMP_GREATEREQUAL, 1, 1, true},      {platform::D3DCMP_LESS, 240, 239, true},
        {platform::D3DCMP_LESS, 240, 240, false}};
    for (const Case& c : cases)
    {
        Rig rig(2, 2);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_SELECTARG2);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
        rig.dev.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
        rig.dev.SetRenderState(platform::D3DRS_ALPHAFUNC, c.func);
        rig.dev.SetRenderState(platform::D3DRS_ALPHAREF, c.ref);
        rig.Quad(0, 0, 2, 2, c.alpha << 24 | 0xFFFFFF);
        EXPECT_EQ(rig.At(0, 0) != 0, c.drawn) << c.func << " " << c.ref << " " << c.alpha;
    }
}

TEST(NRasterDevice, DepthTestAndWriteFollowTheirStates)
{
    Rig rig(2, 2);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    rig.Quad(0, 0, 2, 2, 0xFF0000FF, 0.5f);
    rig.Quad(0, 0, 2, 2, 0xFF00FF00, 0.7f); // behind: rejected
    EXPECT_EQ(rig.At(0, 0), 0x0000FFu);
    rig.Quad(0, 0, 2, 2, 0xFFFF0000, 0.5f); // equal passes LESSEQUAL
    EXPECT_EQ(rig.At(0, 0), 0xFF0000u);
    rig.dev.SetRenderState(platform::D3DRS_ZWRITEENABLE, 0);
    rig.Quad(0, 0, 2, 2, 0xFF00FF00, 0.2f);
    EXPECT_FLOAT_EQ(TestAccess<platform::NRasterSurface>::GetDepth(rig.depth, 0, 0), 0.5f);
    rig.dev.SetRenderState(platform::D3DRS_ZENABLE, 0);
    rig.Quad(0, 0, 2, 2, 0xFFFFFFFF, 0.9f);
    EXPECT_EQ(rig.At(0, 0), 0xFFFFFFu);
}

TEST(NRasterDevice, VertexFogMixesTowardsTheFogColourBySpecularAlpha)
{
    for (uint32_t fog : {0u, 0x40u, 0xFFu})
    {
        Rig rig(2, 2);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
        rig.dev.SetRenderState(platform::D3DRS_FOGENABLE, 1);
        rig.dev.SetRenderState(platform::D3DRS_FOGCOLOR, 0xFF2040C0);
        rig.Quad(0, 0, 2, 2, 0xFFC08000, 0.5f, 0, 0, 1, 1, fog << 24);
        int f = static_cast<int>(fog);
        uint32_t expected = static_cast<uint32_t>(Div255(0xC0 * f + 0x20 * (255 - f))) << 16 |
                            static_cast<uint32_t>(Div255(0x80 * f + 0x40 * (255 - f))) << 8 |
                            static_cast<uint32_t>(Div255(0x00 * f + 0xC0 * (255 - f)));
        EXPECT_EQ(rig.At(0, 0), expected) << fog;
    }
}

TEST(NRasterDevice, ColourKeyedTexelsBecomeTransparent)
{
    Rig rig(2, 1);
    platform::NRasterSurface tex;
    ASSERT_TRUE(tex.Create(2, 1, platform::NPixelFormat::R5G6B5));
    tex.SetRaw(0, 0, 0xF81F);
    tex.SetRaw(1, 0, 0xFFFF);
    tex.SetColorKey(true, 0xF81F);
    rig.dev.SetTexture(0, &tex);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    rig.dev.SetRenderState(platform::D3DRS_COLORKEYENABLE, 1);
    rig.dev.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
    rig.dev.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
    rig.dev.SetRenderState(platform::D3DRS_ALPHAREF, 1);
    rig.Quad(0, 0, 2, 1, 0xFFFFFFFF);
    EXPECT_EQ(rig.At(0, 0), 0u);
    EXPECT_EQ(rig.At(1, 0), 0xFFFFFFu);
}

TEST(NRasterDevice, TextureCoordinatesArePerspectiveCorrect)
{
    const int w = 64;
    Rig rig(w, 1);
    platform::NRasterSurface tex;
    ASSERT_TRUE(tex.Create(256, 1, platform::NPixelFormat::A8R8G8B8));
    for (int x = 0; x < 256; ++x)
        tex.SetRaw(x, 0, 0xFF000000u | static_cast<uint32_t>(x) << 16);
    rig.dev.SetTexture(0, &tex);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    // The left edge is at depth 1, the right edge at depth 4.
    TL v[4] = {{0, -1, 0.5f, 1.0f, 0xFFFFFFFF, 0, 0, 0},
               {static_cast<float>(w), -1, 0.5f, 0.25f, 0xFFFFFFFF, 0, 1, 0},
               {0, 2, 0.5f, 1.0f, 0xFFFFFFFF, 0, 0, 1},
               {static_cast<float>(w), 2, 0.5f, 0.25f, 0xFFFFFFFF, 0, 1, 1}};
    ASSERT_TRUE(rig.dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfTLVertex, v, 4, nullptr, 0));
    for (int x : {0, 16, 32, 48, 63})
    {
        double t = static_cast<double>(x) / w;
        double u = (t * 0.25) / ((1 - t) * 1.0 + t * 0.25);
        int texel = static_cast<int>(std::floor(u * 256));
        int got = static_cast<int>(rig.At(x, 0) >> 16);
        EXPECT_NEAR(got, texel, 1) << x;
    }
}

TEST(NRasterDevice, CullModesDropOneWinding)
{
    TL clockwise[3] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                       {4, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                       {0, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}};
    TL counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    struct Case
    {
        uint32_t cull;
        bool cwDrawn, ccwDrawn;
    } cases[] = {{platform::D3DCULL_NONE, true, true},
                 {platform::D3DCULL_CW, false, true},
                 {platform::D3DCULL_CCW, true, false}};
    for (const Case& c : cases)
    {
        for (int winding = 0; winding < 2; ++winding)
        {
            Rig rig(4, 4);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
            rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
            rig.dev.SetRenderState(platform::D3DRS_CULLMODE, c.cull);
            rig.dev.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfTLVertex,
                         winding == 0 ? clockwise : counter, 3, nullptr, 0);
            EXPECT_EQ(rig.At(0, 0) != 0, winding == 0 ? c.cwDrawn : c.ccwDrawn) << c.cull << " " << winding;
        }
    }
}

TEST(NRasterDevice, MinifiedTexturesSampleTheMatchingMipLevel)
{
    Rig rig(1, 1);
    platform::NRasterSurface tex;
    ASSERT_TRUE(tex.Create(4, 4, platform::NPixelFormat::A8R8G8B8, 0));
    tex.Fill(nullptr, 0xFFFF0000, 0);
    tex.Fill(nullptr, 0xFF00FF00, 1);
    tex.Fill(nullptr, 0xFF0000FF, 2);
    rig.dev.SetTexture(0, &tex);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    rig.dev.SetSamplerState(0, platform::D3DSAMP_MIPFILTER, platform::D3DTEXF_POINT);
    rig.Quad(0, 0, 1, 1, 0xFFFFFFFF); // 4 x 4 texels onto one pixel: level 2
    EXPECT_EQ(rig.At(0, 0), 0x0000FFu);
    rig.dev.SetSamplerState(0, platform::D3DSAMP_MIPFILTER, platform::D3DTEXF_NONE);
    rig.Quad(0, 0, 1, 1, 0xFFFFFFFF);
    EXPECT_EQ(rig.At(0, 0), 0xFF0000u);
}

TEST(NRasterDevice, AddressModesWrapClampOrUseTheBorder)
{
    platform::NRasterSurface tex;
    ASSERT_TRUE(tex.Create(2, 1, platform::NPixelFormat::A8R8G8B8));
    tex.SetRaw(0, 0, 0xFF111111);
    tex.SetRaw(1, 0, 0xFF222222);
    struct Case
    {
        uint32_t mode;
        uint32_t expected; // the pixel whose u is 1.25 (past the right edge)
    } cases[] = {{platform::D3DTADDRESS_WRAP, 0x111111},
                 {platform::D3DTADDRESS_CLAMP, 0x222222},
                 {platform::D3DTADDRESS_BORDER, 0x000000},
                 {platform::D3DTADDRESS_MIRROR, 0x222222}};
    for (const Case& c : cases)
    {
        Rig rig(4, 1);
        rig.dev.Clear(nullptr, platform::D3DCLEAR_TARGET, 0xFFABCDEF, 1.0f);
        rig.dev.SetTexture(0, &tex);
        rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
        rig.dev.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, c.mode);
        rig.dev.SetSamplerState(0, platform::D3DSAMP_BORDERCOLOR, 0xFF000000);
        // u runs 0..2 over 4 pixels; pixel 2 samples u = 1.0 + 0.25 offset of its centre.
        rig.Quad(0, 0, 4, 1, 0xFFFFFFFF, 0.5f, 0.25f, 0, 2.25f, 1);
        EXPECT_EQ(rig.At(2, 0), c.expected) << c.mode;
    }
}

TEST(NRasterDevice, PrimitiveTypesAndIndexedDraws)
{
    Rig rig(8, 8);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    rig.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    TL pts[2] = {{1, 1, 0.5f, 1, 0xFFFF0000, 0, 0, 0}, {6.4f, 6.6f, 0.5f, 1, 0xFF00FF00, 0, 0, 0}};
    ASSERT_TRUE(rig.dev.Draw(platform::D3DPT_POINTLIST, platform::kFvfTLVertex, pts, 2, nullptr, 0));
    EXPECT_EQ(rig.At(1, 1), 0xFF0000u);
    EXPECT_EQ(rig.At(6, 7), 0x00FF00u);

    Rig line(8, 1);
    line.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    line.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    TL seg[2] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}, {5, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}};
    ASSERT_TRUE(line.dev.Draw(platform::D3DPT_LINELIST, platform::kFvfTLVertex, seg, 2, nullptr, 0));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(line.At(x, 0) != 0, x < 5) << x; // the end pixel is left out

    Rig fan(4, 4);
    fan.dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
    fan.dev.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    TL corners[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}, {4, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                     {4, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}, {0, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}};
    uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(fan.dev.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfTLVertex, corners, 4, idx, 6));
    EXPECT_EQ(fan.dev.PixelsWritten(), 16u);
}

TEST(NRasterDevice, RefusesBrokenDrawsWithoutTouchingMemory)
{
    Rig rig(4, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TL bad[3] = {{nan, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                 {1e30f, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                 {0, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}};
    EXPECT_TRUE(rig.dev.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfTLVertex, bad, 3, nullptr, 0));
    EXPECT_EQ(rig.dev.PixelsWritten(), 0u);
    uint16_t pastEnd[3] = {0, 1, 7};
    EXPECT_FALSE(rig.dev.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfTLVertex, bad, 3, pastEnd, 3));
    EXPECT_FALSE(rig.dev.Draw(9, platform::kFvfTLVertex, bad, 3, nullptr, 0));
    EXPECT_FALSE(rig.dev.Draw(platform::D3DPT_TRIANGLELIST, 0x42, bad, 3, nullptr, 0));
    // A huge triangle is clipped to the target.
    TL huge[3] = {{-1e6f, -1e6f, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                  {3e6f, -1e6f, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                  {-1e6f, 3e6f, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}};
    EXPECT_TRUE(rig.dev.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfTLVertex, huge, 3, nullptr, 0));
    EXPECT_EQ(rig.dev.PixelsWritten(), 16u);
}

TEST(NRasterDevice, ScenesPairAndInjectedFailuresAreReported)
{
    platform::NRasterDevice dev;
    EXPECT_TRUE(dev.BeginScene());
    EXPECT_FALSE(dev.BeginScene());
    EXPECT_TRUE(dev.EndScene());
    EXPECT_FALSE(dev.EndScene());
    dev.FailNextBeginScene();
    EXPECT_FALSE(dev.BeginScene());
    EXPECT_TRUE(dev.BeginScene());
    EXPECT_FALSE(dev.SetRenderState(256, 1));
    EXPECT_FALSE(dev.SetTextureStageState(8, platform::D3DTSS_COLOROP, 1));
    EXPECT_FALSE(dev.SetSamplerState(0, 14, 1));
}

TEST(NRasterDevice, DefaultThreadsFollowTheProcessorsTheProcessMayRunOn)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE && cpus.size() < 3; ++cpu)
        if (CPU_ISSET(cpu, &before))
            cpus.push_back(cpu);
    // One, then up to three of the processors this thread may use, as taskset -c would give.
    for (size_t count : {size_t{1}, cpus.size()})
    {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < count; ++i)
            CPU_SET(cpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        platform::NRasterDevice device;
        EXPECT_EQ(device.Threads(), static_cast<int>(count));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}
