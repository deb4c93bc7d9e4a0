#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/renderer/CRendererDX7.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "3dlib/rendererdx9/CRendererDX9.h"
#include "3dlib/rendererdx9/D3DErrorText.h"
#include "RenderTestRig.h"
#include "platform/gfx/ND3DTypes.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/NRasterSurfaceAccess.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

TEST(Calibration, FindsTexelCentresAtHalfATexel)
{
    RenderRig rig(1, 640, 480);
    ASSERT_EQ(rig.result, S_OK);
    EXPECT_FLOAT_EQ(g_texelOffsetU, 0.5f);
    EXPECT_FLOAT_EQ(g_texelOffsetV, 0.5f);
    // A failed scene leaves the offsets as they were.
    g_texelOffsetU = g_texelOffsetV = 0.25f;
    g_displayDeviceDX7->Device().FailNextBeginScene();
    EXPECT_FALSE(g_displayDeviceDX7->CalibrateTexelOffset());
    EXPECT_FLOAT_EQ(g_texelOffsetU, 0.25f);
}

TEST(CRendererDX7, FramesEvery16MsCount62PerSecond)
{
    testsupport::ManualClock clock(1000);
    RenderRig rig(1, 16, 16);
    auto* r = static_cast<CRendererDX7*>(rig.renderer);
    for (int i = 0; i < 200; ++i)
    {
        clock.Advance(16);
        r->Flip(false);
    }
    EXPECT_EQ(r->GetFPS(), 62.0f);
    EXPECT_EQ(r->frameCount, 200);
    EXPECT_EQ(rig.window.PresentCount(), 200u);
}

TEST(CRendererDX7, LostSurfacesSkipAPresentThenRecover)
{
    RenderRig rig(1, 16, 16);
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 1u);
    g_displayDeviceDX7->InjectSurfaceLoss();
    rig.renderer->Flip(false); // present fails: marked lost
    EXPECT_EQ(rig.window.PresentCount(), 1u);
    EXPECT_TRUE(rig.renderer->DrawScene()); // the next frame is drawn...
    rig.renderer->Flip(false);              // ...but not presented while the surfaces are restored
    EXPECT_EQ(rig.window.PresentCount(), 1u);
    EXPECT_FALSE(g_displayDeviceDX7->SurfacesLost());
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 2u);
}

TEST(CDisplayDeviceDX7, ScreenCopyMadeOnFirstBackupBringsTheScreenBack)
{
    RenderRig rig(1, 16, 16);
    auto* device = g_displayDeviceDX7;
    auto pixel = [&]
    { return TestAccess<platform::NRasterSurface>::ReadArgb(device->RenderTarget())[5 * 16 + 5]; };
    device->ClearTargetAndDepth(0xFF123456);
    device->BackupScreen();
    device->ClearTargetAndDepth(0xFF000000);
    EXPECT_NE(pixel() & 0xFFFFFF, 0x123456u);
    device->RestoreScreen();
    EXPECT_EQ(pixel() & 0xFFFFFF, 0x123456u);
}

TEST(CRendererDX7, SetLightStoresAlphaOf255AndNegatedDirection)
{
    RenderRig rig(1, 16, 16);
    auto* r = static_cast<CRendererDX7*>(rig.renderer);
    EXPECT_EQ(r->SetLight(Vec3f{0, -1, 0}, Vec3f{1, 1, 1}, Vec3f{0.2f, 0.2f, 0.2f}), S_OK);
    EXPECT_EQ(r->light.ambient[3], 255.0f);
    EXPECT_EQ(r->light.direction[1], 1.0f);
}

TEST(CRendererDX9, FpsDividesFramesBySecondsElapsed)
{
    testsupport::ManualClock clock(0);
    RenderRig rig(2, 16, 16);
    auto* r = static_cast<CRendererDX9*>(rig.renderer);
    for (int i = 0; i < 130; ++i)
    {
        clock.Advance(16);
        r->Flip(false);
    }
    EXPECT_NEAR(r->GetFPS(), 62.5f, 0.5f);
    EXPECT_EQ(CRendererDX9::PrimitiveCount(platform::D3DPT_TRIANGLESTRIP, 6), 4u);
    EXPECT_EQ(CRendererDX9::PrimitiveCount(platform::D3DPT_TRIANGLELIST, 6), 2u);
    EXPECT_EQ(CRendererDX9::PrimitiveCount(platform::D3DPT_LINESTRIP, 4), 3u);
    EXPECT_EQ(CRendererDX9::PrimitiveCount(platform::D3DPT_TRIANGLEFAN, 1), 0u);
}

