// A frame captured from the device holds what it drew, in order, with the textures as
// they were; replayed through OpenGL on the software driver (in a child process) it
// gives the device's picture within the two renderers' rounding.

#include "platform/gfx/ND3DTypes.h"
#include "platform/gfx/NDrawCapture.h"
#include "platform/gfx/NGlReplay.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/NRasterSurfaceAccess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A namespace of its own: the other device tests batched with this file have a Rig too.
namespace draw_capture
{

using namespace platform;

struct TL
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
};

constexpr int kSide = 64;

// A device on a 64 x 64 target and depth buffer that hands its work to a capture, and
// an 8 x 8 texture of a gradient with a see-through corner.
struct Rig
{
    NRasterSurface target, depth, texture;
    NRasterDevice dev;
    NDrawCapture capture;

    Rig()
    {
        target.Create(kSide, kSide, NPixelFormat::X8R8G8B8);
        depth.Create(kSide, kSide, NPixelFormat::D32F);
        texture.Create(8, 8, NPixelFormat::A8R8G8B8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                texture.SetArgb(x, y, (x + y < 4 ? 0x40000000u : 0xFF000000u) |
                                          static_cast<uint32_t>(x * 30 << 16 | y * 30 << 8 | 0x60));
        // No drawing threads: the replay forks, and a thread still starting could hold
        // the allocator's lock in the child.
        TestAccess<platform::NRasterDevice>::SetThreads(dev, 1);
        dev.SetRenderTarget(&target);
        dev.SetDepthBuffer(&depth);
        TestAccess<platform::NRasterDevice>::SetCapture(&capture);
    }
    ~Rig() { TestAccess<platform::NRasterDevice>::SetCapture(nullptr); }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    void Textured(bool on)
    {
        dev.SetTexture(0, on ? &texture : nullptr);
        dev.SetTextureStageState(0, D3DTSS_COLOROP, on ? D3DTOP_MODULATE : D3DTOP_SELECTARG2);
        dev.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        dev.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        dev.SetTextureStageState(0, D3DTSS_ALPHAOP, on ? D3DTOP_MODULATE : D3DTOP_SELECTARG2);
        dev.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        dev.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    }

    // A quad as a strip (top-left, top-right, bottom-left, bottom-right: clockwise on
    // screen) or, reversed, counter-clockwise.
    // The specular colour's alpha is the vertex fog (255: none).
    void Quad(float x0, float y0, float x1, float y1, float z, uint32_t diffuse, bool clockwise = true,
              uint32_t specular = 0xFF000000)
    {
        const TL cw[4] = {{x0, y0, z, 1, diffuse, specular, 0, 0},
                          {x1, y0, z, 1, diffuse, specular, 1, 0},
                          {x0, y1, z, 1, diffuse, specular, 0, 1},
                          {x1, y1, z, 1, diffuse, specular, 1, 1}};
        const TL ccw[4] = {cw[0], cw[2], cw[1], cw[3]};
        dev.Draw(D3DPT_TRIANGLESTRIP, kFvfTLVertex, clockwise ? cw : ccw, 4, nullptr, 0);
    }
};

TEST(DrawCapture, RecordsClearsAndDrawsInOrderWithIndicesResolved)
{
    Rig rig;
    rig.Quad(0, 0, 8, 8, 0.5f, 0xFF0000FF); // before Begin: not recorded
    rig.capture.Begin();
    rig.dev.Clear(nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030, 1.0f);
    rig.Textured(false);
    const TL v[3] = {{1, 1, 0.5f, 1, 0xFF00FF00, 0, 0, 0}, {9, 1, 0.5f, 1, 0xFF00FF00, 0, 0, 0},
                     {1, 9, 0.5f, 1, 0xFF00FF00, 0, 0, 0}};
    const uint16_t indices[4] = {2, 1, 0, 1};
    rig.dev.Draw(D3DPT_LINESTRIP, kFvfTLVertex, v, 3, indices, 4);
    rig.dev.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    rig.Quad(2, 2, 30, 30, 0.25f, 0xFF808080);
    rig.capture.End();
    rig.Quad(0, 0, 8, 8, 0.5f, 0xFF0000FF); // after End: not recorded

    const NDrawCapture& c = rig.capture;
    EXPECT_EQ(c.Width(), kSide);
    EXPECT_EQ(c.Height(), kSide);
    EXPECT_EQ(c.Format(), NPixelFormat::X8R8G8B8);
    ASSERT_EQ(c.Commands().size(), 3u);
    EXPECT_TRUE(c.Commands()[0].clear);
    EXPECT_FALSE(c.Commands()[1].clear);
    EXPECT_FALSE(c.Commands()[2].clear);
    ASSERT_EQ(c.Clears().size(), 1u);
    EXPECT_EQ(c.Clears()[0].argb, 0xFF102030u);
    EXPECT_EQ(c.Clears()[0].flags, static_cast<uint32_t>(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER));
    ASSERT_EQ(c.Draws().size(), 2u);
    const NDrawCapture::Draw& line = c.Draws()[0];
    EXPECT_EQ(line.primitiveType, static_cast<uint32_t>(D3DPT_LINESTRIP));
    ASSERT_EQ(line.vertices.size(), 4u);
    const float xs[4] = {1, 9, 1, 9};
    const float ys[4] = {9, 1, 1, 1};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(line.vertices[i].x, xs[i]) << i;
        EXPECT_EQ(line.vertices[i].y, ys[i]) << i;
    }
    EXPECT_FALSE(line.state.blend);
    EXPECT_TRUE(c.Draws()[1].state.blend);
    EXPECT_EQ(c.Draws()[1].vertices.size(), 4u);
    EXPECT_EQ(c.Draws()[1].state.target, nullptr);
}

