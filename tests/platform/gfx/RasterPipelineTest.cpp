#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NRasterDevice.h"
#include "platform/gfx/NRasterWorkers.h"
#include "tests/platform/gfx/NRasterPipelineAccess.h"
#include "tests/support/NRasterDeviceAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace
{

struct PipelineLmTL
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};

std::vector<uint8_t> PipelineBytes(const platform::NRasterSurface& s)
{
    const uint8_t* bits = s.Bits();
    return std::vector<uint8_t>(bits, bits + static_cast<size_t>(s.Pitch()) * s.Height());
}

void FillRandom(platform::NRasterSurface& s, std::mt19937& random)
{
    for (int level = 0; level < s.LevelCount(); ++level)
        for (int y = 0; y < s.Height(level); ++y)
            for (int x = 0; x < s.Width(level); ++x)
                s.SetRaw(x, y, static_cast<uint32_t>(random()), level);
}

// Two devices, one drawing through the specialised tiles on three threads and one
// through the generic path, fed the same states, textures and draws.
class TwinDevices
{
public:
    explicit TwinDevices(platform::NPixelFormat format, int w = 48, int h = 40)
    {
        for (int i = 0; i < 2; ++i)
        {
            target[i].Create(w, h, format);
            depth[i].Create(w, h, platform::NPixelFormat::D32F);
            dev[i].SetRenderTarget(&target[i]);
            dev[i].SetDepthBuffer(&depth[i]);
        }
        TestAccess<platform::NRasterDevice>::SetThreads(dev[0], 3);
        TestAccess<platform::NRasterDevice>::SetPath(dev[1], platform::NRasterDevice::Path::Generic);
    }

    void Both(const std::function<void(platform::NRasterDevice&)>& call)
    {
        call(dev[0]);
        call(dev[1]);
    }

    platform::NRasterSurface target[2], depth[2];
    platform::NRasterDevice dev[2];
};

// Random pixels in both targets alike, so that blends read something.
void FillRandomTarget(TwinDevices& twins, std::mt19937& random)
{
    const uint32_t seed = static_cast<uint32_t>(random());
    for (platform::NRasterSurface& t : twins.target)
    {
        std::mt19937 same(seed);
        FillRandom(t, same);
    }
}

uint32_t Pick(std::mt19937& random, std::initializer_list<uint32_t> values)
{
    return *(values.begin() + random() % values.size());
}

uint32_t Bit(std::mt19937& random) { return static_cast<uint32_t>(random() % 2); }

float Uniform(std::mt19937& random, float lo, float hi)
{
    return lo + (hi - lo) * static_cast<float>(random() % 10001) / 10000.0f;
}

// A cleared target about to draw a texture modulated by the vertex colours, filtered
// linearly, with the given address modes (a green border).
void LinearTexturedState(platform::NRasterDevice& d, const platform::NRasterSurface* texture, uint32_t addressU,
                         uint32_t addressV)
{
    d.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f);
    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
    d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
    d.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, addressU);
    d.SetSamplerState(0, platform::D3DSAMP_ADDRESSV, addressV);
    d.SetSamplerState(0, platform::D3DSAMP_BORDERCOLOR, 0xFF20E040);
    d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
    d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
    d.SetTexture(0, texture);
}

} // namespace

TEST(NRasterPipelineThreads, SpecialisedTilesDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(1234);
    for (platform::NPixelFormat format :
         {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::R5G6B5, platform::NPixelFormat::A8R8G8B8})
    {
        // The last target samples four taps at a time, the others eight where the
        // processor can: both ways must give the generic path's bits.
        const bool eightWide = format != platform::NPixelFormat::A8R8G8B8;
        SCOPED_TRACE(eightWide ? "eight taps at a time" : "four taps at a time");
        const bool wasEightWide = TestAccess<platform::NRasterPipeline>::AllowEightWide(eightWide);
        struct Restore
        {
            bool was;
            ~Restore() { TestAccess<platform::NRasterPipeline>::AllowEightWide(was); }
        } restore{wasEightWide};
        TwinDevices twins(format);
        // Textures of every format, square and not, powers of two and not, with mips.
        platform::NRasterSurface textures[6];
        textures[0].Create(16, 16, platform::NPixelFormat::A8R8G8B8, 0);
        textures[1].Create(8, 8, platform::NPixelFormat::R5G6B5);
        textures[2].Create(4, 8, platform::NPixelFormat::A4R4G4B4, 0);
        textures[3].Create(6, 5, platform::NPixelFormat::A1R5G5B5);
        textures[4].Create(8, 4, platform::NPixelFormat::X8R8G8B8);
        textures[5].Create(32, 32, platform::NPixelFormat::R5G6B5, 0);
        for (platform::NRasterSurface& t : textures)
            FillRandom(t, random);
        textures[1].SetRaw(3, 3, 0xF81F);
        textures[1].SetColorKey(true, 0xF81F);
        textures[5].SetColorKey(true, textures[5].GetRaw(0, 0));

        for (int round = 0; round < 400; ++round)
        {
            std::vector<std::pair<uint32_t, uint32_t>> rs = {
                {platform::D3DRS_ZENABLE, Bit(random)},
                {platform::D3DRS_ZWRITEENABLE, Bit(random)},
                {platform::D3DRS_ZFUNC,
                 Pick(random, {platform::D3DCMP_LESSEQUAL, platform::D3DCMP_LESSEQUAL, platform::D3DCMP_LESS,
                               platform::D3DCMP_GREATER, platform::D3DCMP_ALWAYS})},
                {platform::D3DRS_ALPHATESTENABLE, Bit(random)},
                {platform::D3DRS_ALPHAFUNC, Pick(random, {platform::D3DCMP_GREATEREQUAL,
                                                          platform::D3DCMP_LESS, platform::D3DCMP_NOTEQUAL})},
                {platform::D3DRS_ALPHAREF, Pick(random, {1, 207, 240, 128})},
                {platform::D3DRS_ALPHABLENDENABLE, random() % 3 != 0 ? 1u : 0u},
                {platform::D3DRS_SRCBLEND,
                 Pick(random,
                      {platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE, platform::D3DBLEND_DESTCOLOR,
                       platform::D3DBLEND_ZERO, platform::D3DBLEND_INVDESTCOLOR, platform::D3DBLEND_SRCCOLOR,
                       platform::D3DBLEND_INVSRCCOLOR, platform::D3DBLEND_DESTALPHA,
                       platform::D3DBLEND_INVDESTALPHA, platform::D3DBLEND_BOTHSRCALPHA,
                       platform::D3DBLEND_BOTHINVSRCALPHA, platform::D3DBLEND_SRCALPHASAT})},
                {platform::D3DRS_DESTBLEND,
                 Pick(random,
                      {platform::D3DBLEND_INVSRCALPHA, platform::D3DBLEND_ONE, platform::D3DBLEND_ZERO,
                       platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_SRCCOLOR, platform::D3DBLEND_INVSRCCOLOR,
                       platform::D3DBLEND_DESTCOLOR, platform::D3DBLEND_INVDESTCOLOR,
                       platform::D3DBLEND_DESTALPHA, platform::D3DBLEND_INVDESTALPHA,
                       platform::D3DBLEND_SRCALPHASAT})},
                {platform::D3DRS_BLENDOP,
                 Pick(random, {platform::D3DBLENDOP_ADD, platform::D3DBLENDOP_ADD, platform::D3DBLENDOP_ADD,
                               platform::D3DBLENDOP_SUBTRACT, platform::D3DBLENDOP_REVSUBTRACT,
                               platform::D3DBLENDOP_MIN, platform::D3DBLENDOP_MAX})},
                {platform::D3DRS_CULLMODE,
                 Pick(random, {platform::D3DCULL_NONE, platform::D3DCULL_CW, platform::D3DCULL_CCW})},
                {platform::D3DRS_FOGENABLE, Bit(random)},
                {platform::D3DRS_FOGCOLOR, static_cast<uint32_t>(random())},
                {platform::D3DRS_FOGTABLEMODE,
                 Pick(random, {platform::D3DFOG_NONE, platform::D3DFOG_NONE, platform::D3DFOG_LINEAR})},
                {platform::D3DRS_FOGSTART, 0x3E800000}, // 0.25
                {platform::D3DRS_FOGEND, 0x40000000},   // 2
                {platform::D3DRS_COLORKEYENABLE, Bit(random)},
            };
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    for (auto [state, value] : rs)
                        d.SetRenderState(state, value);
                });
            // The combinations the renderer uses, most of the time, and anything else.
            const uint32_t ops[] = {platform::D3DTOP_MODULATE,   platform::D3DTOP_SELECTARG1,
                                    platform::D3DTOP_SELECTARG2, platform::D3DTOP_MODULATEALPHA_ADDCOLOR,
                                    platform::D3DTOP_ADD,        platform::D3DTOP_BLENDTEXTUREALPHA,
                                    platform::D3DTOP_MODULATE2X, platform::D3DTOP_SUBTRACT,
                                    platform::D3DTOP_DISABLE};
            const uint32_t args[] = {platform::D3DTA_TEXTURE,
                                     platform::D3DTA_DIFFUSE,
                                     platform::D3DTA_CURRENT,
                                     platform::D3DTA_TFACTOR,
                                     platform::D3DTA_SPECULAR,
                                     platform::D3DTA_TEXTURE | platform::D3DTA_COMPLEMENT,
                                     platform::D3DTA_DIFFUSE | platform::D3DTA_ALPHAREPLICATE};
            const int preset = static_cast<int>(random() % 5);
            for (uint32_t stage = 0; stage < 2; ++stage)
            {
                using Ops = std::array<uint32_t, 6>;
                Ops tss;
                for (uint32_t& t : tss)
                    t = (&t - tss.data()) % 3 == 0 ? ops[random() % std::size(ops)] : args[random() % std::size(args)];
                // Stage 0 modulating texture and diffuse, stage 1 adding a lightmap, or
                // stage 0 selecting the texture, as the renderer sets them.
                if (stage == 0 && (preset == 0 || preset == 1))
                    tss = Ops{platform::D3DTOP_MODULATE, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE,
                              platform::D3DTOP_MODULATE, platform::D3DTA_CURRENT, platform::D3DTA_TEXTURE};
                if (stage == 1 && preset == 1)
                    tss = Ops{platform::D3DTOP_MODULATEALPHA_ADDCOLOR,
                              platform::D3DTA_TEXTURE,
                              platform::D3DTA_CURRENT,
                              platform::D3DTOP_DISABLE,
                              platform::D3DTA_TEXTURE,
                              platform::D3DTA_CURRENT};
                if (stage == 0 && preset == 2)
                    tss = Ops{platform::D3DTOP_SELECTARG1, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE,
                              platform::D3DTOP_SELECTARG1, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE};
                if (stage == 0 && tss[0] == platform::D3DTOP_DISABLE && random() % 4 != 0)
                    tss[0] = platform::D3DTOP_MODULATE;
                platform::NRasterSurface* texture =
                    random() % 8 == 0 ? nullptr : &textures[random() % std::size(textures)];
                const uint32_t sampler[6] = {
                    Pick(random, {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP,
                                  platform::D3DTADDRESS_MIRROR, platform::D3DTADDRESS_BORDER}),
                    Pick(random, {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP,
                                  platform::D3DTADDRESS_MIRROR, platform::D3DTADDRESS_BORDER}),
                    static_cast<uint32_t>(random()),
                    Pick(random, {platform::D3DTEXF_POINT, platform::D3DTEXF_LINEAR}),
                    Pick(random, {platform::D3DTEXF_POINT, platform::D3DTEXF_LINEAR}),
                    Pick(random,
                         {platform::D3DTEXF_NONE, platform::D3DTEXF_POINT, platform::D3DTEXF_LINEAR})};
                const uint32_t coordSet = static_cast<uint32_t>(random() % 2);
                twins.Both(
                    [&](platform::NRasterDevice& d)
                    {
                        const uint32_t types[6] = {platform::D3DTSS_COLOROP,   platform::D3DTSS_COLORARG1,
                                                   platform::D3DTSS_COLORARG2, platform::D3DTSS_ALPHAOP,
                                                   platform::D3DTSS_ALPHAARG1, platform::D3DTSS_ALPHAARG2};
                        for (int i = 0; i < 6; ++i)
                            d.SetTextureStageState(stage, types[i], tss[i]);
                        d.SetTextureStageState(stage, platform::D3DTSS_TEXCOORDINDEX, coordSet);
                        const uint32_t kinds[6] = {
                            platform::D3DSAMP_ADDRESSU,    platform::D3DSAMP_ADDRESSV,
                            platform::D3DSAMP_BORDERCOLOR, platform::D3DSAMP_MAGFILTER,
                            platform::D3DSAMP_MINFILTER,   platform::D3DSAMP_MIPFILTER};
                        for (int i = 0; i < 6; ++i)
                            d.SetSamplerState(stage, kinds[i], sampler[i]);
                        d.SetTexture(stage, texture);
                    });
            }

            const int primitive = static_cast<int>(random() % 12);
            if (primitive == 0)
            {
                const uint32_t colour = static_cast<uint32_t>(random());
                const float z = Uniform(random, 0, 1);
                const platform::NRect r{
                    static_cast<int32_t>(random() % 40) - 4, static_cast<int32_t>(random() % 30) - 4,
                    static_cast<int32_t>(random() % 60), static_cast<int32_t>(random() % 50)};
                const uint32_t flags = static_cast<uint32_t>(1 + random() % 3);
                twins.Both([&](platform::NRasterDevice& d) { d.Clear(&r, flags, colour, z); });
                continue;
            }
            PipelineLmTL v[6];
            const bool flat = random() % 3 == 0;
            const uint32_t flatColour = static_cast<uint32_t>(random());
            const float scale = Uniform(random, 0.2f, 4.0f);
            for (PipelineLmTL& p : v)
            {
                p.x = Uniform(random, -10, 58);
                p.y = Uniform(random, -10, 50);
                p.z = Uniform(random, -0.2f, 1.2f);
                p.rhw = random() % 6 == 0 ? Uniform(random, -1, 1) : Uniform(random, 0.05f, 2);
                p.diffuse = flat ? flatColour : static_cast<uint32_t>(random());
                p.specular = static_cast<uint32_t>(random());
                p.u0 = Uniform(random, -1, 2) * scale;
                p.v0 = Uniform(random, -1, 2) * scale;
                p.u1 = Uniform(random, -1, 2);
                p.v1 = Uniform(random, -1, 2);
            }
            const uint32_t type = primitive == 1   ? platform::D3DPT_POINTLIST
                                  : primitive == 2 ? platform::D3DPT_LINESTRIP
                                  : primitive < 6  ? platform::D3DPT_TRIANGLESTRIP
                                                   : platform::D3DPT_TRIANGLELIST;
            twins.Both([&](platform::NRasterDevice& d)
                       { d.Draw(type, platform::kFvfLmTLVertex, v, 6, nullptr, 0); });
            if (round % 50 == 49)
            {
                ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                    << "round " << round;
                ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "round " << round;
            }
        }
        EXPECT_EQ(twins.dev[0].PixelsWritten(), twins.dev[1].PixelsWritten());
    }
}