TEST(CDisplayDeviceDX9, OccludedFramesWaitUntilTheDeviceIsBack)
{
    RenderRig rig(2, 16, 16);
    CDisplayDeviceDX9* dev = static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd())->Device();
    dev->InjectPresentResults({S_PRESENT_OCCLUDED});
    dev->InjectDeviceStates({S_PRESENT_OCCLUDED, S_PRESENT_OCCLUDED, S_OK});
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 0u);
    EXPECT_FALSE(rig.renderer->DrawScene());
    EXPECT_FALSE(rig.renderer->DrawScene());
    EXPECT_TRUE(rig.renderer->DrawScene());

    // A changed display mode resets the device and draws again.
    dev->InjectPresentResults({S_PRESENT_MODE_CHANGED});
    dev->InjectDeviceStates({S_PRESENT_MODE_CHANGED});
    rig.renderer->Flip(false);
    EXPECT_TRUE(rig.renderer->DrawScene());
    EXPECT_EQ(dev->ResetCount(), 1u);
}

TEST(CDisplayDeviceDX9, AMinimisedWindowTakesNoFramesUntilItIsShownAgain)
{
    RenderRig rig(2, 16, 16);
    ASSERT_EQ(rig.result, S_OK);
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 1u);

    rig.window.SetOccluded(true);
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 1u);
    EXPECT_FALSE(rig.renderer->DrawScene());
    EXPECT_FALSE(rig.renderer->DrawScene());

    rig.window.SetOccluded(false);
    rig.renderer->SetBackgroundColor(0xFF00FF00);
    rig.renderer->ClearBackground();
    EXPECT_TRUE(rig.renderer->DrawScene());
    rig.renderer->Flip(false);
    EXPECT_EQ(rig.window.PresentCount(), 2u);
    EXPECT_EQ(rig.Pixel(8, 8), 0x00FF00u);
}

TEST(CDisplayDeviceDX9, DeviceErrorsAreShownOnceUntilAFrameBeginsCleanly)
{
    RenderRig rig(2, 16, 16);
    CDisplayDeviceDX9* dev = static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd())->Device();
    std::vector<std::string> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook(
        [&](const platform::MessageBox::Shown& b)
        {
            boxes.push_back(b.text);
            return 0;
        });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    const HRESULT unknown = MakeResult(0x88769999);
    dev->InjectPresentResults({D3DERR_DEVICELOST});
    dev->InjectDeviceStates({D3DERR_DEVICELOST, D3DERR_DEVICELOST, S_OK, unknown});
    rig.renderer->Flip(false);
    EXPECT_FALSE(rig.renderer->DrawScene());
    EXPECT_FALSE(rig.renderer->DrawScene());
    EXPECT_TRUE(rig.renderer->DrawScene());
    dev->InjectPresentResults({unknown});
    rig.renderer->Flip(false);
    EXPECT_FALSE(rig.renderer->DrawScene());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "D3DERR_DEVICELOST : The device has been lost but cannot be reset at this time. ");
    EXPECT_EQ(boxes[1], "Unknown error. : Unknown error.");
}