TEST(DrawCapture, CopiesEachTextureOnceAgainAfterItChangesAndOnlyWhereSampled)
{
    Rig rig;
    rig.capture.Begin();
    rig.Textured(true);
    rig.Quad(0, 0, 10, 10, 0.5f, 0xFFFFFFFF);
    rig.Quad(10, 10, 20, 20, 0.5f, 0xFFFFFFFF);
    // Set but not read by the stage: no copy.
    rig.dev.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    rig.dev.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    rig.Quad(20, 20, 30, 30, 0.5f, 0xFFFFFFFF);
    rig.Textured(true);
    rig.texture.SetArgb(0, 0, 0xFFABCDEF);
    rig.Quad(30, 30, 40, 40, 0.5f, 0xFFFFFFFF);
    rig.capture.End();

    const NDrawCapture& c = rig.capture;
    ASSERT_EQ(c.Draws().size(), 4u);
    EXPECT_EQ(c.Draws()[0].texture[0], 0);
    EXPECT_EQ(c.Draws()[1].texture[0], 0);
    EXPECT_EQ(c.Draws()[2].texture[0], -1);
    EXPECT_EQ(c.Draws()[3].texture[0], 1);
    ASSERT_EQ(c.Textures().size(), 2u);
    ASSERT_EQ(c.Textures()[0].levels.size(), 1u);
    EXPECT_EQ(c.Textures()[0].levels[0].width, 8);
    EXPECT_EQ(c.Textures()[0].levels[0].texels[0], 0x40000060u);
    EXPECT_EQ(c.Textures()[1].levels[0].texels[0], 0xFFABCDEFu);
    EXPECT_EQ(c.Draws()[0].state.stages[0].texture, nullptr);
}

TEST(DrawCapture, LeavesOutOtherTargetsAndCounts)
{
    Rig rig;
    NRasterSurface other;
    other.Create(16, 16, NPixelFormat::X8R8G8B8);
    rig.capture.Begin();
    rig.Textured(false);
    rig.Quad(0, 0, 10, 10, 0.5f, 0xFF00FF00);
    rig.dev.SetRenderTarget(&other);
    rig.dev.Clear(nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f);
    rig.Quad(0, 0, 10, 10, 0.5f, 0xFF00FF00);
    rig.dev.SetRenderTarget(&rig.target);
    rig.Quad(5, 5, 10, 10, 0.5f, 0xFF0000FF);
    rig.capture.End();
    EXPECT_EQ(rig.capture.Draws().size(), 2u);
    EXPECT_EQ(rig.capture.Skipped(), 2u);
    EXPECT_EQ(rig.capture.Width(), kSide);
}

// What the replay gave in a child process, so that the driver's libraries are never
// mapped in the tests' own (a test of the window's present checks that none is).
struct ReplayResult
{
    bool opened = false, loaded = false, onSoftwareDriver = false;
    int32_t pixels = 0;    // the picture's size
    int32_t far = 0;       // pixels with a channel more than a few steps from the device's
    int32_t seeThrough = 0; // pixels not opaque, where the device's target keeps no alpha
    uint32_t skipped = 0;
};

// Replays the capture on the software driver drawing on the calling thread (no threads
// of its own) and compares its picture with the device's.
ReplayResult Replay(const NDrawCapture& capture, const std::vector<uint32_t>& device)
{
    ChildProcess child;
    child.Fork(
        [&]
        {
            ReplayResult r;
            NGlReplay replay;
            r.opened = replay.Open(0);
            r.loaded = r.opened && replay.Load(capture);
            if (!r.loaded)
                std::fprintf(stderr, "replay: %s\n", replay.Error().c_str());
            r.onSoftwareDriver = replay.Renderer().find("llvmpipe") != std::string::npos;
            if (r.loaded)
            {
                replay.DrawFrame();
                const std::vector<uint32_t> gl = replay.ReadFrame();
                r.pixels = static_cast<int32_t>(gl.size());
                r.skipped = replay.Skipped();
                // Edges and filtering round differently: a pixel may differ by a step or two
                // on its own, a wrong state changes whole areas.
                for (const uint32_t pixel : gl)
                    r.seeThrough += (pixel >> 24) != 0xFF ? 1 : 0;
                for (size_t i = 0; i < gl.size() && i < device.size(); ++i)
                    for (int shift = 0; shift < 24; shift += 8)
                        if (std::abs(static_cast<int>((gl[i] >> shift) & 0xFF) -
                                     static_cast<int>((device[i] >> shift) & 0xFF)) > 12)
                        {
                            ++r.far;
                            break;
                        }
            }
            return child.Tell(&r, sizeof r) ? 0 : 1;
        });
    const std::string told = child.Answer();
    child.Wait(600);
    ReplayResult r;
    if (told.size() != sizeof r)
        return {};
    std::memcpy(&r, told.data(), sizeof r);
    return r;
}

