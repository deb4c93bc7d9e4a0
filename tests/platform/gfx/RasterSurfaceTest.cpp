#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/gfx/NRasterSurface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

TEST(NPixel, PacksAndWidensEveryFormat)
{
    struct Case
    {
        platform::NPixelFormat format;
        uint32_t argb;
        uint32_t raw;
        uint32_t back;
    } cases[] = {
        {platform::NPixelFormat::A1R5G5B5, 0xFFFF00FF, 0xFC1F, 0xFFFF00FF},
        {platform::NPixelFormat::A1R5G5B5, 0x00FF00FF, 0x7C1F, 0x00FF00FF},
        {platform::NPixelFormat::A1R5G5B5, 0xFF000000, 0x8000, 0xFF000000},
        {platform::NPixelFormat::A4R4G4B4, 0xFF101010, 0xF111, 0xFF111111},
        {platform::NPixelFormat::A4R4G4B4, 0x80FF00FF, 0x8F0F, 0x88FF00FF},
        {platform::NPixelFormat::R5G6B5, 0xFFFF00FF, 0xF81F, 0xFFFF00FF},
        {platform::NPixelFormat::R5G6B5, 0x12345678, 0x32AF, 0xFF31557B},
        {platform::NPixelFormat::X1R5G5B5, 0x00FFFFFF, 0x7FFF, 0xFFFFFFFF},
        {platform::NPixelFormat::X8R8G8B8, 0x00123456, 0x00123456, 0xFF123456},
        {platform::NPixelFormat::A8R8G8B8, 0x80123456, 0x80123456, 0x80123456},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(platform::NPixel::FromArgb(c.format, c.argb), c.raw) << std::hex << c.argb;
        EXPECT_EQ(platform::NPixel::ToArgb(c.format, c.raw), c.back) << std::hex << c.argb;
    }
}

TEST(NRasterSurface, RefusesBadSizesAndDoubleLocks)
{
    platform::NRasterSurface s;
    EXPECT_FALSE(s.Create(0, 4, platform::NPixelFormat::A8R8G8B8));
    EXPECT_FALSE(s.Create(4, 20000, platform::NPixelFormat::A8R8G8B8));
    EXPECT_FALSE(s.Create(4, 4, platform::NPixelFormat::Unknown));
    ASSERT_TRUE(s.Create(8, 4, platform::NPixelFormat::R5G6B5, 0));
    EXPECT_EQ(s.LevelCount(), 4); // 8x4, 4x2, 2x1, 1x1
    EXPECT_EQ(s.Width(3), 1);

    platform::NRasterSurface::LockInfo info;
    platform::NRect outside{4, 0, 9, 4};
    EXPECT_FALSE(s.Lock(&outside, info));
    EXPECT_EQ(info.bits, nullptr);
    platform::NRect inner{2, 1, 6, 3};
    ASSERT_TRUE(s.Lock(&inner, info));
    EXPECT_EQ(info.pitch, 16);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.bitsPerPixel, 16);
    EXPECT_EQ(info.bits, s.Bits() + 16 + 4);
    platform::NRasterSurface::LockInfo again;
    EXPECT_FALSE(s.Lock(nullptr, again));
    EXPECT_TRUE(s.Unlock());
    EXPECT_FALSE(s.Unlock());
}

TEST(NRasterSurface, KeyedBltSkipsKeyPixelsAndConverts)
{
    platform::NRasterSurface src, dst;
    ASSERT_TRUE(src.Create(2, 1, platform::NPixelFormat::R5G6B5));
    ASSERT_TRUE(dst.Create(4, 2, platform::NPixelFormat::X8R8G8B8));
    src.SetRaw(0, 0, 0xF81F); // magenta
    src.SetRaw(1, 0, 0x07E0); // green
    src.SetColorKey(true, 0xF81F);
    dst.Fill(nullptr, 0x00112233);
    platform::NRect to{1, 1, 3, 2};
    ASSERT_TRUE(dst.Blt(&to, src, nullptr, platform::NBLT_SRCCOLORKEY));
    EXPECT_EQ(dst.GetArgb(1, 1), 0xFF112233u);
    EXPECT_EQ(dst.GetArgb(2, 1), 0xFF00FF00u);
    // Without the key flag every pixel is copied.
    ASSERT_TRUE(dst.Blt(&to, src, nullptr, 0));
    EXPECT_EQ(dst.GetArgb(1, 1), 0xFFFF00FFu);
}

TEST(NRasterSurface, StretchesNearestOrLinearAndClipsAtTheEdges)
{
    platform::NRasterSurface src, dst;
    ASSERT_TRUE(src.Create(2, 1, platform::NPixelFormat::A8R8G8B8));
    src.SetRaw(0, 0, 0xFF000000);
    src.SetRaw(1, 0, 0xFFFF0000);
    ASSERT_TRUE(dst.Create(4, 1, platform::NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(dst.Blt(nullptr, src, nullptr, 0));
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFFFF0000, 0xFFFF0000}));
    ASSERT_TRUE(dst.Blt(nullptr, src, nullptr, platform::NBLT_LINEAR));
    // Destination centres map to source 0.0 (clamped), 0.25, 0.75 and 1.0 (clamped).
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFF000000, 0xFF400000, 0xFFBF0000, 0xFFFF0000}));

    // A destination that starts left of the surface shows only the source's right part.
    dst.Fill(nullptr, 0);
    platform::NRect shifted{-1, 0, 1, 1};
    ASSERT_TRUE(dst.Blt(&shifted, src, nullptr, 0));
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFFFF0000, 0, 0, 0}));
}

TEST(NRasterSurface, BoxFilteredMipsAverageFourTexels)
{
    platform::NRasterSurface s;
    ASSERT_TRUE(s.Create(2, 2, platform::NPixelFormat::A8R8G8B8, 0));
    s.SetRaw(0, 0, 0xFF000000);
    s.SetRaw(1, 0, 0xFFFF0000);
    s.SetRaw(0, 1, 0xFF00FF00);
    s.SetRaw(1, 1, 0x000000FF);
    s.GenerateMips();
    EXPECT_EQ(s.GetArgb(0, 0, 1), 0xBF404040u);
}

TEST(NPngFile, RoundTripsAndRefusesBrokenFiles)
{
    auto dir = std::filesystem::temp_directory_path() / "velkaris-png-test";
    std::filesystem::create_directories(dir);
    std::vector<uint32_t> pixels{0xFF102030, 0x80FFFFFF, 0x00000000, 0xFFABCDEF, 0x12345678, 0xFF000000};
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(platform::NPngFile::Save(path, pixels, 3, 2));
    std::vector<uint32_t> back;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(path, back, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, pixels);

    std::string broken = (dir / "broken.png").string();
    {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream out(broken, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    }
    EXPECT_FALSE(platform::NPngFile::Load(broken, back, w, h));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(platform::NPngFile::Load((dir / "missing.png").string(), back, w, h));
    std::filesystem::remove_all(dir);
}

TEST(NMemoryPresentTarget, KeepsTheSourceRectangleOfTheLastFrame)
{
    platform::NRasterSurface frame;
    ASSERT_TRUE(frame.Create(4, 4, platform::NPixelFormat::X8R8G8B8));
    frame.SetRaw(1, 1, 0x00ABCDEF);
    platform::NMemoryPresentTarget target(2, 2);
    ASSERT_TRUE(target.Show(frame, platform::NRect{1, 1, 3, 3}));
    EXPECT_EQ(target.FrameWidth(), 2);
    EXPECT_EQ(target.Frame()[0], 0xFFABCDEFu);
    EXPECT_EQ(target.PresentCount(), 1u);
}