TEST(CRenderStateCacheDX9, SkipsUnchangedStatesAndKeepsOldValuesOnFailure)
{
    CRenderStateCacheDX9 cache;
    EXPECT_EQ(cache.SetRenderState(platform::D3DRS_ZENABLE, 1), DEVICE_E_NODEVICE);
    platform::NRasterDevice device;
    cache.Capture(&device);
    const uint64_t before = cache.DeviceCalls();
    EXPECT_EQ(cache.SetRenderState(platform::D3DRS_ZFUNC, device.GetRenderState(platform::D3DRS_ZFUNC)),
              S_OK);
    EXPECT_EQ(cache.DeviceCalls(), before);
    cache.FailNextDeviceCall();
    EXPECT_NE(cache.SetRenderState(platform::D3DRS_ALPHAREF, 9), S_OK);
    EXPECT_EQ(cache.RenderState(platform::D3DRS_ALPHAREF), 0u);
    EXPECT_EQ(cache.SetRenderState(platform::D3DRS_ALPHAREF, 9), S_OK);
    EXPECT_EQ(cache.DeviceCalls(), before + 2);
    EXPECT_EQ(device.GetRenderState(platform::D3DRS_ALPHAREF), 9u);
    EXPECT_EQ(cache.SetTextureStageState(2, platform::D3DTSS_COLOROP, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(cache.SetSamplerState(2, platform::D3DSAMP_MINFILTER, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(cache.DeviceCalls(), before + 2);

    RenderStateBlockDX9 block(&cache);
    block.CopyFromCache();
    cache.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    EXPECT_EQ(device.GetRenderState(platform::D3DRS_SRCBLEND),
              static_cast<uint32_t>(platform::D3DBLEND_SRCALPHA));
    block.Apply(); // back to the copied state
    EXPECT_EQ(device.GetRenderState(platform::D3DRS_SRCBLEND), static_cast<uint32_t>(platform::D3DBLEND_ONE));
    EXPECT_EQ(cache.RenderState(platform::D3DRS_SRCBLEND), static_cast<uint32_t>(platform::D3DBLEND_ONE));
}

TEST(CRendererDX9, StateOfAListStepIsBackWhenTheNextStepStarts)
{
    RenderRig rig(2, 8, 8);
    CDisplayDeviceDX9* dev = static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd())->Device();
    TLVertex v[3] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0xFF000000, 0, 0},
                     {8, 0, 0.5f, 1, 0xFFFFFFFF, 0xFF000000, 0, 0},
                     {0, 8, 0.5f, 1, 0xFFFFFFFF, 0xFF000000, 0, 0}};
    RenderPrimitive p;
    p.vertices = v;
    p.vertexCount = 3;
    rig.renderer->AddRP(&p, RPF_ALPHA | RPF_ADDITIVE);
    ASSERT_TRUE(rig.renderer->DrawScene());
    EXPECT_EQ(dev->Cache().RenderState(platform::D3DRS_SRCBLEND),
              static_cast<uint32_t>(platform::D3DBLEND_SRCALPHA));
    EXPECT_EQ(dev->Cache().RenderState(platform::D3DRS_DESTBLEND),
              static_cast<uint32_t>(platform::D3DBLEND_INVSRCALPHA));
}

TEST(D3DErrorText, NamesAndDescriptionsComeFromTheTable)
{
    EXPECT_STREQ(GetD3DErrorName(S_PRESENT_OCCLUDED), "S_PRESENT_OCCLUDED");
    EXPECT_STREQ(GetD3DErrorDescription(D3DERR_INVALIDCALL), "The method call is invalid.");
    EXPECT_STREQ(GetD3DErrorName(MakeResult(0x12345678)), "Unknown error.");
    char buffer[1024];
    EXPECT_EQ(FormatDebugText(buffer, 4, "%s", "abcdef"), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(FormatDebugText(buffer, -1, "%d", 42), 2);
}

TEST(ScreenQuad, HelpersQueueOverlayQuads)
{
    RenderRig rig(2, 16, 16);
    CRenderer& r = *rig.renderer;
    DrawColorRect(0, 0, 4, 4, 0x00FFFFFF);
    EXPECT_TRUE(r.overlayList.empty());
    DrawColorRect(1, 2, 4, 4, 0x01FFFFFF);
    ASSERT_EQ(r.overlayList.size(), 1u);
    const RenderPrimitive* q = r.overlayList[0].second;
    EXPECT_EQ(q->texture, rig.system().GetNullTexture());
    EXPECT_EQ(q->vertices[3].x, 5.0f);
    EXPECT_EQ(q->vertices[3].y, 6.0f);
    EXPECT_FLOAT_EQ(q->vertices[0].rhw, 0.999999f);

    DrawColorRectBlended(0, 0, 4, 4, 0x80000000);
    ASSERT_EQ(r.customBlendOverlayList.size(), 1u);
    EXPECT_EQ(r.customBlendOverlayList[0].second->srcBlend,
              static_cast<uint32_t>(platform::D3DBLEND_SRCALPHA));

    DrawLine(10, 10, 10, 10, 2, nullptr, 0xFFFFFFFF);
    EXPECT_EQ(r.overlayList.size(), 1u);
    DrawLine(0, 0, 100, 0, 2, nullptr, 0xFFFFFFFF);
    ASSERT_EQ(r.overlayList.size(), 2u);
    const RenderPrimitive* line = r.overlayList[1].second;
    EXPECT_NEAR(line->vertices[0].y, -2.0f, 1e-4f);
    EXPECT_NEAR(line->vertices[1].y, 2.0f, 1e-4f);
    EXPECT_NEAR(line->vertices[3].x, 100.0f, 1e-4f);

    std::unique_ptr<CTexture> t(rig.system().CreateTexture(200, 100, PF_A8R8G8B8, 0, 0));
    t->SetImageSize(200, 100);
    DrawTextureImage(0, 0, 200, 100, 0xFFFFFFFF, t.get());
    const RenderPrimitive* image = r.overlayList[2].second;
    EXPECT_FLOAT_EQ(image->vertices[3].u, (200 + 0.5f) / 256);
    EXPECT_FLOAT_EQ(image->vertices[3].v, (100 + 0.5f) / 128);

    t->StretchToBackBufferTinted(0, 0, 10, 10, 0x80FFFFFF);
    const RenderPrimitive* tinted = r.overlayList[3].second;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tinted->vertices[i].diffuse, 0x80FFFFFFu);
    r.ClearRenderLists();
}

TEST(Frame, ClearDrawPresentShowsTheQuadsOnTheWindow)
{
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 16, 16);
        rig.renderer->SetBackgroundColor(0xFF102030);
        rig.renderer->ClearBackground();
        DrawColorRect(4, 4, 4, 4, 0xFFFF0000);
        DrawColorRect(6, 6, 4, 4, 0x80FFFFFF);
        ASSERT_TRUE(rig.renderer->DrawScene());
        rig.renderer->Flip(false);
        EXPECT_EQ(rig.Pixel(0, 0), 0x102030u) << kind;
        EXPECT_EQ(rig.Pixel(4, 4), 0xFF0000u) << kind;
        // Half-transparent white over red: 255 * 128/255 + 255 * 127/255 etc.
        EXPECT_EQ(rig.Pixel(6, 6), 0xFF8080u) << kind;
        EXPECT_EQ(rig.Pixel(9, 9), 0x889098u) << kind;
    }
}