// Bilinear taps up to and a little past the centres of a texture's outer texels, in every
// address mode: the taps that stay inside (their own texel at the edge, none of the one
// past it) and those that reach past draw as the generic path draws them.
TEST(NRasterPipelineThreads, TapsAtTheTexturesEdgesDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(77);
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(6, 5, platform::NPixelFormat::A8R8G8B8));
    FillRandom(texture, random);
    // A 48 x 40 quad whose first and last pixels sample the given coordinates.
    constexpr float kW = 6, kH = 5, kStepU = 1.0f / (256 * kW), kStepV = 1.0f / (256 * kH);
    int compared = 0;
    for (uint32_t mode : {platform::D3DTADDRESS_BORDER, platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_WRAP})
        for (int du = -2; du <= 2; ++du)
            for (int dv = -2; dv <= 2; ++dv)
            {
                twins.Both(
                    [&](platform::NRasterDevice& d)
                    {
                        LinearTexturedState(d, &texture, mode, mode);
                        // From the first texels' centres to the last ones', moved by a few
                        // 1/256 of a texel at the far side.
                        const float uFirst = 0.5f / kW, vFirst = 0.5f / kH;
                        const float uLast = (kW - 0.5f) / kW + du * kStepU, vLast = (kH - 0.5f) / kH + dv * kStepV;
                        // Pixels sample at their top left corners: the quad's far edges
                        // lie a pixel's step past the last pixels.
                        const float u0 = uFirst, u1 = uLast + (uLast - uFirst) / 47;
                        const float v0 = vFirst, v1 = vLast + (vLast - vFirst) / 39;
                        PipelineLmTL v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, u0, v0, 0, 0},
                                             {48, 0, 0.5f, 1, 0xFFFFFFFF, 0, u1, v0, 0, 0},
                                             {0, 40, 0.5f, 1, 0xFFFFFFFF, 0, u0, v1, 0, 0},
                                             {48, 40, 0.5f, 1, 0xFFFFFFFF, 0, u1, v1, 0, 0}};
                        d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                    });
                ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                    << "mode " << mode << " du " << du << " dv " << dv;
                ++compared;
            }
    EXPECT_EQ(compared, 75);
}

// Triangles whose corners reach a texture's outer texels' centres, or a few 1/256 of a
// texel inside or past them, at the low or the high side: the corner's own pixel samples
// that coordinate, the far corner the texture's middle. The triangles found inside at
// their set-up read with no border checks, the others are checked per run; all of them
// draw as the generic path draws them.
TEST(NRasterPipelineThreads, TrianglesBoundedAtTheTexturesEdgesDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(78);
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(6, 5, platform::NPixelFormat::A8R8G8B8));
    FillRandom(texture, random);
    constexpr float kW = 6, kH = 5, kStepU = 1.0f / (256 * kW), kStepV = 1.0f / (256 * kH);
    int compared = 0;
    for (uint32_t mode : {platform::D3DTADDRESS_BORDER, platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_WRAP})
        for (const bool high : {false, true})
            for (int d = -2; d <= 2; ++d)
            {
                twins.Both(
                    [&](platform::NRasterDevice& dev)
                    {
                        LinearTexturedState(dev, &texture, mode, mode);
                        // d steps past the edge texels' centres (negative: inside them).
                        const float uEdge = high ? (kW - 0.5f) / kW + d * kStepU : 0.5f / kW - d * kStepU;
                        const float vEdge = high ? (kH - 0.5f) / kH + d * kStepV : 0.5f / kH - d * kStepV;
                        PipelineLmTL v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, uEdge, vEdge, 0, 0},
                                             {48, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0.5f, vEdge, 0, 0},
                                             {0, 40, 0.5f, 1, 0xFFFFFFFF, 0, uEdge, 0.5f, 0, 0},
                                             {48, 40, 0.5f, 1, 0xFFFFFFFF, 0, 0.5f, 0.5f, 0, 0}};
                        dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                    });
                ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                    << "mode " << mode << (high ? " high" : " low") << " d " << d;
                ++compared;
            }
    EXPECT_EQ(compared, 30);
}

