#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "platform/gfx/ND3DTypes.h"
#include "tests/3dlib/RenderTestRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// An untextured quad over [x0, x1) x [y0, y1) in one colour.
struct Quad
{
    Quad(float x0, float y0, float x1, float y1, uint32_t colour)
    {
        const float xs[4] = {x0, x1, x0, x1};
        const float ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i)
            vertices[i] = TLVertex{xs[i], ys[i], 0.5f, 1.0f, colour, 0xFF000000, 0, 0};
        primitive.vertices = vertices;
        primitive.vertexCount = 4;
        primitive.primitiveType = platform::D3DPT_TRIANGLESTRIP;
    }
    TLVertex vertices[4];
    RenderPrimitive primitive;
};

// The texel at (x, y) of an A8R8G8B8 texture as 0xAARRGGBB.
uint32_t Texel(CTexture* texture, int x, int y)
{
    SSurfaceLockInfo lock = texture->Lock();
    EXPECT_TRUE(lock.locked);
    EXPECT_EQ(lock.bitsPerPixel, 32u);
    uint32_t v = 0xDEADBEEF;
    if (lock.locked && lock.bitsPerPixel == 32)
        std::memcpy(&v, lock.bits + y * lock.pitch + x * 4, 4);
    texture->Unlock();
    return v;
}

platform::NRasterDevice& DeviceOf(RenderRig& rig, int kind)
{
    if (kind == 2)
        return static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd())->Device()->Device();
    return g_displayDeviceDX7->Device();
}

void FailNextTargetSwitch(RenderRig& rig, int kind)
{
    if (kind == 2)
        static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd())->Device()->FailNextTargetSwitch();
    else
        g_displayDeviceDX7->FailNextTargetSwitch();
}

} // namespace

TEST(RenderToTextureTest, EmptyListGivesATransparentTextureOfTheAskedSizeAndReusesIt)
{
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        platform::NRasterSurface* backBuffer = DeviceOf(rig, kind).RenderTarget();
        CTexture* texture = nullptr;
        ASSERT_TRUE(rig.renderer->RenderToTexture(40, 30, {}, texture));
        ASSERT_NE(texture, nullptr);
        std::unique_ptr<CTexture> owned(texture);
        EXPECT_EQ(texture->pixelFormat, PF_A8R8G8B8);
        EXPECT_EQ(texture->GetWidth(), 40u);
        EXPECT_EQ(texture->GetHeight(), 30u);
        for (int y : {0, 15, 29})
            for (int x : {0, 20, 39})
                EXPECT_EQ(Texel(texture, x, y), 0u) << x << "," << y;

        CTexture* again = texture;
        ASSERT_TRUE(rig.renderer->RenderToTexture(40, 30, {}, again));
        EXPECT_EQ(again, texture);
        EXPECT_EQ(DeviceOf(rig, kind).RenderTarget(), backBuffer);
    }
}

TEST(RenderToTextureTest, PrimitivesAreDrawnIntoTheTextureNotTheBackBuffer)
{
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        platform::NRasterDevice& device = DeviceOf(rig, kind);
        device.SetRenderState(platform::D3DRS_ZENABLE, 1);
        device.SetRenderState(platform::D3DRS_FOGENABLE, 1);
        platform::NRasterSurface* backBuffer = device.RenderTarget();
        const uint32_t backBefore = backBuffer->GetArgb(5, 5);

        rig.renderer->ApplyTextureBlendMode(0); // texture times diffuse, as frames leave it
        Quad left(0, 0, 16, 32, 0xFFFF0000);
        std::vector<RenderPrimitive*> list{&left.primitive, nullptr};
        CTexture* texture = nullptr;
        ASSERT_TRUE(rig.renderer->RenderToTexture(32, 32, list, texture));
        std::unique_ptr<CTexture> owned(texture);
        EXPECT_EQ(Texel(texture, 4, 10), 0xFFFF0000u);
        EXPECT_EQ(Texel(texture, 24, 10), 0u);

        EXPECT_EQ(backBuffer->GetArgb(5, 5), backBefore);
        EXPECT_EQ(device.RenderTarget(), backBuffer);
        EXPECT_EQ(device.Viewport().Width(), 64);
        EXPECT_EQ(device.Viewport().Height(), 48);
        if (kind == 0)
        {
            // The states switched off for the texture come back as they were.
            EXPECT_EQ(device.GetRenderState(platform::D3DRS_ZENABLE), 1u);
            EXPECT_EQ(device.GetRenderState(platform::D3DRS_FOGENABLE), 1u);
        }
    }
}

