#include "ui/UIRPData.h"
#include "3dlib/CDCBitmap.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A 48 x 20 picture: its texture is allocated 64 x 32.
std::unique_ptr<CTexture> Picture()
{
    std::vector<uint32_t> pixels(48 * 20, 0xFF336699);
    return std::unique_ptr<CTexture>(
        CTexMgr::CreateTexture(48, 20, pixels.data(), false, false, true, false, false));
}

} // namespace

TEST(UIRPDataTest, TexturedQuadsCropOrStretchWithHalfTexelCoordinates)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    std::unique_ptr<CTexture> texture = Picture();
    ASSERT_NE(texture, nullptr);
    const float tw = static_cast<float>(texture->textureWidth),
                th = static_cast<float>(texture->textureHeight);
    UIRPData rp;
    rp.AddTextureRP(3, 4, texture.get(), 0xFFFFFFFF, 0, 0, false);
    rp.AddTextureRP(0, 0, texture.get(), 0xFFFFFFFF, 24, 20, false);
    rp.AddTextureRP(0, 0, texture.get(), 0xFFFFFFFF, 96, 20, false);
    rp.AddStretchTextureRP(0, 0, texture.get(), 0x80FFFFFF, 0, 10);
    rp.AddTextureRP(0, 0, nullptr, 0xFFFFFFFF, 5, 5, false);
    ASSERT_EQ(rp.QueuedCount(), 4u);

    const TLVertex* whole = rp.QueuedAt(0).vertices;
    EXPECT_EQ(whole[0].x, 3);
    EXPECT_EQ(whole[3].x, 3 + 48);
    EXPECT_EQ(whole[3].y, 4 + 20);
    EXPECT_FLOAT_EQ(whole[0].u, 0.5f / tw);
    EXPECT_FLOAT_EQ(whole[3].u, 48.5f / tw);
    EXPECT_FLOAT_EQ(whole[3].v, 20.5f / th);
    EXPECT_FLOAT_EQ(whole[0].z, 0.000001f);
    EXPECT_FLOAT_EQ(whole[0].rhw, 0.999999f);

    const TLVertex* half = rp.QueuedAt(1).vertices;
    EXPECT_EQ(half[3].x, 24);
    EXPECT_FLOAT_EQ(half[3].u, 24.5f / tw) << "the left half at one texel per pixel";

    const TLVertex* stretched = rp.QueuedAt(2).vertices;
    EXPECT_EQ(stretched[3].x, 96);
    EXPECT_FLOAT_EQ(stretched[3].u, 48.5f / tw) << "the whole image over a wider rectangle";

    const TLVertex* degenerate = rp.QueuedAt(3).vertices;
    EXPECT_EQ(degenerate[3].x, 0);
    EXPECT_EQ(degenerate[0].diffuse, 0x80FFFFFFu);
}

TEST(UIRPDataTest, ColourResetsTheQueueAndPartsUseTheNullTexture)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    UIRPData rp;
    rp.AddTextureRPPart(1, 2, nullptr, 4, 6, 12, 10, 0xFFFFFFFF);
    ASSERT_EQ(rp.QueuedCount(), 1u);
    EXPECT_NE(rp.QueuedAt(0).texture, nullptr);
    EXPECT_EQ(rp.QueuedAt(0).vertices[3].x, 1 + 8);
    rp.SetColorRP(30, 20, 0xFF000000);
    rp.SetColorRP(30, 20, 0xFF000000);
    ASSERT_EQ(rp.QueuedCount(), 1u);
    EXPECT_EQ(rp.QueuedAt(0).texture, nullptr);
    EXPECT_EQ(rp.QueuedAt(0).vertices[3].x, 30);
    EXPECT_EQ(rp.QueuedAt(0).vertices[3].u, 0.0f);
}

TEST(UIRPDataTest, ARenderTargetWindowComposesItsChildrenIntoANewTextureAfterResize)
{
    RenderRig rig(0, 64, 48);
    ASSERT_EQ(rig.result, 0);
    ProbeWindow target(0, 0, 32, 16, true);
    target.SetColorRP(32, 16, 0xFF0000FF);
    auto* child = new ProbeWindow(4, 4, 8, 8);
    target.AddChild(child);
    child->m_surface->Fill(nullptr, 0x00FF00);
    target.DoDraw(0);
    ASSERT_NE(target.m_renderTarget, nullptr);
    EXPECT_EQ(target.m_renderTarget->imageWidth, 32);
    ASSERT_NE(child->m_renderTarget, nullptr) << "the child's canvas was uploaded for its quad";

    target.Resize(40, 20);
    EXPECT_EQ(target.m_renderTarget, nullptr);
    target.DoDraw(0);
    ASSERT_NE(target.m_renderTarget, nullptr);
    EXPECT_EQ(target.m_renderTarget->imageWidth, 40);
}

TEST(UIRPDataTest, TheWindowQuadCarriesItsFadeOnEveryCorner)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    ProbeWindow w(5, 6, 10, 12);
    RenderPrimitive* quad = w.GetRenderQuad();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->vertices[0].x, 5);
    EXPECT_EQ(quad->vertices[3].y, 18);
    EXPECT_FLOAT_EQ(quad->vertices[3].u, 10.5f / static_cast<float>(w.m_renderTarget->textureWidth));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quad->vertices[i].diffuse, 0xFFFFFFFFu);
}