TEST(NRasterPipelineThreads, QueuedWorkSettlesBeforeItsSurfacesChange)
{
    platform::NRasterSurface target, texture, picture;
    ASSERT_TRUE(target.Create(8, 8, platform::NPixelFormat::X8R8G8B8));
    ASSERT_TRUE(texture.Create(1, 1, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(picture.Create(4, 4, platform::NPixelFormat::A8R8G8B8));
    platform::NRasterDevice dev;
    dev.SetRenderTarget(&target);
    dev.SetRenderState(platform::D3DRS_ZENABLE, 0);
    dev.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    dev.SetTexture(0, &texture);
    auto quad = [&](float x0, float x1)
    {
        PipelineLmTL v[4] = {{x0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0, 0, 0},
                             {x1, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0, 0, 0},
                             {x0, 8, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1, 0, 0},
                             {x1, 8, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1, 0, 0}};
        dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
    };
    // A texture changed between two queued draws: each draw samples what it held.
    texture.SetArgb(0, 0, 0xFF112233);
    quad(0, 4);
    texture.SetArgb(0, 0, 0xFF445566);
    quad(4, 8);
    EXPECT_EQ(target.GetArgb(1, 1) & 0xFFFFFF, 0x112233u);
    EXPECT_EQ(target.GetArgb(6, 1) & 0xFFFFFF, 0x445566u);

    // What was drawn into a picture is what the picture shows as a texture afterwards.
    dev.SetRenderTarget(&picture);
    dev.Clear(nullptr, platform::D3DCLEAR_TARGET, 0xFF00FF00, 1.0f);
    dev.SetRenderTarget(&target);
    dev.SetTexture(0, &picture);
    quad(0, 8);
    EXPECT_EQ(target.GetArgb(3, 3) & 0xFFFFFF, 0x00FF00u);

    // A lock sees the queued pixels.
    dev.Clear(nullptr, platform::D3DCLEAR_TARGET, 0xFF0000FF, 1.0f);
    platform::NRasterSurface::LockInfo lock;
    ASSERT_TRUE(target.Lock(nullptr, lock));
    uint32_t pixel;
    std::memcpy(&pixel, lock.bits, 4);
    EXPECT_EQ(pixel & 0xFFFFFF, 0x0000FFu);
    target.Unlock();
}

// Windows and their pictures go away while the tiles that draw them are still queued
// (a login window closing): each goes only after its tiles are drawn, and the device
// keeps no pointer to it, so nothing later samples or draws into freed memory.
TEST(NRasterPipelineThreads, TexturesAndTargetsTornDownWhileTilesAreQueued)
{
    platform::NRasterSurface screen;
    ASSERT_TRUE(screen.Create(320, 256, platform::NPixelFormat::X8R8G8B8));
    platform::NRasterDevice dev;
    TestAccess<platform::NRasterDevice>::SetThreads(dev, 4);
    dev.SetRenderState(platform::D3DRS_ZENABLE, 0);
    dev.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    auto quad = [&](float w, float h, uint32_t diffuse = 0xFFFFFFFF)
    {
        PipelineLmTL v[4] = {{0, 0, 0.5f, 1, diffuse, 0, 0, 0, 0, 0},
                             {w, 0, 0.5f, 1, diffuse, 0, 1, 0, 1, 0},
                             {0, h, 0.5f, 1, diffuse, 0, 0, 1, 0, 1},
                             {w, h, 0.5f, 1, diffuse, 0, 1, 1, 1, 1}};
        return dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
    };
    for (int round = 0; round < 12; ++round)
    {
        const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(round * 0x10203 + 0x40);
        // A window's own picture drawn with a texture, then shown on the screen.
        auto texture = std::make_unique<platform::NRasterSurface>();
        ASSERT_TRUE(texture->Create(64, 32, round % 2 ? platform::NPixelFormat::A4R4G4B4
                                                      : platform::NPixelFormat::A8R8G8B8, 0));
        ASSERT_TRUE(texture->Fill(nullptr, round % 2 ? 0xFFFFu : 0xFFFFFFFFu));
        auto window = std::make_unique<platform::NRasterSurface>();
        ASSERT_TRUE(window->Create(320, 256, platform::NPixelFormat::A8R8G8B8));
        dev.SetRenderTarget(window.get());
        dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        dev.SetTexture(0, texture.get());
        dev.SetTexture(1, texture.get());
        ASSERT_TRUE(quad(320, 256, colour));
        // The texture goes while its tiles are queued; the window picture still shows it.
        texture.reset();
        EXPECT_EQ(dev.GetTexture(0), nullptr);
        EXPECT_EQ(dev.GetTexture(1), nullptr);
        EXPECT_EQ(window->GetArgb(200, 100), colour);

        dev.SetRenderTarget(&screen);
        dev.SetTexture(0, window.get());
        dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
        ASSERT_TRUE(quad(320, 256));
        // The window closes with its picture queued as the screen's texture.
        window.reset();
        EXPECT_EQ(dev.GetTexture(0), nullptr);
        EXPECT_EQ(screen.GetArgb(10, 250) & 0xFFFFFF, colour & 0xFFFFFF);
        // A target that goes with its tiles queued is drawn first and then let go of.
        auto closing = std::make_unique<platform::NRasterSurface>();
        ASSERT_TRUE(closing->Create(320, 256, platform::NPixelFormat::X8R8G8B8));
        dev.SetRenderTarget(closing.get());
        dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG2);
        ASSERT_TRUE(quad(320, 256, colour));
        closing.reset();
        EXPECT_EQ(dev.RenderTarget(), nullptr);
        quad(320, 256); // no target: nothing is drawn, nothing freed is touched
    }
}

TEST(NRasterPipelineThreads, KeyedTexelsAreConvertedOnceAndAfterEveryChange)
{
    platform::NRasterSurface t;
    ASSERT_TRUE(t.Create(2, 1, platform::NPixelFormat::R5G6B5));
    t.SetRaw(0, 0, 0xF81F);
    t.SetRaw(1, 0, 0x07E0);
    t.SetColorKey(true, 0xF81F);
    const uint32_t* plain = t.Texels(0, false);
    EXPECT_EQ(plain[0], 0xFFFF00FFu);
    EXPECT_EQ(plain[1], 0xFF00FF00u);
    const uint32_t* keyed = t.Texels(0, true);
    EXPECT_EQ(keyed[0], 0u);
    EXPECT_EQ(keyed[1], 0xFF00FF00u);
    platform::NRasterSurface::LockInfo lock;
    ASSERT_TRUE(t.Lock(nullptr, lock));
    const uint16_t white = 0xFFFF;
    std::memcpy(lock.bits, &white, 2);
    t.Unlock();
    EXPECT_EQ(t.Texels(0, true)[0], 0xFFFFFFFFu);
}

TEST(NRasterWorkerThreads, RunsEveryIndexOnceOnAnyNumberOfThreads)
{
    platform::NRasterWorkers workers(1);
    for (int threads : {1, 2, 4, 7})
    {
        workers.Resize(threads);
        EXPECT_EQ(workers.Threads(), threads);
        for (int count : {0, 1, 3, 100})
        {
            std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
            for (int repeat = 0; repeat < 20; ++repeat)
                workers.Run(count, [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1); });
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(hits[static_cast<size_t>(i)].load(), 20) << threads << " " << i;
        }
    }
}

// Quads without a texture (window backgrounds, bars, shadows) take the plain stage routine
// reading opaque white for the texture: every plain stage and every blend the renderer and
// the effects use draw the bits of the generic path, with and without fog, on both target
// formats.
TEST(NRasterPipelineThreads, UntexturedStagesDrawTheBitsOfTheGenericPath)
{
    using D = uint32_t;
    struct StageCase
    {
        D colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
    };
    const StageCase stages[] = {
        {platform::D3DTOP_MODULATE, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE, platform::D3DTOP_MODULATE,
         platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE},
        {platform::D3DTOP_SELECTARG2, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE, platform::D3DTOP_SELECTARG2,
         platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE},
        {platform::D3DTOP_SELECTARG1, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE, platform::D3DTOP_SELECTARG1,
         platform::D3DTA_DIFFUSE, platform::D3DTA_TEXTURE},
        {platform::D3DTOP_ADD, platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE, platform::D3DTOP_SELECTARG2,
         platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE},
        {platform::D3DTOP_MODULATE, platform::D3DTA_TFACTOR, platform::D3DTA_DIFFUSE, platform::D3DTOP_DISABLE,
         platform::D3DTA_TEXTURE, platform::D3DTA_DIFFUSE},
        {platform::D3DTOP_MODULATE2X, platform::D3DTA_DIFFUSE, platform::D3DTA_TFACTOR, platform::D3DTOP_SUBTRACT,
         platform::D3DTA_TFACTOR, platform::D3DTA_DIFFUSE},
    };
    const std::pair<D, D> blends[] = {
        {platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_INVSRCALPHA}, {platform::D3DBLEND_ONE, platform::D3DBLEND_ONE},
        {platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE},         {platform::D3DBLEND_DESTCOLOR, platform::D3DBLEND_ZERO},
        {platform::D3DBLEND_ONE, platform::D3DBLEND_SRCALPHA},         {platform::D3DBLEND_ZERO, platform::D3DBLEND_SRCCOLOR},
        {platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_DESTALPHA},   {platform::D3DBLEND_INVDESTCOLOR, platform::D3DBLEND_ONE},
    };
    std::mt19937 random(77);
    for (platform::NPixelFormat format : {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::R5G6B5})
        for (const StageCase& s : stages)
            for (const std::pair<D, D>& blend : blends)
                for (int fog = 0; fog < 2; ++fog)
                {
                    TwinDevices twins(format);
                    FillRandomTarget(twins, random);
                    twins.Both(
                        [&](platform::NRasterDevice& d)
                        {
                            d.SetTexture(0, nullptr);
                            d.SetTextureStageState(0, platform::D3DTSS_COLOROP, s.colorOp);
                            d.SetTextureStageState(0, platform::D3DTSS_COLORARG1, s.colorArg1);
                            d.SetTextureStageState(0, platform::D3DTSS_COLORARG2, s.colorArg2);
                            d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, s.alphaOp);
                            d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG1, s.alphaArg1);
                            d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, s.alphaArg2);
                            d.SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
                            d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
                            d.SetRenderState(platform::D3DRS_SRCBLEND, blend.first);
                            d.SetRenderState(platform::D3DRS_DESTBLEND, blend.second);
                            d.SetRenderState(platform::D3DRS_FOGENABLE, static_cast<D>(fog));
                            d.SetRenderState(platform::D3DRS_FOGCOLOR, 0xFF405060);
                            d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                            d.SetRenderState(platform::D3DRS_ZENABLE, 0);
                        });
                    PipelineLmTL v[4];
                    for (PipelineLmTL& p : v)
                        p = PipelineLmTL{Uniform(random, -6, 54), Uniform(random, -6, 46), Uniform(random, 0, 1),
                                         Uniform(random, 0.1f, 2), static_cast<D>(random()),
                                         static_cast<D>(random()), 0, 0, 0, 0};
                    twins.Both([&](platform::NRasterDevice& d)
                               { d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0); });
                    ASSERT_GT(twins.dev[0].PixelsWritten(), 0u);
                    ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                        << static_cast<int>(format) << " op " << s.colorOp << " blend " << blend.first << "," << blend.second
                        << " fog " << fog;
                }
}

// Taps that wrap around a texture of power-of-two sides (by mask on both axes, or by
// mask on one and clamped on the other), taps clamped at the edges of textures of any
// sides, taps that wrap or mirror around a texture of other sides, taps that stay inside
// and taps far away, sampled eight or four at a time: each way draws as the generic path draws them.
TEST(NRasterPipelineThreads, WrappedClampedAndInsideTapsDrawTheBitsOfTheGenericPathEightOrFourAtATime)
{
    std::mt19937 random(79);
    platform::NRasterSurface square, odd;
    ASSERT_TRUE(square.Create(16, 8, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(odd.Create(6, 5, platform::NPixelFormat::A8R8G8B8));
    FillRandom(square, random);
    FillRandom(odd, random);
    struct Case
    {
        uint32_t addressU, addressV;
        float lo, hi; // the quad's texture coordinates run from lo to hi on both axes
        platform::NRasterSurface* texture;
    };
    const Case cases[] = {
        {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_WRAP, -1.3f, 2.6f, &square},
        {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP, -0.7f, 1.9f, &square},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_WRAP, -0.7f, 1.9f, &square},
        {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_WRAP, 0.2f, 0.8f, &square},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_CLAMP, 0.1f, 0.9f, &square},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_CLAMP, -0.7f, 1.9f, &square},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_CLAMP, -0.4f, 1.3f, &odd},
        {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP, -0.7f, 1.9f, &odd},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_MIRROR, -0.7f, 1.9f, &odd},
        {platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_BORDER, -0.7f, 1.9f, &square},
        // Far coordinates, whose texel indices do not fit in 32 bits, in the runs' first
        // and last pixels.
        {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_WRAP, -2.0e6f, 2.0e6f, &square}};
    for (const bool eightWide : {true, false})
    {
        const bool was = TestAccess<platform::NRasterPipeline>::AllowEightWide(eightWide);
        for (const Case& c : cases)
        {
            TwinDevices twins(platform::NPixelFormat::X8R8G8B8);
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    LinearTexturedState(d, c.texture, c.addressU, c.addressV);
                    // Odd sizes, so that runs end in groups of eight, of four and less.
                    PipelineLmTL v[4] = {{0.5f, 0.5f, 0.5f, 1, 0xFFFFFFFF, 0, c.lo, c.lo, 0, 0},
                                         {47.3f, 0.5f, 0.5f, 1, 0xFFFFFFFF, 0, c.hi, c.lo, 0, 0},
                                         {0.5f, 38.7f, 0.5f, 1, 0xFFFFFFFF, 0, c.lo, c.hi, 0, 0},
                                         {47.3f, 38.7f, 0.5f, 1, 0xFFFFFFFF, 0, c.hi, c.hi, 0, 0}};
                    d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                });
            EXPECT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                << (eightWide ? "eight" : "four") << " at a time, address " << c.addressU << " " << c.addressV
                << ", coordinates " << c.lo << " to " << c.hi << ", " << c.texture->Width() << " wide";
            EXPECT_GT(twins.dev[0].PixelsWritten(), 1500u);
        }
        TestAccess<platform::NRasterPipeline>::AllowEightWide(was);
    }
}