// The replay's picture against the device's: each channel within a few steps (the two
// round and sample differently), so that a state replayed wrongly shows.
struct ReplayCase
{
    const char* name;
    uint32_t cullMode;
    bool clockwise;
    bool blend;
    bool alphaTest;
    bool fog;
};

class DrawCaptureReplay : public ::testing::TestWithParam<ReplayCase>
{
};

TEST_P(DrawCaptureReplay, GivesTheDevicesPicture)
{
    const ReplayCase& c = GetParam();
    Rig rig;
    rig.capture.Begin();
    rig.dev.Clear(nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF203040, 1.0f);
    rig.dev.SetRenderState(D3DRS_ZENABLE, 1);
    rig.dev.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    rig.dev.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    rig.Textured(false);
    // A far backdrop, then the case's quad nearer and a plain quad behind it.
    rig.Quad(0, 32, 64, 64, 0.9f, 0xFF406020);
    rig.dev.SetRenderState(D3DRS_CULLMODE, c.cullMode);
    rig.dev.SetRenderState(D3DRS_ALPHABLENDENABLE, c.blend ? 1 : 0);
    rig.dev.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    rig.dev.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    rig.dev.SetRenderState(D3DRS_ALPHATESTENABLE, c.alphaTest ? 1 : 0);
    rig.dev.SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    rig.dev.SetRenderState(D3DRS_ALPHAREF, 0x80);
    rig.dev.SetRenderState(D3DRS_FOGENABLE, c.fog ? 1 : 0);
    rig.dev.SetRenderState(D3DRS_FOGCOLOR, 0xFFC0C0C0);
    rig.Textured(true);
    // Off the pixel centres, so that no texel edge meets a pixel centre, where the two
    // renderers break the tie differently.
    rig.Quad(8.3f, 8.3f, 55.6f, 55.6f, 0.5f, 0xFFFFFFFF, c.clockwise, 0x60000000);
    rig.dev.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    rig.dev.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    rig.dev.SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    rig.Textured(false);
    rig.Quad(20, 0, 44, 64, 0.7f, 0xFFE02020);
    rig.capture.End();
    rig.dev.Flush();

    const ReplayResult r = Replay(rig.capture, TestAccess<platform::NRasterSurface>::ReadArgb(rig.target));
    ASSERT_TRUE(r.opened);
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.onSoftwareDriver);
    EXPECT_EQ(r.pixels, kSide * kSide);
    EXPECT_LE(r.far, kSide) << r.far << " pixels differ";
    EXPECT_EQ(r.seeThrough, 0);
    EXPECT_EQ(r.skipped, 0u);
}

INSTANTIATE_TEST_SUITE_P(States, DrawCaptureReplay,
                         ::testing::Values(ReplayCase{"Plain", D3DCULL_NONE, true, false, false, false},
                                           ReplayCase{"CullsClockwise", D3DCULL_CW, true, false, false, false},
                                           ReplayCase{"KeepsCounterClockwise", D3DCULL_CW, false, false, false, false},
                                           ReplayCase{"CullsCounterClockwise", D3DCULL_CCW, false, false, false, false},
                                           ReplayCase{"KeepsClockwise", D3DCULL_CCW, true, false, false, false},
                                           ReplayCase{"Blended", D3DCULL_NONE, true, true, false, false},
                                           ReplayCase{"AlphaTested", D3DCULL_NONE, true, false, true, false},
                                           ReplayCase{"VertexFog", D3DCULL_NONE, true, false, false, true}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

TEST(DrawCaptureReplay, RefusesAnEmptyCapture)
{
    // Before Open: refused without touching a driver.
    NDrawCapture empty;
    NGlReplay replay;
    EXPECT_FALSE(replay.Load(empty));
    EXPECT_FALSE(replay.Error().empty());
    replay.DrawFrame(); // nothing loaded: draws nothing
    EXPECT_TRUE(replay.ReadFrame().empty());
    // Open: refused as drawing nothing.
    const ReplayResult r = Replay(empty, {});
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.loaded);
}

} // namespace draw_capture
