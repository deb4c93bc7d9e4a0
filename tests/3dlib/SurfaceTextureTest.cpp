#include "3dlib/CSurface.h"
#include "3dlib/CTexture.h"
#include "3dlib/SpriteImageView.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/renderer/CTextureDX7.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "3dlib/rendererdx9/CTextureDX9.h"
#include "RenderTestRig.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

uint32_t Read16(const SSurfaceLockInfo& l, int x, int y)
{
    uint16_t v;
    std::memcpy(&v, l.bits + y * l.pitch + x * 2, 2);
    return v;
}

uint32_t Read32(const SSurfaceLockInfo& l, int x, int y)
{
    uint32_t v;
    std::memcpy(&v, l.bits + y * l.pitch + x * 4, 4);
    return v;
}

} // namespace

TEST(CSurface, SizesRoundUpToMultiplesOfFour)
{
    for (int kind : {1, 2})
    {
        RenderRig rig(kind);
        std::unique_ptr<CSurface> s(rig.system().CreateSurface(253, 101));
        EXPECT_EQ(s->GetWidth(), 256u) << kind;
        EXPECT_EQ(s->GetHeight(), 104u) << kind;
    }
}

TEST(CSurface, MagentaUpdatesDifferBetweenBackEnds)
{
    // DirectX 7 on a 16-bit screen keeps the old pixel; DirectX 9 writes 0.
    {
        ScopedRestore display(g_displaySettings, DisplaySettings{});
        platform::NMemoryPresentTarget window(16, 16);
        CRenderSystem& rs = CRenderSystem::GetInstance();
        rs.Release();
        g_displaySettings.fullScreen = 1;
        g_displaySettings.width = 640;
        g_displaySettings.height = 480;
        g_displaySettings.bitsPerPixel = 16;
        ASSERT_EQ(rs.Init(1, &window), S_OK);
        std::unique_ptr<CSurface> s(rs.CreateSurface(4, 4));
        const uint32_t green = 0xFF00FF00, magenta = 0xFFFF00FF;
        s->Update(0, 0, 1, 1, &green, false, 0);
        s->Update(0, 0, 1, 1, &magenta, false, 0);
        SSurfaceLockInfo l = s->Lock();
        EXPECT_EQ(Read16(l, 0, 0), 0x07E0u);
        s->Unlock();
        s.reset();
        rs.Shutdown();
        rs.Release();
    }
    RenderRig rig(2);
    std::unique_ptr<CSurface> s(rig.system().CreateSurface(4, 4));
    const uint32_t pixels[2] = {0xFF00FF00, 0x12FF00FF};
    s->Update(0, 0, 2, 1, pixels, false, 0);
    SSurfaceLockInfo l = s->Lock();
    EXPECT_EQ(Read32(l, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(Read32(l, 1, 0), 0u);
    s->Unlock();
}

TEST(CSurface, BltAtNegativeXCutsOnDX7AndMovesOnDX9)
{
    for (int kind : {1, 2})
    {
        RenderRig rig(kind, 32, 4);
        std::unique_ptr<CSurface> s(rig.system().CreateSurface(16, 4));
        std::vector<uint32_t> columns(16 * 4);
        for (int i = 0; i < 64; ++i)
            columns[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>((i % 16) * 10);
        s->Update(0, 0, 16, 4, columns.data(), false, 0);
        s->Fill(nullptr, 0); // fill works...
        s->Update(0, 0, 16, 4, columns.data(), false, 0); // ...and the picture is back
        s->BltToBackBuffer(-10, 0, 16, 4, 0xFFFFFFFF);
        std::shared_ptr<CSurface> back = rig.system().GetBackBuffer();
        SSurfaceLockInfo l = back->Lock();
        ASSERT_TRUE(l.locked);
        EXPECT_EQ(Read32(l, 0, 0) & 0xFF, kind == 1 ? 100u : 0u) << kind;
        back->Unlock();
    }
}

TEST(CSurface, EmptySurfaceToleratesEveryOperation)
{
    RenderRig rig(1);
    CRenderSystem::GetInstance().Shutdown(); // the device is gone: surfaces come out empty
    std::unique_ptr<CSurface> s(rig.system().CreateSurface(8, 8));
    SSurfaceLockInfo l = s->Lock();
    EXPECT_FALSE(l.locked);
    EXPECT_EQ(l.bits, nullptr);
    EXPECT_EQ(l.pitch, 0);
    HDC dc = nullptr;
    EXPECT_FALSE(s->GetDC(&dc));
    const uint32_t p = 0xFFFFFFFF;
    s->Update(0, 0, 1, 1, &p, false, 0);
    s->Fill(nullptr, 0);
    s->BltToBackBuffer(0, 0, 8, 8, 0);
}

TEST(CTexture, SixteenBitUploadsFollowTheTransparencyRules)
{
    struct Case
    {
        int format;
        uint32_t argb;
        bool black;
        uint32_t dx7, dx9;
    } cases[] = {
        {PF_A1R5G5B5, 0xFFFF00FF, false, 0, 0},
        {PF_A1R5G5B5, 0x00FF00FF, false, 0x7C1F, 0},
        {PF_A1R5G5B5, 0xFF000000, true, 0, 0},
        {PF_A1R5G5B5, 0xFF000000, false, 0x8000, 0x8000},
        {PF_A4R4G4B4, 0xFFFF00FF, false, 0, 0},
        {PF_A4R4G4B4, 0xFF101010, false, 0xF111, 0xF111},
        {PF_A4R4G4B4, 0xF0000000, true, 0, 0},
        {PF_R5G6B5, 0xFFFF00FF, false, 0xF81F, 0xF81F},
    };
    for (int kind : {1, 2})
    {
        RenderRig rig(kind);
        for (const Case& c : cases)
        {
            std::unique_ptr<CTexture> t(rig.system().CreateTexture(4, 4, c.format, 0, 0));
            t->Update(0, 0, 1, 1, &c.argb, c.black, 0);
            SSurfaceLockInfo l = t->Lock();
            ASSERT_TRUE(l.locked);
            EXPECT_EQ(Read16(l, 0, 0), kind == 1 ? c.dx7 : c.dx9)
                << "kind " << kind << " format " << c.format << " " << std::hex << c.argb;
            t->Unlock();
        }
    }
}

TEST(CTexture, LargePicturesAreSampledInSteps)
{
    RenderRig rig(1);
    auto* dx7 = static_cast<CRenderSystemDX7*>(rig.system().GetBackEnd());
    dx7->Device()->SetTextureLimits(1, 1, 256, 256, 0);
    std::vector<uint32_t> picture(300 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture[static_cast<size_t>(y * 300 + x)] = 0xFF000000u | static_cast<uint32_t>(x << 8 | y);
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(300, 200, PF_A8R8G8B8, 0, 0));
    EXPECT_EQ(t->textureWidth, 256u);
    EXPECT_EQ(t->textureHeight, 256u);
    t->Update(0, 0, 300, 200, picture.data(), false, 0);
    EXPECT_EQ(t->imageWidth, 150);
    // 200 rows fit the 256 rows of the texture: only the columns are halved.
    EXPECT_EQ(t->imageHeight, 200);
    SSurfaceLockInfo l = t->Lock();
    EXPECT_EQ(Read32(l, 7, 5), 0xFF000000u | (14u << 8) | 5u);
    t->Unlock();

    // Limits and aspect ratio of the device shape the texture size.
    uint32_t w = 100, h = 3;
    dx7->Device()->SetTextureLimits(8, 8, 256, 256, 8);
    dx7->Device()->AdjustTextureSize(w, h);
    EXPECT_EQ(w, 128u);
    EXPECT_EQ(h, 16u);
}

TEST(CTexture, DX9SizesAndStagedUploads)
{
    RenderRig rig(2);
    auto* dx9 = static_cast<CRenderSystemDX9*>(rig.system().GetBackEnd());
    dx9->Device()->SetTextureLimits(2048, 2048, 8);
    uint32_t w = 300, h = 20;
    dx9->Device()->AdjustTextureSize(w, h);
    EXPECT_EQ(w, 512u);
    EXPECT_EQ(h, 64u);

    std::unique_ptr<CTexture> t(rig.system().CreateTexture(64, 64, PF_A8R8G8B8, 0, 1));
    std::vector<uint32_t> all(64 * 64, 0xFF123456);
    t->Update(0, 0, 64, 64, all.data(), false, 0);
    std::vector<uint32_t> part(16 * 16, 0xFFABCDEF);
    t->Update(0, 0, 16, 16, part.data(), false, 0);
    SSurfaceLockInfo l = t->Lock();
    EXPECT_EQ(Read32(l, 15, 15), 0xFFABCDEFu);
    EXPECT_EQ(Read32(l, 16, 0), 0u);
    EXPECT_EQ(Read32(l, 63, 63), 0u);
    t->Unlock();

    std::unique_ptr<CTexture> target(static_cast<CTexture*>(
        new CTextureDX9(dx9->Device(), std::make_unique<platform::NRasterSurface>(), true)));
    EXPECT_EQ(target->pixelFormat, -1);
    auto surface = std::make_unique<platform::NRasterSurface>();
    surface->Create(512, 256, platform::NPixelFormat::A8R8G8B8);
    CTextureDX9 rt(dx9->Device(), std::move(surface), true);
    EXPECT_EQ(rt.GetWidth(), 512u);
    EXPECT_EQ(rt.GetHeight(), 256u);
    EXPECT_EQ(rt.pixelFormat, PF_A8R8G8B8);
}

TEST(CTexture, UpdateFarOutsideTheTextureReturnsAtOnceAndWritesNothing)
{
    RenderRig rig(2);
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(64, 64, PF_A8R8G8B8, 0, 0));
    std::vector<uint32_t> all(64 * 64, 0xFF123456);
    t->Update(0, 0, 64, 64, all.data(), false, 0);
    const uint32_t pixel = 0xFFABCDEF;
    // The sampling step is worked out in one go: counted up one by one, this offset kept
    // the update busy for seconds before it wrote nothing.
    t->Update(2'000'000'000, 2'000'000'000, 1, 1, &pixel, false, 0);
    SSurfaceLockInfo l = t->Lock();
    ASSERT_TRUE(l.locked);
    EXPECT_EQ(Read32(l, 0, 0), 0xFF123456u);
    EXPECT_EQ(Read32(l, 63, 63), 0xFF123456u);
    t->Unlock();
}

TEST(CTexture, DX7RefusesX1R5G5B5WithAnErrorBox)
{
    RenderRig rig(1);
    std::vector<std::string> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook([&](const platform::MessageBox::Shown& b) {
        boxes.push_back(b.text);
        return 0;
    });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    // The box shows the text as the player reads it.
    const std::string noFormat = "TBX 를 구동할 수 없는 비디오시스템입니다";
    // X1R5G5B5 also looks for a device format and finds none; codes that name no format
    // at all stop at the first box.
    struct Case
    {
        int32_t format;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {PF_X1R5G5B5, {"Create Texture::Unsupported pixelformat", noFormat}},
        {5, {"Create Texture::Unsupported pixelformat"}},
        {-1, {"Create Texture::Unsupported pixelformat"}},
    };
    for (const Case& c : cases)
    {
        const int32_t format = c.format;
        SCOPED_TRACE(format);
        boxes.clear();
        std::unique_ptr<CTexture> t(rig.system().CreateTexture(8, 8, format, 0, 0));
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(t->DeviceSurface(), nullptr);
        EXPECT_FALSE(t->Lock().locked);
        EXPECT_FALSE(t->CopyFrom(t.get(), 0, 0, 1, 1, 0, 0, 1, 1));
    }
    // The four formats it has come without a box.
    boxes.clear();
    for (int32_t format : {PF_A1R5G5B5, PF_A4R4G4B4, PF_R5G6B5, PF_A8R8G8B8})
    {
        std::unique_ptr<CTexture> t(rig.system().CreateTexture(8, 8, format, 0, 0));
        EXPECT_NE(t->DeviceSurface(), nullptr) << format;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST(CTexture, DX7FormatTheVideoCardLacksShowsTheVideoSystemBox)
{
    RenderRig rig(1);
    auto* dx7 = static_cast<CRenderSystemDX7*>(rig.system().GetBackEnd());
    std::vector<std::string> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook(
        [&](const platform::MessageBox::Shown& b)
        {
            boxes.push_back(b.text);
            return 0;
        });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    // A card with 16-bit textures of one alpha bit, but none of four alpha bits.
    dx7->Device()->SetTextureFormats({platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::A1R5G5B5});
    std::unique_ptr<CTexture> lacking(rig.system().CreateTexture(8, 8, PF_A4R4G4B4, 0, 0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TBX 를 구동할 수 없는 비디오시스템입니다");
    EXPECT_EQ(lacking->DeviceSurface(), nullptr);
    EXPECT_FALSE(lacking->Lock().locked);
    // The format it has is found once and kept.
    boxes.clear();
    std::unique_ptr<CTexture> first(rig.system().CreateTexture(8, 8, PF_A1R5G5B5, 0, 0));
    dx7->Device()->SetTextureFormats({});
    std::unique_ptr<CTexture> second(rig.system().CreateTexture(8, 8, PF_A1R5G5B5, 0, 0));
    EXPECT_TRUE(boxes.empty());
    ASSERT_NE(second->DeviceSurface(), nullptr);
    EXPECT_EQ(second->DeviceSurface()->Format(), platform::NPixelFormat::A1R5G5B5);
}

TEST(CTexture, TrilinearTexturesCarryMipLevelsMadeFromTheTopLevel)
{
    RenderRig rig(1);
    ScopedRestore trilinear(g_displaySettings.trilinear, 1);
    rig.system().UpdateMipmapOption();
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(256, 64, PF_A8R8G8B8, 0, 0));
    ASSERT_NE(t->DeviceSurface(), nullptr);
    EXPECT_EQ(t->DeviceSurface()->LevelCount(), 6);
    EXPECT_EQ(t->DeviceSurface()->Width(5), 8);
    std::vector<uint32_t> red(256 * 64, 0xFFFF0000);
    t->Update(0, 0, 256, 64, red.data(), false, 0);
    EXPECT_EQ(t->DeviceSurface()->GetArgb(3, 1, 5), 0xFFFF0000u);
}

TEST(WriteSpriteA1R5G5B5, RunsCrossRowsAndTruncatedDataStops)
{
    uint32_t palette[256] = {};
    palette[1] = 0x00008001;
    palette[2] = 0x0000FFFF;
    // 3 x 2: [1, run of 3 (crossing the row), 2, 1]
    const uint8_t data[] = {1, 0, 3, 2, 1};
    std::vector<uint16_t> out(6, 0xEEEE);
    WriteSpriteA1R5G5B5(SpriteImageView{3, 2, data, sizeof(data)}, palette, reinterpret_cast<uint8_t*>(out.data()),
                        6);
    EXPECT_EQ(out, (std::vector<uint16_t>{0x8001, 0, 0, 0, 0xFFFF, 0x8001}));

    std::vector<uint16_t> cut(6, 0xEEEE);
    WriteSpriteA1R5G5B5(SpriteImageView{3, 2, data, 3}, palette, reinterpret_cast<uint8_t*>(cut.data()), 6);
    EXPECT_EQ(cut, (std::vector<uint16_t>{0x8001, 0, 0, 0, 0xEEEE, 0xEEEE}));
}

TEST(CTexture, PinCountNeverGoesBelowZeroAndNamesAreBounded)
{
    RenderRig rig(2);
    std::unique_ptr<CTexture> t(rig.system().CreateTexture(4, 4, PF_A8R8G8B8, 0, 0));
    EXPECT_EQ(t->Unpin(), 0u);
    t->Pin();
    t->Pin();
    EXPECT_EQ(t->Unpin(), 1u);
    std::string longName(300, 'a');
    t->SetName(longName.c_str());
    EXPECT_EQ(std::string(t->name).size(), 255u);
}