// Triangles over a target of many tiles: large ones reaching far past the screen, long
// slivers of every slope, small ones astride tile corners. Each tile walks only the rows
// a triangle covers there, its rows' ends stepped from one to the next, and every pixel
// and depth comes out as the generic path draws it.
TEST(NRasterPipelineThreads, TrianglesAcrossManyTilesDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(9157);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    FillRandom(texture, random);
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8, 301, 219);
    twins.Both(
        [&](platform::NRasterDevice& d)
        {
            LinearTexturedState(d, &texture, platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_WRAP);
            d.SetRenderState(platform::D3DRS_ZENABLE, 1);
            d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
            d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
            d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
            d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
        });
    for (int round = 0; round < 240; ++round)
    {
        const int kind = round % 3;
        PipelineLmTL v[3];
        const float cx = Uniform(random, 0, 301), cy = Uniform(random, 0, 219);
        for (PipelineLmTL& p : v)
        {
            if (kind == 0) // large, far past the edges
                p.x = Uniform(random, -3000, 3300), p.y = Uniform(random, -3000, 3200);
            else if (kind == 1) // small, around a tile corner
                p.x = 64.0f * static_cast<float>(random() % 5) + Uniform(random, -9, 9),
                p.y = 64.0f * static_cast<float>(random() % 4) + Uniform(random, -9, 9);
            else
                p.x = cx, p.y = cy;
            p.z = Uniform(random, 0.0f, 1.0f);
            p.rhw = Uniform(random, 0.2f, 2.0f);
            p.diffuse = static_cast<uint32_t>(random());
            p.specular = 0;
            p.u0 = Uniform(random, -2, 3);
            p.v0 = Uniform(random, -2, 3);
            p.u1 = p.v1 = 0;
        }
        if (kind == 2)
        {
            // A sliver: two corners far apart along some slope, the third beside one of them.
            const float angle = Uniform(random, 0, 6.2832f), length = Uniform(random, 100, 900);
            v[1].x = cx + length * std::cos(angle), v[1].y = cy + length * std::sin(angle);
            v[2].x = v[1].x + Uniform(random, -3, 3), v[2].y = v[1].y + Uniform(random, -3, 3);
        }
        twins.Both([&](platform::NRasterDevice& d)
                   { d.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfLmTLVertex, v, 3, nullptr, 0); });
        if (round % 40 == 39)
        {
            ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1])) << "round " << round;
            ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "round " << round;
        }
    }
    EXPECT_EQ(twins.dev[0].PixelsWritten(), twins.dev[1].PixelsWritten());
    EXPECT_GT(twins.dev[0].PixelsWritten(), 200000u);
}

// Quads drawn behind and in front of columns of depth of every width, so that the runs'
// groups of eight have all, some or none of their pixels in front: the groups with none
// are not sampled, and every pixel and depth comes out as the generic path draws it,
// with taps inside the texture, wrapped and clamped, blended and not.
TEST(NRasterPipelineThreads, PixelsBehindTheDepthDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(6151);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    FillRandom(texture, random);
    struct Case
    {
        uint32_t address;
        float lo, hi; // the quads' texture coordinates on both axes
        bool blend;
    };
    const Case cases[] = {{platform::D3DTADDRESS_CLAMP, 0.1f, 0.9f, false},
                          {platform::D3DTADDRESS_CLAMP, 0.1f, 0.9f, true},
                          {platform::D3DTADDRESS_WRAP, -1.3f, 2.2f, true},
                          {platform::D3DTADDRESS_CLAMP, -0.6f, 1.7f, false}};
    for (const Case& c : cases)
    {
        TwinDevices twins(platform::NPixelFormat::X8R8G8B8, 150, 70);
        twins.Both(
            [&](platform::NRasterDevice& d)
            {
                LinearTexturedState(d, &texture, c.address, c.address);
                d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
                d.SetRenderState(platform::D3DRS_ZFUNC, platform::D3DCMP_LESSEQUAL);
                d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, c.blend ? 1 : 0);
                d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
                d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
            });
        // Columns 1 to 13 pixels wide, near (the quads fail there) or far.
        for (int x = 0; x < 150;)
        {
            const int width = 1 + static_cast<int>(random() % 13);
            const platform::NRect column{x, 0, std::min(150, x + width), 70};
            const float z = random() % 2 ? 0.1f : 0.9f;
            twins.Both([&](platform::NRasterDevice& d)
                       { d.Clear(&column, platform::D3DCLEAR_ZBUFFER, 0, z); });
            x = column.right;
        }
        // Quads at depths between, over rows of a few widths that start anywhere.
        for (int round = 0; round < 12; ++round)
        {
            const float x0 = Uniform(random, -4, 60), x1 = x0 + Uniform(random, 5, 100);
            const float y0 = Uniform(random, -2, 50), y1 = y0 + Uniform(random, 4, 30);
            const float z = Uniform(random, 0.3f, 0.7f);
            const uint32_t diffuse = static_cast<uint32_t>(random()) | 0x40000000u;
            PipelineLmTL v[4] = {{x0, y0, z, 1, diffuse, 0, c.lo, c.lo, 0, 0},
                                 {x1, y0, z, 1, diffuse, 0, c.hi, c.lo, 0, 0},
                                 {x0, y1, z, 1, diffuse, 0, c.lo, c.hi, 0, 0},
                                 {x1, y1, z, 1, diffuse, 0, c.hi, c.hi, 0, 0}};
            twins.Both([&](platform::NRasterDevice& d)
                       { d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0); });
        }
        EXPECT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
            << "address " << c.address << ", coordinates " << c.lo << " to " << c.hi << (c.blend ? ", blended" : "");
        EXPECT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "address " << c.address;
        EXPECT_EQ(twins.dev[0].PixelsWritten(), twins.dev[1].PixelsWritten());
        EXPECT_GT(twins.dev[0].PixelsWritten(), 1500u);
    }
}

namespace
{

// A texture whose texels show only inside a rectangle: around it they are clear in the
// ways the case asks (the channels each clear texel keeps: alpha 0 with some colour, black
// with some alpha, or 0), picked texel by texel, each level of its chain made from the one
// above as the renderer makes them.
void FillWithClearBorder(platform::NRasterSurface& t, std::mt19937& random, const platform::NRect& shows,
                         const std::vector<uint32_t>& clears)
{
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
        {
            const bool inside = x >= shows.left && x < shows.right && y >= shows.top && y < shows.bottom;
            const uint32_t texel = static_cast<uint32_t>(random()) | 0x01010101u;
            t.SetArgb(x, y, inside ? texel : texel & clears[random() % clears.size()]);
        }
    if (t.LevelCount() > 1)
        t.GenerateMips();
}

} // namespace

// Quads over textures with clear borders, drawn with the blends and alpha tests that leave
// the target as it is where every texel a tap reads is clear: the pixels away from the
// visible texels are not shaded, and every pixel (the fourth byte of an X8R8G8B8 target
// included) and depth come out as the generic path draws them.
TEST(NRasterPipelineThreads, QuadsOverClearTexelsDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(4242);
    uint64_t specialisedPixels = 0, genericPixels = 0;
    for (platform::NPixelFormat format : {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::A8R8G8B8})
    {
        TwinDevices twins(format);
        for (int round = 0; round < 300; ++round)
        {
            // Now and then the target is filled afresh, so that its fourth bytes are not
            // all 255 from the draws before, and the depth cleared at random.
            if (round % 20 == 0)
            {
                FillRandomTarget(twins, random);
                const float z = Uniform(random, 0.3f, 1.0f);
                twins.Both([&](platform::NRasterDevice& d) { d.Clear(nullptr, platform::D3DCLEAR_ZBUFFER, 0, z); });
            }
            platform::NRasterSurface texture;
            const int w = 4 << (random() % 4), h = 4 << (random() % 4);
            ASSERT_TRUE(texture.Create(w, h, platform::NPixelFormat::A8R8G8B8, random() % 2 == 0 ? 0 : 1));
            const int left = static_cast<int>(random() % static_cast<uint32_t>(w));
            const int top = static_cast<int>(random() % static_cast<uint32_t>(h));
            // Now and then nothing of the texture shows at all.
            const platform::NRect shows = random() % 10 == 0
                                              ? platform::NRect{}
                                              : platform::NRect{left, top,
                                                                left + 1 + static_cast<int>(random() % static_cast<uint32_t>(w - left)),
                                                                top + 1 + static_cast<int>(random() % static_cast<uint32_t>(h - top))};
            const std::vector<std::vector<uint32_t>> clearKinds = {
                {0x00FFFFFFu}, {0xFF000000u}, {0u}, {0x00FFFFFFu, 0xFF000000u}};
            const std::vector<uint32_t>& clear = clearKinds[random() % clearKinds.size()];
            FillWithClearBorder(texture, random, shows, clear);
            // SRCALPHA with INVSRCALPHA or ONE, ONE with ONE, or no blend with an alpha test
            // that drops alpha 0 (or one that keeps it, which must shade every pixel).
            const int blend = static_cast<int>(random() % 4);
            const uint32_t src = blend == 2 ? platform::D3DBLEND_ONE : platform::D3DBLEND_SRCALPHA;
            const uint32_t dest = blend == 0 ? platform::D3DBLEND_INVSRCALPHA : platform::D3DBLEND_ONE;
            const uint32_t address[2] = {
                Pick(random, {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_BORDER,
                              platform::D3DTADDRESS_MIRROR}),
                Pick(random, {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP, platform::D3DTADDRESS_BORDER})};
            const uint32_t border = Pick(random, {0u, 0xFF000000u, 0x00FFFFFFu, 0xFF20E040u});
            const uint32_t filter = Pick(random, {platform::D3DTEXF_LINEAR, platform::D3DTEXF_LINEAR, platform::D3DTEXF_POINT});
            const uint32_t mip = Pick(random, {platform::D3DTEXF_NONE, platform::D3DTEXF_POINT, platform::D3DTEXF_LINEAR});
            const bool select = random() % 4 == 0;
            const uint32_t zEnable = Bit(random), zWrite = Bit(random), fog = random() % 4 == 0 ? 1u : 0u;
            const uint32_t alphaTest = blend == 3 || random() % 4 == 0 ? 1u : 0u;
            const uint32_t alphaFunc = Pick(random, {platform::D3DCMP_GREATER, platform::D3DCMP_GREATER,
                                                     platform::D3DCMP_GREATEREQUAL});
            const uint32_t colorKey = Bit(random);
            if (colorKey)
                texture.SetColorKey(true, texture.GetRaw(0, 0));
            // A quad, a little turned, over or past the texture's edges, flat or seen
            // in perspective.
            const float u0 = Uniform(random, -1.5f, 0.5f), u1 = Uniform(random, 0.5f, 2.5f);
            const float v0 = Uniform(random, -1.5f, 0.5f), v1 = Uniform(random, 0.5f, 2.5f);
            const bool perspective = random() % 2 == 0;
            PipelineLmTL v[4];
            const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            const float x0 = Uniform(random, -8, 20), y0 = Uniform(random, -8, 16);
            const float sx = Uniform(random, 10, 40), sy = Uniform(random, 10, 36), skew = Uniform(random, -6, 6);
            const uint32_t diffuse = random() % 2 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(random());
            for (int i = 0; i < 4; ++i)
            {
                const float cx = corners[i][0], cy = corners[i][1];
                v[i] = PipelineLmTL{x0 + cx * sx + cy * skew,
                                    y0 + cy * sy - cx * skew,
                                    Uniform(random, 0.1f, 0.9f),
                                    perspective ? Uniform(random, 0.2f, 2.0f) : 1.0f,
                                    diffuse,
                                    0xFF000000u,
                                    cx == 0 ? u0 : u1,
                                    cy == 0 ? v0 : v1,
                                    0,
                                    0};
            }
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                    d.SetRenderState(platform::D3DRS_ZENABLE, zEnable);
                    d.SetRenderState(platform::D3DRS_ZWRITEENABLE, zWrite);
                    d.SetRenderState(platform::D3DRS_ZFUNC, platform::D3DCMP_LESSEQUAL);
                    d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, blend == 3 ? 0u : 1u);
                    d.SetRenderState(platform::D3DRS_SRCBLEND, src);
                    d.SetRenderState(platform::D3DRS_DESTBLEND, dest);
                    d.SetRenderState(platform::D3DRS_BLENDOP, platform::D3DBLENDOP_ADD);
                    d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, alphaTest);
                    d.SetRenderState(platform::D3DRS_ALPHAFUNC, alphaFunc);
                    d.SetRenderState(platform::D3DRS_ALPHAREF, 0);
                    d.SetRenderState(platform::D3DRS_FOGENABLE, fog);
                    d.SetRenderState(platform::D3DRS_FOGCOLOR, 0xFF4080C0u);
                    d.SetRenderState(platform::D3DRS_COLORKEYENABLE, colorKey);
                    const uint32_t op = select ? platform::D3DTOP_SELECTARG1 : platform::D3DTOP_MODULATE;
                    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, op);
                    d.SetTextureStageState(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
                    d.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, op);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
                    d.SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
                    d.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, address[0]);
                    d.SetSamplerState(0, platform::D3DSAMP_ADDRESSV, address[1]);
                    d.SetSamplerState(0, platform::D3DSAMP_BORDERCOLOR, border);
                    d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, filter);
                    d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, filter);
                    d.SetSamplerState(0, platform::D3DSAMP_MIPFILTER, mip);
                    d.SetTexture(0, &texture);
                    d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                    d.SetTexture(0, nullptr);
                });
            ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                << "round " << round << ", format " << static_cast<int>(format) << ", blend " << blend
                << ", address " << address[0] << " " << address[1] << ", border " << border << ", filter " << filter
                << ", mip " << mip << ", select " << select << ", z " << zEnable << zWrite << ", fog " << fog
                << ", alpha test " << alphaTest << " " << alphaFunc << ", key " << colorKey << ", clear kinds " << clear.size()
                << ", shows " << shows.left << "," << shows.top << "-" << shows.right << "," << shows.bottom
                << " of " << w << "x" << h << ", u " << u0 << ".." << u1 << ", v " << v0 << ".." << v1
                << ", perspective " << perspective;
            ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "round " << round;
        }
        specialisedPixels += twins.dev[0].PixelsWritten();
        genericPixels += twins.dev[1].PixelsWritten();
    }
    // The pixels away from the visible texels were left out.
    EXPECT_LT(specialisedPixels * 10, genericPixels * 9);
}