// A texture made again while bound, or freed and followed by a new one (that may take its
// address), is drawn from its new picture: the device never samples a freed one.
TEST(Frame, TexturesMadeAgainOrReplacedWhileBoundDrawTheirNewPicture)
{
    auto solid = [](CTexture& t, uint32_t argb) {
        const std::vector<uint32_t> pixels(16, argb);
        t.Update(0, 0, 4, 4, pixels.data(), false, 0);
        t.SetImageSize(4, 4);
    };
    auto draw = [](RenderRig& rig, CTexture* t) {
        DrawTextureImage(0, 0, 16, 16, 0xFFFFFFFF, t);
        EXPECT_TRUE(rig.renderer->DrawScene());
        rig.renderer->Flip(false);
        return rig.Pixel(8, 8);
    };
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 16, 16);
        std::unique_ptr<CTexture> t(rig.system().CreateTexture(4, 4, PF_A8R8G8B8, 0, 0));
        ASSERT_NE(t, nullptr);
        solid(*t, 0xFFFF0000);
        EXPECT_EQ(draw(rig, t.get()), 0xFF0000u) << kind;
        ASSERT_TRUE(t->CreateWithFormat(4, 4, PF_A8R8G8B8));
        solid(*t, 0xFF00FF00);
        EXPECT_EQ(draw(rig, t.get()), 0x00FF00u) << kind;
        for (uint32_t colour : {0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu})
        {
            t.reset();
            t.reset(rig.system().CreateTexture(4, 4, PF_A8R8G8B8, 0, 0));
            solid(*t, colour);
            EXPECT_EQ(draw(rig, t.get()), colour & 0xFFFFFFu) << kind;
        }
    }
}

