#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/gfx/NRasterSurface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace platform;

TEST(NPixel, PacksAndWidensEveryFormat)
{
    struct Case
    {
        NPixelFormat format;
        uint32_t argb;
        uint32_t raw;
        uint32_t back;
    } cases[] = {
        {NPixelFormat::A1R5G5B5, 0xFFFF00FF, 0xFC1F, 0xFFFF00FF},
        {NPixelFormat::A1R5G5B5, 0x00FF00FF, 0x7C1F, 0x00FF00FF},
        {NPixelFormat::A1R5G5B5, 0xFF000000, 0x8000, 0xFF000000},
        {NPixelFormat::A4R4G4B4, 0xFF101010, 0xF111, 0xFF111111},
        {NPixelFormat::A4R4G4B4, 0x80FF00FF, 0x8F0F, 0x88FF00FF},
        {NPixelFormat::R5G6B5, 0xFFFF00FF, 0xF81F, 0xFFFF00FF},
        {NPixelFormat::R5G6B5, 0x12345678, 0x32AF, 0xFF31557B},
        {NPixelFormat::X1R5G5B5, 0x00FFFFFF, 0x7FFF, 0xFFFFFFFF},
        {NPixelFormat::X8R8G8B8, 0x00123456, 0x00123456, 0xFF123456},
        {NPixelFormat::A8R8G8B8, 0x80123456, 0x80123456, 0x80123456},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NPixel::FromArgb(c.format, c.argb), c.raw) << std::hex << c.argb;
        EXPECT_EQ(NPixel::ToArgb(c.format, c.raw), c.back) << std::hex << c.argb;
    }
}

TEST(NRasterSurface, RefusesBadSizesAndDoubleLocks)
{
    NRasterSurface s;
    EXPECT_FALSE(s.Create(0, 4, NPixelFormat::A8R8G8B8));
    EXPECT_FALSE(s.Create(4, 20000, NPixelFormat::A8R8G8B8));
    EXPECT_FALSE(s.Create(4, 4, NPixelFormat::Unknown));
    ASSERT_TRUE(s.Create(8, 4, NPixelFormat::R5G6B5, 0));
    EXPECT_EQ(s.LevelCount(), 4); // 8x4, 4x2, 2x1, 1x1
    EXPECT_EQ(s.Width(3), 1);

    NRasterSurface::LockInfo info;
    NRect outside{4, 0, 9, 4};
    EXPECT_FALSE(s.Lock(&outside, info));
    EXPECT_EQ(info.bits, nullptr);
    NRect inner{2, 1, 6, 3};
    ASSERT_TRUE(s.Lock(&inner, info));
    EXPECT_EQ(info.pitch, 16);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.bitsPerPixel, 16);
    EXPECT_EQ(info.bits, s.Bits() + 16 + 4);
    NRasterSurface::LockInfo again;
    EXPECT_FALSE(s.Lock(nullptr, again));
    EXPECT_TRUE(s.Unlock());
    EXPECT_FALSE(s.Unlock());
}

TEST(NRasterSurface, KeyedBltSkipsKeyPixelsAndConverts)
{
    NRasterSurface src, dst;
    ASSERT_TRUE(src.Create(2, 1, NPixelFormat::R5G6B5));
    ASSERT_TRUE(dst.Create(4, 2, NPixelFormat::X8R8G8B8));
    src.SetRaw(0, 0, 0xF81F); // magenta
    src.SetRaw(1, 0, 0x07E0); // green
    src.SetColorKey(true, 0xF81F);
    dst.Fill(nullptr, 0x00112233);
    NRect to{1, 1, 3, 2};
    ASSERT_TRUE(dst.Blt(&to, src, nullptr, NBLT_SRCCOLORKEY));
    EXPECT_EQ(dst.GetArgb(1, 1), 0xFF112233u);
    EXPECT_EQ(dst.GetArgb(2, 1), 0xFF00FF00u);
    // Without the key flag every pixel is copied.
    ASSERT_TRUE(dst.Blt(&to, src, nullptr, 0));
    EXPECT_EQ(dst.GetArgb(1, 1), 0xFFFF00FFu);
}

TEST(NRasterSurface, StretchesNearestOrLinearAndClipsAtTheEdges)
{
    NRasterSurface src, dst;
    ASSERT_TRUE(src.Create(2, 1, NPixelFormat::A8R8G8B8));
    src.SetRaw(0, 0, 0xFF000000);
    src.SetRaw(1, 0, 0xFFFF0000);
    ASSERT_TRUE(dst.Create(4, 1, NPixelFormat::A8R8G8B8));
    ASSERT_TRUE(dst.Blt(nullptr, src, nullptr, 0));
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFFFF0000, 0xFFFF0000}));
    ASSERT_TRUE(dst.Blt(nullptr, src, nullptr, NBLT_LINEAR));
    // Destination centres map to source 0.0 (clamped), 0.25, 0.75 and 1.0 (clamped).
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFF000000, 0xFF400000, 0xFFBF0000, 0xFFFF0000}));

    // A destination that starts left of the surface shows only the source's right part.
    dst.Fill(nullptr, 0);
    NRect shifted{-1, 0, 1, 1};
    ASSERT_TRUE(dst.Blt(&shifted, src, nullptr, 0));
    EXPECT_EQ(dst.ReadArgb(), (std::vector<uint32_t>{0xFFFF0000, 0, 0, 0}));
}

TEST(NRasterSurface, BoxFilteredMipsAverageFourTexels)
{
    NRasterSurface s;
    ASSERT_TRUE(s.Create(2, 2, NPixelFormat::A8R8G8B8, 0));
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
    ASSERT_TRUE(NPngFile::Save(path, pixels, 3, 2));
    std::vector<uint32_t> back;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(NPngFile::Load(path, back, w, h));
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
    EXPECT_FALSE(NPngFile::Load(broken, back, w, h));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(NPngFile::Load((dir / "missing.png").string(), back, w, h));
    std::filesystem::remove_all(dir);
}

TEST(NMemoryPresentTarget, KeepsTheSourceRectangleOfTheLastFrame)
{
    NRasterSurface frame;
    ASSERT_TRUE(frame.Create(4, 4, NPixelFormat::X8R8G8B8));
    frame.SetRaw(1, 1, 0x00ABCDEF);
    NMemoryPresentTarget target(2, 2);
    ASSERT_TRUE(target.Show(frame, NRect{1, 1, 3, 3}));
    EXPECT_EQ(target.FrameWidth(), 2);
    EXPECT_EQ(target.Frame()[0], 0xFFABCDEFu);
    EXPECT_EQ(target.PresentCount(), 1u);
}