// A glow over the whole target whose texture shows only in its middle quarter: only the
// pixels around that quarter are shaded, and they come out as the generic path draws them.
TEST(NRasterPipelineThreads, AGlowIsShadedOnlyWhereItsTextureShows)
{
    std::mt19937 random(17);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(32, 32, platform::NPixelFormat::A8R8G8B8));
    FillWithClearBorder(texture, random, platform::NRect{8, 8, 24, 24}, {0x00FFFFFFu});
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8, 64, 64);
    twins.Both(
        [&](platform::NRasterDevice& d)
        {
            LinearTexturedState(d, &texture, platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_WRAP);
            d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 0);
            d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
            d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
            d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
            PipelineLmTL v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0, 0, 0},
                                 {64, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0, 0, 0},
                                 {0, 64, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1, 0, 0},
                                 {64, 64, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1, 0, 0}};
            d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
        });
    EXPECT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]));
    EXPECT_EQ(twins.dev[1].PixelsWritten(), 64u * 64u);
    // The middle 32 x 32 pixels and a few texels' worth around them.
    EXPECT_LE(twins.dev[0].PixelsWritten(), 44u * 44u);
    EXPECT_GE(twins.dev[0].PixelsWritten(), 32u * 32u);
}

// The same state drawn frame after frame while its texture's pixels, colour key and size
// change and its target is made anew at another size: each frame shows what the
// surfaces hold then, as the generic path draws it.
TEST(NRasterPipelineThreads, AStateDrawnAgainShowsWhatItsSurfacesHoldNow)
{
    std::mt19937 random(5);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(8, 8, platform::NPixelFormat::R5G6B5));
    FillRandom(texture, random);
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8);
    auto remake = [&](int w, int h) {
        for (int i = 0; i < 2; ++i)
        {
            twins.target[i].Create(w, h, platform::NPixelFormat::X8R8G8B8);
            twins.depth[i].Create(w, h, platform::NPixelFormat::D32F);
            twins.dev[i].SetRenderTarget(&twins.target[i]);
            twins.dev[i].SetDepthBuffer(&twins.depth[i]);
        }
    };
    const std::function<void(platform::NRasterSurface&)> changes[] = {
        [](platform::NRasterSurface&) {},
        [&](platform::NRasterSurface& t) { t.SetRaw(3, 4, 0x1234); },
        [&](platform::NRasterSurface& t) { t.SetColorKey(true, t.GetRaw(1, 1)); },
        [&](platform::NRasterSurface& t) { t.SetColorKey(false, 0); },
        [&](platform::NRasterSurface& t) {
            ASSERT_TRUE(t.Create(16, 4, platform::NPixelFormat::A8R8G8B8));
            FillRandom(t, random);
        },
        [&](platform::NRasterSurface&) { remake(40, 30); },
        // Made anew at the size it has: its pixels lie elsewhere.
        [&](platform::NRasterSurface&) { remake(40, 30); },
        [&](platform::NRasterSurface& t) { t.Fill(nullptr, 0x80FF8040u); },
    };
    int frame = 0;
    for (const auto& change : changes)
    {
        change(texture);
        twins.Both(
            [&](platform::NRasterDevice& d)
            {
                LinearTexturedState(d, &texture, platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP);
                d.SetRenderState(platform::D3DRS_COLORKEYENABLE, 1);
                d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
                d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
                d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
                PipelineLmTL v[4] = {{1.5f, 2.5f, 0.5f, 1, 0xFFFFFFFF, 0, -0.2f, -0.1f, 0, 0},
                                     {35.3f, 2.5f, 0.5f, 1, 0xFFC0FFFF, 0, 1.3f, -0.1f, 0, 0},
                                     {1.5f, 27.7f, 0.5f, 1, 0xFFFFFFFF, 0, -0.2f, 1.2f, 0, 0},
                                     {35.3f, 27.7f, 0.5f, 1, 0x80FFFFFF, 0, 1.3f, 1.2f, 0, 0}};
                d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                d.PixelsWritten();
            });
        EXPECT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1])) << "frame " << frame;
        ++frame;
    }
}

// Triangles and quads whose corners lie on the edges between tiles, on whole pixels
// beside them and a little off them, in both windings: the tiles draw every pixel the
// generic path draws, none more and none less, whichever tile a pixel on the shared
// edge falls to.
TEST(NRasterPipelineThreads, TrianglesEndingOnTheEdgesOfTilesDrawTheBitsOfTheGenericPath)
{
    constexpr int kSide = 3 * platform::NRasterDevice::kTileSize;
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8, kSide, kSide);
    twins.Both([](platform::NRasterDevice& d) {
        d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
        d.SetRenderState(platform::D3DRS_ZENABLE, 0);
        d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
        d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_ONE);
        d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
    });
    const float edges[] = {0.0f, 63.0f, 63.5f, 63.99f, 64.0f, 64.01f, 64.5f, 65.0f, 127.0f, 128.0f, 128.25f, 191.0f, 192.0f};
    uint32_t colour = 0x00010101;
    for (const float x0 : edges)
        for (const float x1 : edges)
        {
            if (!(x1 > x0))
                continue;
            twins.Both([](platform::NRasterDevice& d) {
                d.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f);
            });
            for (const float y0 : {0.0f, 63.0f, 64.0f, 63.5f, 100.25f, 127.0f})
            {
                const float y1 = y0 + (x1 - x0) / 2 + 64.0f;
                // Each shape adds a colour of its own: a pixel drawn twice or missed shows.
                colour = colour * 3 % 0x00FFFFFF + 0x00010203;
                PipelineLmTL quad[4] = {};
                const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
                for (int i = 0; i < 4; ++i)
                {
                    quad[i].x = xs[i];
                    quad[i].y = ys[i];
                    quad[i].rhw = 1.0f;
                    quad[i].diffuse = 0xFF000000u | (colour & 0x0F0F0F);
                }
                PipelineLmTL triangle[3] = {quad[0], quad[3], quad[1]};
                triangle[1].x = x1;
                triangle[1].y = y1;
                PipelineLmTL reversed[3] = {quad[3], quad[0], quad[2]};
                twins.Both([&](platform::NRasterDevice& d) {
                    d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, quad, 4, nullptr, 0);
                    d.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfLmTLVertex, triangle, 3, nullptr, 0);
                    d.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfLmTLVertex, reversed, 3, nullptr, 0);
                });
            }
            ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1])) << x0 << " to " << x1;
        }
    EXPECT_EQ(twins.dev[0].PixelsWritten(), twins.dev[1].PixelsWritten());
}

// A texture drawn anew every frame beside textures that stay as they are: every frame
// shows its new picture, and its state keeps one prepared pipeline, not one for each of
// its pictures, so the pipelines of the textures that stay are kept.
TEST(NRasterPipelineThreads, ATextureChangingEveryFrameKeepsOnePreparedStateAndShowsEachPicture)
{
    constexpr int kSide = 64, kStill = 6;
    platform::NRasterSurface target, depth, changing;
    target.Create(kSide, kSide, platform::NPixelFormat::X8R8G8B8);
    depth.Create(kSide, kSide, platform::NPixelFormat::D32F);
    changing.Create(4, 4, platform::NPixelFormat::A8R8G8B8);
    std::vector<platform::NRasterSurface> still(kStill);
    for (int i = 0; i < kStill; ++i)
    {
        still[static_cast<size_t>(i)].Create(4, 4, platform::NPixelFormat::A8R8G8B8);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                still[static_cast<size_t>(i)].SetArgb(x, y, 0xFF102030u + static_cast<uint32_t>(i) * 0x00201000u);
    }
    platform::NRasterDevice dev;
    dev.SetRenderTarget(&target);
    dev.SetDepthBuffer(&depth);
    const auto quad = [&dev](const platform::NRasterSurface* texture, float x) {
        PipelineLmTL v[4] = {};
        const float xs[4] = {x, x + 8, x, x + 8}, ys[4] = {0, 0, 8, 8};
        for (int i = 0; i < 4; ++i)
        {
            v[i].x = xs[i];
            v[i].y = ys[i];
            v[i].rhw = 1.0f;
            v[i].diffuse = 0xFFFFFFFF;
            v[i].u0 = i % 2 ? 1.0f : 0.0f;
            v[i].v0 = i / 2 ? 1.0f : 0.0f;
        }
        dev.SetTexture(0, texture);
        dev.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
    };
    dev.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    dev.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_SELECTARG1);
    for (uint32_t frame = 0; frame < 300; ++frame)
    {
        SCOPED_TRACE(frame);
        const uint32_t colour = 0xFF000000u | (frame * 0x00030507u & 0x00FFFFFFu);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                changing.SetArgb(x, y, colour);
        dev.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f);
        for (int i = 0; i < kStill; ++i)
            quad(&still[static_cast<size_t>(i)], 8.0f * static_cast<float>(i));
        quad(&changing, 56.0f);
        dev.Flush();
        ASSERT_EQ(target.GetArgb(60, 4) & 0xFFFFFF, colour & 0xFFFFFF);
        ASSERT_LE(TestAccess<platform::NRasterDevice>::PreparedStates(dev), static_cast<size_t>(kStill + 1));
    }
}