// A flip allowed to leave out a repeated frame shows nothing when the frame's drawing
// repeats the picture on screen, and shows every frame that differs; a plain flip shows
// every frame.
TEST(Frame, AFrameRepeatingThePictureOnScreenIsLeftOutWhenAllowed)
{
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 16, 16);
        rig.renderer->SetBackgroundColor(0xFF102030);
        auto frame = [&](uint32_t colour, bool maySkip) {
            rig.renderer->ClearBackground();
            DrawColorRect(4, 4, 4, 4, colour);
            ASSERT_TRUE(rig.renderer->DrawScene());
            if (maySkip)
                rig.renderer->AllowRepeatSkip();
            rig.renderer->Flip(false);
        };
        // The first frames on screen: the first also shows what the device drew when it
        // was made (its texel calibration), so only the second is the picture alone.
        frame(0xFFFF0000, true);
        frame(0xFFFF0000, false);
        const uint64_t shown = rig.window.PresentCount();
        frame(0xFFFF0000, true);
        EXPECT_EQ(rig.renderer->RepeatsSkipped(), 1u) << kind;
        EXPECT_EQ(rig.window.PresentCount(), shown) << kind;
        frame(0xFFFF0000, false);
        EXPECT_EQ(rig.window.PresentCount(), shown + 1) << kind;
        frame(0xFF00FF00, true);
        EXPECT_EQ(rig.window.PresentCount(), shown + 2) << kind;
        EXPECT_EQ(rig.Pixel(5, 5), 0x00FF00u) << kind;
        // The allowance is for the next flip only.
        rig.renderer->AllowRepeatSkip();
        frame(0xFF00FF00, false);
        EXPECT_EQ(rig.renderer->RepeatsSkipped(), 2u) << kind;
        frame(0xFF00FF00, false);
        EXPECT_EQ(rig.window.PresentCount(), shown + 3) << kind;
        EXPECT_EQ(rig.renderer->RepeatsSkipped(), 2u) << kind;
    }
}

// A window picture uploaded again with the same texels leaves its texture as it was, so
// that the frames drawing it stay the same; other texels change it as before.
TEST(CTextureDX7, AnUnchangedPictureLeavesTheTextureAsItWas)
{
    RenderRig rig(1, 16, 16);
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(8, 8, PF_A1R5G5B5, 0, 0));
    ASSERT_NE(t, nullptr);
    std::vector<uint32_t> pixels(64, 0xFF336699);
    t->Update(0, 0, 8, 8, pixels.data(), false, 0);
    const platform::NRasterSurface* surface = t->DeviceSurface();
    ASSERT_NE(surface, nullptr);
    const uint64_t version = surface->Version();
    t->Update(0, 0, 8, 8, pixels.data(), false, 0);
    EXPECT_EQ(surface->Version(), version);
    pixels[63] = 0xFF000000;
    t->Update(0, 0, 8, 8, pixels.data(), false, 0);
    EXPECT_GT(surface->Version(), version);
    EXPECT_EQ(surface->GetArgb(7, 7) & 0xFFFFFF, 0u);
    EXPECT_EQ(surface->GetArgb(6, 7) & 0xFFFFFF, surface->GetArgb(0, 0) & 0xFFFFFF);
}

// A window picture's texels in A1R5G5B5: the magenta key and, when asked, black become
// clear; every other pixel keeps its top colour bits and its alpha's top bit.
TEST(CTextureDX7, AWindowPictureTakesTheKeyAndBlackAsClearTexels)
{
    RenderRig rig(1, 16, 16);
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(4, 2, PF_A1R5G5B5, 0, 0));
    ASSERT_NE(t, nullptr);
    const std::vector<uint32_t> pixels = {0xFFFF00FF, 0xFF000000, 0x00FF00FF, 0xFFF8FC00,
                                          0x80123456, 0x7F0C0804, 0xFF070707, 0xFFFFFFFF};
    const uint16_t keepBlack[8] = {0x0000, 0x8000, 0x7C1F, 0xFFE0, 0x88CA, 0x0420, 0x8000, 0xFFFF};
    const uint16_t clearBlack[8] = {0x0000, 0x0000, 0x7C1F, 0xFFE0, 0x88CA, 0x0420, 0x0000, 0xFFFF};
    for (const bool transparentBlack : {false, true})
    {
        SCOPED_TRACE(transparentBlack);
        t->Update(0, 0, 4, 2, pixels.data(), transparentBlack, 0);
        const SSurfaceLockInfo lock = t->Lock();
        ASSERT_TRUE(lock.locked);
        for (int i = 0; i < 8; ++i)
        {
            uint16_t texel = 0;
            std::memcpy(&texel, lock.bits + (i / 4) * lock.pitch + (i % 4) * 2, 2);
            EXPECT_EQ(texel, transparentBlack ? clearBlack[i] : keepBlack[i]) << i;
        }
        t->Unlock();
    }
}
