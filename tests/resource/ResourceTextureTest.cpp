#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/CTexMgr.h"
#include "resource/ResourceImageSource.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/resource/CResMgrAccess.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/JpegReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace
{

// Named textures and screenshot logos come from image files in the data folder.
class ResourceTextureTest : public ResourceFolderTest
{
protected:
    void SetUp() override
    {
        ResourceFolderTest::SetUp();
        ResourceImageSource::Install();
    }
    void TearDown() override
    {
        g_texMgr.DeleteAll();
        g_texMgr.SetImageSource({});
        ResourceFolderTest::TearDown();
    }

    size_t LoadedBitmaps() const
    {
        CResMgr* r = CResMgr::GetInstance();
        return TestAccess<CResMgr>::GetLoadedCount(*r, r->GetTypeIndex("bmp"));
    }

    // A 16 x 16 red logo whose top-left 8 x 8 is magenta.
    void WriteLogo()
    {
        std::vector<uint32_t> logo(16 * 16, 0xFFFF0000);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                logo[y * 16 + x] = 0xFFFF00FF;
        ASSERT_TRUE(WriteData("texture/scr_logo.bmp", fixtures::Bmp24(16, 16, logo)));
    }
};

// Left half of the back buffer blue, right half green.
void PaintBackBuffer()
{
    auto back = CRenderSystem::GetInstance().GetBackBuffer();
    ASSERT_TRUE(back);
    PaintHalves(*back);
}

} // namespace

TEST_F(ResourceTextureTest, NamedTexturesLoadFromTheDataFolderAndTheBitmapIsLetGo)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    ASSERT_TRUE(WriteData("texture/effect/ring.bmp", fixtures::Bmp24(8, 4, std::vector<uint32_t>(32, 0xFF336699))));
    CTexture* ring = g_texMgr.GetTexture("effect\\ring.bmp");
    ASSERT_NE(ring, GetNullTexture());
    EXPECT_EQ(ring->GetWidth(), 8u);
    EXPECT_EQ(ring->GetHeight(), 4u);
    EXPECT_EQ(LoadedBitmaps(), 0u); // the pixels live in the texture now
    EXPECT_EQ(g_texMgr.GetTexture("effect\\ring.bmp"), ring);

    // A missing file ends as the cached one-texel stand-in.
    CTexture* missing = g_texMgr.GetTexture("effect\\nothing.bmp");
    EXPECT_EQ(missing->GetWidth(), 1u);
    EXPECT_TRUE(missing->standIn);
    EXPECT_FALSE(ring->standIn);
    EXPECT_EQ(g_texMgr.GetTexture("effect\\nothing.bmp"), missing);
}

TEST_F(ResourceTextureTest, ScreenShotWithLogoDecodesToTheFrameAndTheLogo)
{
    WriteLogo();
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        PaintBackBuffer();
        const std::string path = dir.Path() + "/shot" + std::to_string(kind) + ".jpg";
        ASSERT_TRUE(rig.renderer->SaveScreenShotWithLogo(path.c_str()));
        JpegPicture jpg;
        ASSERT_TRUE(ReadJpegFile(path, jpg));
        ASSERT_EQ(jpg.width, 64);
        ASSERT_EQ(jpg.height, 48);
        EXPECT_TRUE(NearColour(jpg.At(4, 4), 0x0000FF)) << std::hex << jpg.At(4, 4);
        EXPECT_TRUE(NearColour(jpg.At(40, 4), 0x00FF00)) << std::hex << jpg.At(40, 4);
        EXPECT_TRUE(NearColour(jpg.At(61, 45), 0xFF0000)) << std::hex << jpg.At(61, 45); // logo
        EXPECT_TRUE(NearColour(jpg.At(51, 35), 0x00FF00)) << std::hex << jpg.At(51, 35); // its magenta
    }
}

TEST_F(ResourceTextureTest, MissingLogoFailsOnDirectX7AndSavesPlainOnDirectX9)
{
    for (int kind : {0, 2})
    {
        SCOPED_TRACE(kind);
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        PaintBackBuffer();
        const std::string path = dir.Path() + "/plain" + std::to_string(kind) + ".jpg";
        const bool saved = rig.renderer->SaveScreenShotWithLogo(path.c_str());
        EXPECT_EQ(saved, kind == 2);
        EXPECT_EQ(std::filesystem::exists(path), kind == 2);
        if (!saved)
            continue;
        JpegPicture jpg;
        ASSERT_TRUE(ReadJpegFile(path, jpg));
        EXPECT_TRUE(NearColour(jpg.At(61, 45), 0x00FF00));
    }
}

TEST_F(ResourceTextureTest, RegionScreenShotHoldsTheRectangleClippedToTheFrame)
{
    RenderRig rig(0, 128, 96);
    ASSERT_EQ(rig.result, 0);
    PaintBackBuffer();
    const std::string path = dir.Path() + "/region.jpg";
    ASSERT_TRUE(rig.renderer->SaveScreenShotRect(path.c_str(), RECT{10, 20, 110, 70}, nullptr, 0));
    JpegPicture jpg;
    ASSERT_TRUE(ReadJpegFile(path, jpg));
    EXPECT_EQ(jpg.width, 100);
    EXPECT_EQ(jpg.height, 50);
    EXPECT_TRUE(NearColour(jpg.At(10, 10), 0x0000FF));
    EXPECT_TRUE(NearColour(jpg.At(90, 10), 0x00FF00));

    ASSERT_TRUE(rig.renderer->SaveScreenShotRect(path.c_str(), RECT{100, 80, 400, 400}, nullptr, 0));
    ASSERT_TRUE(ReadJpegFile(path, jpg));
    EXPECT_EQ(jpg.width, 28);
    EXPECT_EQ(jpg.height, 16);
    EXPECT_FALSE(rig.renderer->SaveScreenShotRect(path.c_str(), RECT{200, 0, 300, 10}, nullptr, 0));
}