// Quads whose every vertex has a diffuse alpha of 0 (or all but one), drawn through one or
// two stages whose alpha comes from the vertices, the texture factor, the texture or the
// specular colour, plain or complemented, under alpha tests that drop alpha 0 or keep it,
// blended or not, writing depth or not: the target and the depth buffer come out as the
// generic path draws every quad, many of which leave the target as it is.
TEST(NRasterPipelineThreads, QuadsOfAlphaZeroDrawTheBitsOfTheGenericPath)
{
    using D = uint32_t;
    std::mt19937 random(2024);
    platform::NRasterSurface texture;
    ASSERT_TRUE(texture.Create(8, 8, platform::NPixelFormat::A8R8G8B8));
    FillWithClearBorder(texture, random, platform::NRect{2, 2, 6, 6}, {0x00FFFFFFu});
    int unchanged = 0;
    for (platform::NPixelFormat format : {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::A8R8G8B8})
    {
        TwinDevices twins(format);
        for (int round = 0; round < 600; ++round)
        {
            if (round % 25 == 0)
            {
                FillRandomTarget(twins, random);
                const float z = Uniform(random, 0.3f, 1.0f);
                twins.Both([&](platform::NRasterDevice& d) { d.Clear(nullptr, platform::D3DCLEAR_ZBUFFER, 0, z); });
            }
            const D args[] = {platform::D3DTA_DIFFUSE, platform::D3DTA_CURRENT, platform::D3DTA_TFACTOR,
                              platform::D3DTA_TEXTURE, platform::D3DTA_SPECULAR};
            auto arg = [&]
            {
                D a = args[random() % 5];
                if (random() % 6 == 0)
                    a |= platform::D3DTA_COMPLEMENT;
                if (random() % 6 == 0)
                    a |= platform::D3DTA_ALPHAREPLICATE;
                return a;
            };
            const D ops[] = {platform::D3DTOP_DISABLE,   platform::D3DTOP_SELECTARG1, platform::D3DTOP_SELECTARG2,
                             platform::D3DTOP_MODULATE,  platform::D3DTOP_MODULATE2X, platform::D3DTOP_MODULATE4X,
                             platform::D3DTOP_MODULATEALPHA_ADDCOLOR, platform::D3DTOP_ADD,
                             platform::D3DTOP_BLENDDIFFUSEALPHA};
            // Mostly the effects' stage: texture times diffuse.
            const bool plain = random() % 3 == 0;
            const D alphaOp0 = plain ? platform::D3DTOP_MODULATE : ops[random() % 9];
            const D alphaArg0[2] = {plain ? platform::D3DTA_TEXTURE : arg(), plain ? platform::D3DTA_DIFFUSE : arg()};
            const bool second = random() % 3 == 0;
            const D alphaOp1 = ops[random() % 9];
            const D alphaArg1[2] = {arg(), arg()};
            const D alphaTest = random() % 5 == 0 ? 0u : 1u;
            const D alphaFunc = Pick(random, {platform::D3DCMP_GREATEREQUAL, platform::D3DCMP_GREATER,
                                              platform::D3DCMP_NOTEQUAL, platform::D3DCMP_LESSEQUAL,
                                              platform::D3DCMP_EQUAL, platform::D3DCMP_ALWAYS});
            const D alphaRef = Pick(random, {1u, 1u, 0u, 0x80u, 0x100u});
            const D blend = random() % 3;
            const D zWrite = Bit(random);
            // The diffuse colours: every alpha 0, or one vertex's alpha (or only its colour
            // bytes) not 0.
            const int odd = random() % 2 == 0 ? -1 : static_cast<int>(random() % 4);
            const D colours = Pick(random, {0x00FFFFFFu, 0x00FFFF00u, 0u});
            PipelineLmTL v[4];
            const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            const float x0 = Uniform(random, -8, 30), y0 = Uniform(random, -8, 26);
            const float sx = Uniform(random, 6, 30), sy = Uniform(random, 6, 30);
            for (int i = 0; i < 4; ++i)
            {
                D diffuse = static_cast<D>(random()) & colours;
                if (i == odd)
                    diffuse |= random() % 2 == 0 ? Pick(random, {0x01000000u, 0x40000000u, 0xFF000000u}) : 0x000000FFu;
                v[i] = PipelineLmTL{x0 + corners[i][0] * sx, y0 + corners[i][1] * sy, Uniform(random, 0.1f, 0.9f),
                                    Uniform(random, 0.5f, 1.5f), diffuse, static_cast<D>(random()),
                                    corners[i][0], corners[i][1], 0, 0};
            }
            const auto before = PipelineBytes(twins.target[1]);
            const auto depthBefore = PipelineBytes(twins.depth[1]);
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                    d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                    d.SetRenderState(platform::D3DRS_ZWRITEENABLE, zWrite);
                    d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, alphaTest);
                    d.SetRenderState(platform::D3DRS_ALPHAFUNC, alphaFunc);
                    d.SetRenderState(platform::D3DRS_ALPHAREF, alphaRef);
                    d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, blend == 0 ? 0u : 1u);
                    d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
                    d.SetRenderState(platform::D3DRS_DESTBLEND,
                                     blend == 1 ? platform::D3DBLEND_INVSRCALPHA : platform::D3DBLEND_ONE);
                    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
                    d.SetTextureStageState(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
                    d.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, alphaOp0);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG1, alphaArg0[0]);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, alphaArg0[1]);
                    d.SetTextureStageState(1, platform::D3DTSS_COLOROP,
                                           second ? platform::D3DTOP_MODULATE : platform::D3DTOP_DISABLE);
                    d.SetTextureStageState(1, platform::D3DTSS_COLORARG1, platform::D3DTA_CURRENT);
                    d.SetTextureStageState(1, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
                    d.SetTextureStageState(1, platform::D3DTSS_ALPHAOP, alphaOp1);
                    d.SetTextureStageState(1, platform::D3DTSS_ALPHAARG1, alphaArg1[0]);
                    d.SetTextureStageState(1, platform::D3DTSS_ALPHAARG2, alphaArg1[1]);
                    d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
                    d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
                    d.SetTexture(0, &texture);
                    d.SetTexture(1, nullptr);
                    d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0);
                    d.SetTexture(0, nullptr);
                });
            const auto after = PipelineBytes(twins.target[1]);
            ASSERT_EQ(PipelineBytes(twins.target[0]), after)
                << "round " << round << ", format " << static_cast<int>(format) << ", ops " << alphaOp0 << " "
                << alphaArg0[0] << " " << alphaArg0[1] << (second ? " then " : " alone ") << alphaOp1 << " "
                << alphaArg1[0] << " " << alphaArg1[1] << ", alpha test " << alphaTest << " "
                << alphaFunc << " " << alphaRef << ", blend " << blend << ", z write " << zWrite << ", odd vertex " << odd;
            ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "round " << round;
            if (after == before && PipelineBytes(twins.depth[1]) == depthBefore && alphaTest && odd < 0)
                ++unchanged;
        }
    }
    // Quads that changed nothing were drawn in many of the rounds.
    EXPECT_GT(unchanged, 100);
}

// Frames of quads, strips, points and lines in a few states, drawn in runs of one state
// and back and forth between states drawn before, some just inside and some just past the
// edges of the target or of a smaller viewport: every frame's target and depth buffer
// come out as the generic path draws them.
TEST(NRasterPipelineThreads, DrawsInRowsOfOneStateAndPastTheEdgesDrawTheBitsOfTheGenericPath)
{
    using D = uint32_t;
    std::mt19937 random(515);
    platform::NRasterSurface textures[3];
    for (platform::NRasterSurface& t : textures)
    {
        ASSERT_TRUE(t.Create(8, 8, platform::NPixelFormat::A8R8G8B8));
        FillRandom(t, random);
    }
    struct StateCase
    {
        int texture;
        D src, dest, zWrite, alphaRef;
    };
    const StateCase states[] = {
        {0, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_INVSRCALPHA, 0, 1},
        {1, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE, 0, 1},
        {2, platform::D3DBLEND_ONE, platform::D3DBLEND_ZERO, 1, 0x40},
        {0, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE, 1, 0},
        {-1, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_INVSRCALPHA, 1, 0},
    };
    constexpr int kW = 70, kH = 50;
    TwinDevices twins(platform::NPixelFormat::X8R8G8B8, kW, kH);
    for (int frame = 0; frame < 40; ++frame)
    {
        FillRandomTarget(twins, random);
        const platform::NRect viewport = frame % 3 == 0 ? platform::NRect{0, 0, kW, kH}
                                                        : platform::NRect{static_cast<int>(random() % 20),
                                                                          static_cast<int>(random() % 15),
                                                                          kW - static_cast<int>(random() % 20),
                                                                          kH - static_cast<int>(random() % 15)};
        twins.Both(
            [&](platform::NRasterDevice& d)
            {
                d.SetViewport(platform::NRect{0, 0, kW, kH});
                d.Clear(nullptr, platform::D3DCLEAR_ZBUFFER, 0, 1.0f);
                d.SetViewport(viewport);
            });
        int state = 0;
        for (int draw = 0; draw < 60; ++draw)
        {
            // Runs of one state, then another (often one drawn before).
            if (random() % 4 == 0)
                state = static_cast<int>(random() % std::size(states));
            const StateCase& s = states[state];
            // Near a side of the viewport, within a few pixels inside or outside it.
            const int side = static_cast<int>(random() % 5);
            const float size = Uniform(random, 1, 14);
            float x = Uniform(random, static_cast<float>(viewport.left), static_cast<float>(viewport.right));
            float y = Uniform(random, static_cast<float>(viewport.top), static_cast<float>(viewport.bottom));
            const float off = Uniform(random, 0, 3.5f);
            if (side == 0)
                x = static_cast<float>(viewport.left) - size - off + 1.5f;
            else if (side == 1)
                x = static_cast<float>(viewport.right) + off - 2.0f;
            else if (side == 2)
                y = static_cast<float>(viewport.top) - size - off + 1.5f;
            else if (side == 3)
                y = static_cast<float>(viewport.bottom) + off - 2.0f;
            const D type = Pick(random, {platform::D3DPT_TRIANGLESTRIP, platform::D3DPT_TRIANGLESTRIP,
                                         platform::D3DPT_TRIANGLELIST, platform::D3DPT_POINTLIST,
                                         platform::D3DPT_LINELIST});
            PipelineLmTL v[4];
            const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (int i = 0; i < 4; ++i)
                v[i] = PipelineLmTL{x + corners[i][0] * size, y + corners[i][1] * size, Uniform(random, 0.1f, 0.9f),
                                    1, static_cast<D>(random()) | 0x80000000u, 0,
                                    corners[i][0], corners[i][1], 0, 0};
            const D count = type == platform::D3DPT_TRIANGLELIST ? 3 : 4;
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                    d.SetRenderState(platform::D3DRS_ZWRITEENABLE, s.zWrite);
                    d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
                    d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
                    d.SetRenderState(platform::D3DRS_ALPHAREF, s.alphaRef);
                    d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
                    d.SetRenderState(platform::D3DRS_SRCBLEND, s.src);
                    d.SetRenderState(platform::D3DRS_DESTBLEND, s.dest);
                    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
                    d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
                    d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
                    d.SetTexture(0, s.texture < 0 ? nullptr : &textures[s.texture]);
                    d.Draw(type, platform::kFvfLmTLVertex, v, count, nullptr, 0);
                });
        }
        ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1])) << "frame " << frame;
        ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "frame " << frame;
    }
}