TEST(RenderToTextureTest, FailedTargetSwitchOrSceneStartIsReportedAndTheTextureStaysWithTheCaller)
{
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        platform::NRasterDevice& device = DeviceOf(rig, kind);
        platform::NRasterSurface* backBuffer = device.RenderTarget();

        CTexture* texture = nullptr;
        FailNextTargetSwitch(rig, kind);
        EXPECT_FALSE(rig.renderer->RenderToTexture(16, 16, {}, texture));
        ASSERT_NE(texture, nullptr); // made before the failure, owned by the caller
        std::unique_ptr<CTexture> owned(texture);
        EXPECT_EQ(device.RenderTarget(), backBuffer);

        Quad all(0, 0, 16, 16, 0xFF00FF00);
        std::vector<RenderPrimitive*> list{&all.primitive};
        device.FailNextBeginScene();
        EXPECT_FALSE(rig.renderer->RenderToTexture(16, 16, list, texture));
        EXPECT_EQ(device.RenderTarget(), backBuffer);
        EXPECT_FALSE(device.InScene());

        // Sizes no texture can have are refused without making one.
        CTexture* none = nullptr;
        EXPECT_FALSE(rig.renderer->RenderToTexture(0, 16, {}, none));
        EXPECT_FALSE(rig.renderer->RenderToTexture(16, -1, {}, none));
        EXPECT_EQ(none, nullptr);
    }
}

TEST(RenderToTextureTest, TexturedQuadsShowTheirTexture)
{
    // A window composed on the card shows its children's pictures: a child's quad is its
    // uploaded canvas under a white colour.
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        std::vector<uint32_t> pixels(8 * 8, 0xFF2040C0);
        std::unique_ptr<CTexture> picture(
            CTexMgr::CreateTexture(8, 8, pixels.data(), false, false, true, false, false));
        ASSERT_NE(picture, nullptr);
        const float u1 = 8.0f / static_cast<float>(picture->textureWidth);
        const float v1 = 8.0f / static_cast<float>(picture->textureHeight);
        Quad child(0, 0, 8, 8, 0xFFFFFFFF);
        const float us[4] = {0, u1, 0, u1}, vs[4] = {0, 0, v1, v1};
        for (int i = 0; i < 4; ++i)
        {
            child.vertices[i].u = us[i];
            child.vertices[i].v = vs[i];
        }
        child.primitive.texture = picture.get();
        // Whatever the frame before left on the texture stages: an additive effect's
        // texture plus colour would turn the picture white.
        for (uint32_t lastMode : {0u, 1u, 3u, 4u, 7u})
        {
            SCOPED_TRACE(lastMode);
            rig.renderer->ApplyTextureBlendMode(lastMode);
            std::vector<RenderPrimitive*> list{&child.primitive};
            CTexture* texture = nullptr;
            ASSERT_TRUE(rig.renderer->RenderToTexture(16, 8, list, texture));
            std::unique_ptr<CTexture> owned(texture);
            // The picture as its texture holds it (16-bit on the card, so near).
            const uint32_t texel = Texel(texture, 3, 3);
            EXPECT_EQ(texel >> 24, 0xFFu);
            EXPECT_NEAR(static_cast<int>(texel >> 16 & 0xFF), 0x20, 8);
            EXPECT_NEAR(static_cast<int>(texel >> 8 & 0xFF), 0x40, 8);
            EXPECT_NEAR(static_cast<int>(texel & 0xFF), 0xC0, 8);
            EXPECT_EQ(Texel(texture, 12, 3), 0u);
        }
    }
}