// Frames of a map: ground that writes depth under an alpha test, effects blended over it,
// clears of the depth or of a part of the target, then window pieces of many kinds (opaque or with a clear texel, keyed, bordered,
// replacing the target, blended by an alpha of 255 or less, alpha- or depth-tested,
// aligned to the tiles or not, as quads or single triangles, in the whole target or a
// smaller viewport) and more effects and points
// over and under them that test the depth: every frame's target and depth buffer come
// out as the generic path draws them.
TEST(NRasterPipelineThreads, ScenesUnderOpaqueWindowPiecesDrawTheBitsOfTheGenericPath)
{
    using D = uint32_t;
    std::mt19937 random(640);
    platform::NRasterSurface ground, glow, opaque, holed, mipped;
    ASSERT_TRUE(ground.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(glow.Create(8, 8, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(opaque.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(holed.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(mipped.Create(16, 16, platform::NPixelFormat::A8R8G8B8, 3));
    FillRandom(ground, random);
    FillRandom(glow, random);
    for (platform::NRasterSurface* t : {&opaque, &holed, &mipped})
        for (int level = 0; level < t->LevelCount(); ++level)
            for (int y = 0; y < t->Height(level); ++y)
                for (int x = 0; x < t->Width(level); ++x)
                    t->SetRaw(x, y, static_cast<D>(random()) | 0xFF000000u, level);
    // One texel not quite opaque; and a smaller level of the mipped one with a clear texel.
    holed.SetRaw(9, 4, holed.GetRaw(9, 4) & 0xFEFFFFFFu);
    mipped.SetRaw(1, 1, 0, 2);
    constexpr int kW = 192, kH = 128;
    for (platform::NPixelFormat format : {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::A8R8G8B8})
    {
        TwinDevices twins(format, kW, kH);
        for (int frame = 0; frame < 80; ++frame)
        {
            // Now and then a window texture keyed on a colour it has.
            const bool keyed = frame % 5 == 4;
            opaque.SetColorKey(keyed, opaque.GetRaw(3, 3));
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0xFF102030u, 1.0f);
                    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
                    d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
                    d.SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
                    d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
                    d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
                });
            auto quad = [&](float x0, float y0, float x1, float y1, float z, D diffuse, D type, float uv0, float uv1)
            {
                PipelineLmTL v[4] = {{x0, y0, z, 1, diffuse, 0, uv0, uv0, 0, 0},
                                     {x1, y0, z, 1, diffuse, 0, uv1, uv0, 0, 0},
                                     {x0, y1, z, 1, diffuse, 0, uv0, uv1, 0, 0},
                                     {x1, y1, z, 1, diffuse, 0, uv1, uv1, 0, 0}};
                const D count = type == platform::D3DPT_TRIANGLELIST ? 3 : 4;
                twins.Both([&](platform::NRasterDevice& d) { d.Draw(type, platform::kFvfLmTLVertex, v, count, nullptr, 0); });
            };
            auto effects = [&](int n)
            {
                twins.Both(
                    [&](platform::NRasterDevice& d)
                    {
                        d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                        d.SetRenderState(platform::D3DRS_ZFUNC, platform::D3DCMP_LESSEQUAL);
                        d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 0);
                        d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
                        d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
                        d.SetRenderState(platform::D3DRS_ALPHAREF, 1);
                        d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
                        d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
                        d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
                        d.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, platform::D3DTADDRESS_WRAP);
                        d.SetSamplerState(0, platform::D3DSAMP_ADDRESSV, platform::D3DTADDRESS_WRAP);
                        d.SetTexture(0, &glow);
                    });
                for (int i = 0; i < n; ++i)
                {
                    const float x = Uniform(random, -10, kW), y = Uniform(random, -10, kH), s = Uniform(random, 5, 90);
                    quad(x, y, x + s, y + s, Uniform(random, 0.2f, 0.8f), static_cast<D>(random()), platform::D3DPT_TRIANGLESTRIP,
                         0, 1);
                }
                // A point and a line that test the depth too.
                PipelineLmTL p[2] = {{Uniform(random, 0, kW), Uniform(random, 0, kH), 0.3f, 1, 0xFFFFFFFFu, 0, 0.5f, 0.5f, 0, 0},
                                     {Uniform(random, 0, kW), Uniform(random, 0, kH), 0.6f, 1, 0xFF80FF80u, 0, 0.5f, 0.5f, 0, 0}};
                twins.Both(
                    [&](platform::NRasterDevice& d)
                    {
                        d.Draw(platform::D3DPT_POINTLIST, platform::kFvfLmTLVertex, p, 1, nullptr, 0);
                        d.Draw(platform::D3DPT_LINELIST, platform::kFvfLmTLVertex, p, 2, nullptr, 0);
                    });
            };
            // The ground: squares of 32 pixels that write depth where their texels pass.
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                    d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
                    d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
                    d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
                    d.SetRenderState(platform::D3DRS_ALPHAREF, 0x60);
                    d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 0);
                    d.SetTexture(0, &ground);
                });
            for (int y = 0; y < kH; y += 32)
                for (int x = 0; x < kW; x += 32)
                    quad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 32), static_cast<float>(y + 32),
                         Uniform(random, 0.3f, 0.9f), 0xFFFFFFFFu, platform::D3DPT_TRIANGLESTRIP, 0, 1);
            effects(6);
            // Now and then the depth cleared for the windows, or a part of the target cleared.
            if (frame % 3 == 1)
                twins.Both([&](platform::NRasterDevice& d) { d.Clear(nullptr, platform::D3DCLEAR_ZBUFFER, 0, 0.5f); });
            if (frame % 4 == 2)
            {
                const platform::NRect part{static_cast<int>(random() % 100), static_cast<int>(random() % 60),
                                           100 + static_cast<int>(random() % 92), 60 + static_cast<int>(random() % 68)};
                twins.Both([&](platform::NRasterDevice& d) { d.Clear(&part, platform::D3DCLEAR_TARGET, 0xFF405060u, 0); });
            }
            // The window pieces, now and then within a viewport a little smaller than the target.
            if (frame % 6 == 5)
                twins.Both([&](platform::NRasterDevice& d) { d.SetViewport(platform::NRect{8, 4, kW - 8, kH - 4}); });
            for (int piece = 0; piece < 8; ++piece)
            {
                platform::NRasterSurface* textures[] = {&opaque, &opaque, &holed, &mipped, nullptr};
                platform::NRasterSurface* texture = textures[random() % 5];
                const int blend = static_cast<int>(random() % 5); // none, over by alpha, both, one-zero, one-one
                const D address = Pick(random, {platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP,
                                                platform::D3DTADDRESS_MIRROR, platform::D3DTADDRESS_BORDER});
                const D border = Pick(random, {0xFF000000u, 0x80FFFFFFu});
                const D alphaTest = Bit(random);
                const D alphaFunc = Pick(random, {platform::D3DCMP_GREATEREQUAL, platform::D3DCMP_EQUAL,
                                                  platform::D3DCMP_ALWAYS});
                const D zEnable = Bit(random);
                const D zFunc = Pick(random, {platform::D3DCMP_ALWAYS, platform::D3DCMP_LESSEQUAL});
                const D diffuse = Pick(random, {0xFFFFFFFFu, 0xFFFFFFFFu, 0x80FFFFFFu, 0xFE8090A0u, 0xFF8090A0u});
                twins.Both(
                    [&](platform::NRasterDevice& d)
                    {
                        d.SetRenderState(platform::D3DRS_ZENABLE, zEnable);
                        d.SetRenderState(platform::D3DRS_ZFUNC, zFunc);
                        d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 0);
                        d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, alphaTest);
                        d.SetRenderState(platform::D3DRS_ALPHAFUNC, alphaFunc);
                        d.SetRenderState(platform::D3DRS_ALPHAREF, 1);
                        d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, blend == 0 ? 0u : 1u);
                        d.SetRenderState(platform::D3DRS_SRCBLEND,
                                         blend == 2   ? platform::D3DBLEND_BOTHSRCALPHA
                                         : blend >= 3 ? platform::D3DBLEND_ONE
                                                      : platform::D3DBLEND_SRCALPHA);
                        d.SetRenderState(platform::D3DRS_DESTBLEND,
                                         blend == 3 ? platform::D3DBLEND_ZERO
                                         : blend == 4 ? platform::D3DBLEND_ONE
                                                      : platform::D3DBLEND_INVSRCALPHA);
                        d.SetRenderState(platform::D3DRS_COLORKEYENABLE, keyed ? 1u : 0u);
                        d.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, address);
                        d.SetSamplerState(0, platform::D3DSAMP_ADDRESSV, address);
                        d.SetSamplerState(0, platform::D3DSAMP_BORDERCOLOR, border);
                        d.SetSamplerState(0, platform::D3DSAMP_MIPFILTER, platform::D3DTEXF_POINT);
                        d.SetTexture(0, texture);
                    });
                // On the tiles or a little off them, a whole tile or more, or less.
                const bool aligned = random() % 2 == 0;
                const float x0 = aligned ? static_cast<float>(64 * (random() % 3)) : Uniform(random, -20, kW - 40);
                const float y0 = aligned ? static_cast<float>(64 * (random() % 2)) : Uniform(random, -20, kH - 40);
                const float size = aligned ? Pick(random, {64u, 128u}) - (random() % 4 == 0 ? 1.0f : 0.0f)
                                           : Uniform(random, 40, 150);
                // Now and then minified to the smaller levels.
                const float uv0 = Uniform(random, -0.5f, 0.2f);
                const float uv1 = random() % 3 == 0 ? Uniform(random, 10.0f, 40.0f) : Uniform(random, 0.8f, 3.0f);
                quad(x0, y0, x0 + size, y0 + size, Uniform(random, 0.0f, 1.0f), diffuse,
                     random() % 4 == 0 ? platform::D3DPT_TRIANGLELIST : platform::D3DPT_TRIANGLESTRIP, uv0, uv1);
            }
            twins.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_COLORKEYENABLE, 0);
                    d.SetViewport(platform::NRect{0, 0, kW, kH});
                });
            effects(4);
            ASSERT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]))
                << "frame " << frame << ", format " << static_cast<int>(format);
            ASSERT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1])) << "frame " << frame;
        }
    }
}

// Frame after frame of one map: the same ground, now and then scrolled by a pixel, or with
// its texture or one square changed, then effects that move every frame or stay a few
// frames as they were (once for over two seconds of frames), now and then a window piece
// over them, a target of another size, or the target written between frames: every
// frame's target and depth buffer come out as the generic path draws them.
TEST(NRasterPipelineThreads, TheSameGroundUnderMovingEffectsDrawsTheBitsOfTheGenericPathFrameAfterFrame)
{
    using D = uint32_t;
    std::mt19937 random(808);
    platform::NRasterSurface ground, glow, window;
    ASSERT_TRUE(ground.Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(glow.Create(8, 8, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(window.Create(8, 8, platform::NPixelFormat::A8R8G8B8));
    FillRandom(ground, random);
    FillRandom(glow, random);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            window.SetRaw(x, y, static_cast<D>(random()) | 0xFF000000u);
    int w = 160, h = 128;
    auto twins = std::make_unique<TwinDevices>(platform::NPixelFormat::X8R8G8B8, w, h);
    float scroll = 0;
    std::vector<float> effects(12);
    for (float& e : effects)
        e = Uniform(random, 0, 1);
    for (int frame = 0; frame < 220; ++frame)
    {
        if (frame == 190)
        {
            w = 130, h = 100;
            twins = std::make_unique<TwinDevices>(platform::NPixelFormat::A8R8G8B8, w, h);
        }
        const bool resting = frame >= 40 && frame < 170;
        const int change = resting ? 11 : static_cast<int>(random() % 12);
        if (change == 0)
            scroll += 1;
        else if (change == 1)
            ground.SetRaw(static_cast<int>(random() % 16), static_cast<int>(random() % 16), static_cast<D>(random()));
        else if (change == 2)
            FillRandomTarget(*twins, random);
        // Most effects move; now and then they all stay as they were.
        if (random() % 4 != 0 && !resting)
            for (float& e : effects)
                e += Uniform(random, 0.001f, 0.02f);
        const int odd = change == 3 ? static_cast<int>(random() % 36) : -1;
        TwinDevices& t = *twins;
        auto quad = [&](float x0, float y0, float x1, float y1, float z, D diffuse)
        {
            PipelineLmTL v[4] = {{x0, y0, z, 1, diffuse, 0, 0, 0, 0, 0},
                                 {x1, y0, z, 1, diffuse, 0, 1, 0, 0, 0},
                                 {x0, y1, z, 1, diffuse, 0, 0, 1, 0, 0},
                                 {x1, y1, z, 1, diffuse, 0, 1, 1, 0, 0}};
            t.Both([&](platform::NRasterDevice& d)
                   { d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfLmTLVertex, v, 4, nullptr, 0); });
        };
        t.Both(
            [&](platform::NRasterDevice& d)
            {
                d.Clear(nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f);
                d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
                d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
                d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
                d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
                d.SetRenderState(platform::D3DRS_ALPHAREF, 0x50);
                d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 0);
                d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
                d.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
                d.SetSamplerState(0, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
                d.SetSamplerState(0, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
                d.SetTexture(0, &ground);
            });
        int square = 0;
        for (int y = -32; y < h; y += 32)
            for (int x = -32; x < w; x += 32, ++square)
                quad(static_cast<float>(x) + scroll, static_cast<float>(y), static_cast<float>(x + 32) + scroll,
                     static_cast<float>(y + 32), 0.5f + 0.01f * static_cast<float>(square % 7),
                     square == odd ? 0xFF808080u : 0xFFFFFFFFu);
        t.Both(
            [&](platform::NRasterDevice& d)
            {
                d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 0);
                d.SetRenderState(platform::D3DRS_ALPHAREF, 1);
                d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 1);
                d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
                d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
                d.SetTexture(0, &glow);
            });
        for (size_t i = 0; i < effects.size(); ++i)
        {
            const float x = std::fmod(effects[i] * 977.0f, static_cast<float>(w)) - 10;
            const float y = std::fmod(effects[i] * 613.0f + static_cast<float>(i) * 37.0f, static_cast<float>(h)) - 10;
            quad(x, y, x + 24, y + 20, 0.4f + 0.02f * static_cast<float>(i), 0xC0FFFFFFu);
        }
        if (frame % 7 == 3)
        {
            // A window piece over a tile, with more effects over it.
            t.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_ZENABLE, 0);
                    d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
                    d.SetTexture(0, &window);
                });
            quad(64, 64, 128, 128, 0, 0xFFFFFFFFu);
            t.Both(
                [&](platform::NRasterDevice& d)
                {
                    d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                    d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_ONE);
                    d.SetTexture(0, &glow);
                });
            quad(70, 70, 100, 100, 0.3f, 0xC0FFFFFFu);
        }
        ASSERT_EQ(PipelineBytes(t.target[0]), PipelineBytes(t.target[1])) << "frame " << frame << ", change " << change;
        ASSERT_EQ(PipelineBytes(t.depth[0]), PipelineBytes(t.depth[1])) << "frame " << frame;
    }
}

// Many short rows, as the effects' small quads and slivers give, among rows longer than
// the pixels shaded at once: the rows of a triangle are shaded together, one after
// another, and every pixel and depth comes out as the generic path draws it, on both
// 32-bit targets, blended or not, alpha tested or not, with one texture, a light map or
// a stage of their sum, fogged or not, with either depth test.
TEST(NRasterPipelineThreads, ShortRowsShadedTogetherDrawTheBitsOfTheGenericPath)
{
    std::mt19937 random(4421);
    platform::NRasterSurface textures[2];
    ASSERT_TRUE(textures[0].Create(16, 16, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(textures[1].Create(8, 8, platform::NPixelFormat::A8R8G8B8));
    for (platform::NRasterSurface& t : textures)
        FillRandom(t, random);
    enum Stages
    {
        kTexture,  // texture times diffuse
        kLightmap, // that plus a light map
        kSum,      // texture plus diffuse
    };
    struct Case
    {
        platform::NPixelFormat target;
        uint32_t srcBlend, destBlend; // 0: no blend
        bool alphaTest;
        Stages stages;
        bool fog;
        uint32_t zFunc;
    };
    const Case cases[] = {
        {platform::NPixelFormat::X8R8G8B8, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE, true,
         kTexture, false, platform::D3DCMP_LESSEQUAL},
        {platform::NPixelFormat::A8R8G8B8, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_INVSRCALPHA, false,
         kTexture, false, platform::D3DCMP_LESSEQUAL},
        {platform::NPixelFormat::X8R8G8B8, 0, 0, false, kLightmap, false, platform::D3DCMP_LESSEQUAL},
        {platform::NPixelFormat::A8R8G8B8, platform::D3DBLEND_ONE, platform::D3DBLEND_ONE, true, kLightmap,
         false, platform::D3DCMP_LESSEQUAL},
        {platform::NPixelFormat::X8R8G8B8, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_ONE, false, kSum,
         false, platform::D3DCMP_LESSEQUAL},
        {platform::NPixelFormat::A8R8G8B8, platform::D3DBLEND_SRCALPHA, platform::D3DBLEND_INVSRCALPHA, true,
         kTexture, true, platform::D3DCMP_LESS},
    };
    const bool was = TestAccess<platform::NRasterPipeline>::AllowEightWide(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "target " << static_cast<int>(c.target) << ", blend " << c.srcBlend << "/"
                     << c.destBlend << (c.alphaTest ? ", alpha tested" : "") << ", stages " << c.stages
                     << (c.fog ? ", fog" : "") << ", depth test " << c.zFunc);
        TwinDevices twins(c.target, 200, 130);
        FillRandomTarget(twins, random);
        twins.Both(
            [&](platform::NRasterDevice& d)
            {
                LinearTexturedState(d, &textures[0], platform::D3DTADDRESS_WRAP, platform::D3DTADDRESS_CLAMP);
                d.SetRenderState(platform::D3DRS_ZENABLE, 1);
                d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
                d.SetRenderState(platform::D3DRS_ZFUNC, c.zFunc);
                d.SetRenderState(platform::D3DRS_FOGENABLE, c.fog ? 1 : 0);
                d.SetRenderState(platform::D3DRS_FOGCOLOR, 0xFF406080);
                d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, c.srcBlend ? 1 : 0);
                d.SetRenderState(platform::D3DRS_SRCBLEND, c.srcBlend);
                d.SetRenderState(platform::D3DRS_DESTBLEND, c.destBlend);
                d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, c.alphaTest ? 1 : 0);
                d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
                d.SetRenderState(platform::D3DRS_ALPHAREF, 96);
                if (c.stages == kSum)
                    d.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_ADD);
                if (c.stages == kLightmap)
                {
                    d.SetTextureStageState(1, platform::D3DTSS_COLOROP,
                                           platform::D3DTOP_MODULATEALPHA_ADDCOLOR);
                    d.SetTextureStageState(1, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
                    d.SetTextureStageState(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
                    d.SetTextureStageState(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
                    d.SetTextureStageState(1, platform::D3DTSS_TEXCOORDINDEX, 1);
                    d.SetSamplerState(1, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
                    d.SetSamplerState(1, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
                    d.SetTexture(1, &textures[1]);
                }
            });
        // Columns of near and far depth, so that some pixels of a row fail and some pass.
        for (int x = 0; x < 200;)
        {
            const platform::NRect column{x, 0, std::min(200, x + 1 + static_cast<int>(random() % 9)), 130};
            const float z = random() % 3 == 0 ? 0.05f : 0.95f;
            twins.Both([&](platform::NRasterDevice& d)
                       { d.Clear(&column, platform::D3DCLEAR_ZBUFFER, 0, z); });
            x = column.right;
        }
        for (int round = 0; round < 300; ++round)
        {
            // Small triangles of rows 1 to 20 pixels long, flat slivers a few rows high,
            // and wide ones whose rows do not fit in one go.
            const int kind = round % 3;
            const float cx = Uniform(random, -10, 210), cy = Uniform(random, -10, 140);
            const float w = kind == 0   ? Uniform(random, 1, 20)
                            : kind == 1 ? Uniform(random, 20, 90)
                                        : Uniform(random, 60, 190);
            const float h = kind == 1 ? Uniform(random, 1, 4) : Uniform(random, 2, 30);
            PipelineLmTL v[3];
            const float xs[3] = {cx, cx + w, cx + Uniform(random, -w / 2, w)};
            const float ys[3] = {cy, cy + Uniform(random, -h / 3, h / 3), cy + h};
            for (int i = 0; i < 3; ++i)
            {
                PipelineLmTL& p = v[i];
                p.x = xs[i];
                p.y = ys[i];
                p.z = Uniform(random, 0.0f, 1.0f);
                p.rhw = Uniform(random, 0.3f, 2.0f);
                p.diffuse = static_cast<uint32_t>(random()) | 0x30000000u;
                p.specular = static_cast<uint32_t>(random());
                p.u0 = Uniform(random, -1, 2);
                p.v0 = Uniform(random, -0.5f, 1.5f);
                p.u1 = Uniform(random, 0, 1);
                p.v1 = Uniform(random, 0, 1);
            }
            twins.Both([&](platform::NRasterDevice& d)
                       { d.Draw(platform::D3DPT_TRIANGLELIST, platform::kFvfLmTLVertex, v, 3, nullptr, 0); });
        }
        EXPECT_EQ(PipelineBytes(twins.target[0]), PipelineBytes(twins.target[1]));
        EXPECT_EQ(PipelineBytes(twins.depth[0]), PipelineBytes(twins.depth[1]));
        EXPECT_EQ(twins.dev[0].PixelsWritten(), twins.dev[1].PixelsWritten());
        EXPECT_GT(twins.dev[0].PixelsWritten(), 8000u);
    }
    TestAccess<platform::NRasterPipeline>::AllowEightWide(was);
}
