#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/gfx/NRasterSurface.h"
#include "tests/support/NRasterSurfaceAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_EQ(TestAccess<platform::NRasterSurface>::ReadArgb(dst),
              (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFFFF0000, 0xFFFF0000}));
    ASSERT_TRUE(dst.Blt(nullptr, src, nullptr, platform::NBLT_LINEAR));
    // Destination centres map to source 0.0 (clamped), 0.25, 0.75 and 1.0 (clamped).
    EXPECT_EQ(TestAccess<platform::NRasterSurface>::ReadArgb(dst),
              (std::vector<uint32_t>{0xFF000000, 0xFF400000, 0xFFBF0000, 0xFFFF0000}));

    // A destination that starts left of the surface shows only the source's right part.
    dst.Fill(nullptr, 0);
    platform::NRect shifted{-1, 0, 1, 1};
    ASSERT_TRUE(dst.Blt(&shifted, src, nullptr, 0));
    EXPECT_EQ(TestAccess<platform::NRasterSurface>::ReadArgb(dst),
              (std::vector<uint32_t>{0xFFFF0000, 0, 0, 0}));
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

namespace
{

// A frame of 100 x 70 (blocks of 32: four across, the last 4 wide; three down, the last
// 6 high) in the format, every pixel its own colour.
void FillBlockFrame(platform::NRasterSurface& frame, platform::NPixelFormat format)
{
    frame.Create(100, 70, format);
    for (int32_t y = 0; y < 70; ++y)
        for (int32_t x = 0; x < 100; ++x)
            frame.SetArgb(x, y, 0x00010203u * static_cast<uint32_t>(x) + 0x00030100u * static_cast<uint32_t>(y));
}

std::vector<uint32_t> Opaque(const platform::NRasterSurface& frame, const platform::NRect& r)
{
    std::vector<uint32_t> out(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    platform::NRasterSurface::CopyArgbRows(frame, r, out.data());
    return out;
}

} // namespace

TEST(NRasterSurface, UpdateArgbBlocksWritesAndNamesOnlyTheBlocksThatDiffer)
{
    using platform::NRect;
    constexpr size_t kPitch = 110; // wider than the picture: rows do not follow each other
    struct Case
    {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> changedPixels;
        std::vector<NRect> sent;
    } cases[] = {
        {"the same frame", {}, {}},
        {"one pixel", {{40, 33}}, {{32, 32, 64, 64}}},
        {"the last, narrow block of the last row", {{99, 69}}, {{96, 64, 100, 70}}},
        {"two blocks side by side join", {{31, 0}, {32, 5}}, {{0, 0, 64, 32}}},
        {"blocks apart stay apart", {{0, 0}, {70, 10}}, {{0, 0, 32, 32}, {64, 0, 96, 32}}},
        {"one a row", {{5, 5}, {5, 40}}, {{0, 0, 32, 32}, {0, 32, 32, 64}}},
    };
    for (platform::NPixelFormat format : {platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::R5G6B5})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (format == platform::NPixelFormat::R5G6B5 ? ", 16-bit" : ", 32-bit"));
            platform::NRasterSurface frame;
            FillBlockFrame(frame, format);
            const NRect all{0, 0, 100, 70};
            std::vector<uint32_t> picture(kPitch * 70, 0xDEADBEEFu);
            std::vector<NRect> sent;
            platform::NRasterSurface::UpdateArgbBlocks(frame, all, picture.data(), kPitch, 32, false, sent);
            ASSERT_EQ(sent.size(), 3u); // every block of a picture that held another frame, one run a row
            for (const auto& [x, y] : c.changedPixels)
                frame.SetArgb(x, y, 0x00FFFFFFu);
            sent.clear();
            platform::NRasterSurface::UpdateArgbBlocks(frame, all, picture.data(), kPitch, 32, false, sent);
            ASSERT_EQ(sent.size(), c.sent.size());
            for (size_t i = 0; i < sent.size(); ++i)
            {
                EXPECT_EQ(sent[i].left, c.sent[i].left) << i;
                EXPECT_EQ(sent[i].top, c.sent[i].top) << i;
                EXPECT_EQ(sent[i].right, c.sent[i].right) << i;
                EXPECT_EQ(sent[i].bottom, c.sent[i].bottom) << i;
            }
            // The picture holds the frame, opaque, and nothing was written past its rows.
            const std::vector<uint32_t> expected = Opaque(frame, all);
            for (int32_t y = 0; y < 70; ++y)
            {
                ASSERT_TRUE(std::equal(expected.begin() + y * 100, expected.begin() + (y + 1) * 100,
                                       picture.begin() + static_cast<long>(y * kPitch)))
                    << "row " << y;
                for (size_t x = 100; x < kPitch; ++x)
                    ASSERT_EQ(picture[static_cast<size_t>(y) * kPitch + x], 0xDEADBEEFu);
            }
        }
    }
}

TEST(NRasterSurface, UpdateArgbBlocksSendsAWholeFrameWhenToldAndTakesASourceRectangle)
{
    platform::NRasterSurface frame;
    FillBlockFrame(frame, platform::NPixelFormat::X8R8G8B8);
    // A part of the frame: its blocks count from the part's corner.
    const platform::NRect part{10, 20, 60, 70};
    std::vector<uint32_t> picture = Opaque(frame, part);
    std::vector<platform::NRect> sent;
    platform::NRasterSurface::UpdateArgbBlocks(frame, part, picture.data(), 50, 32, false, sent);
    EXPECT_TRUE(sent.empty());
    platform::NRasterSurface::UpdateArgbBlocks(frame, part, picture.data(), 50, 32, true, sent);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].right, 50);
    EXPECT_EQ(sent[0].bottom, 32);
    EXPECT_EQ(sent[1].top, 32);
    EXPECT_EQ(sent[1].bottom, 50);
    // A rectangle outside the frame writes nothing.
    sent.clear();
    platform::NRasterSurface::UpdateArgbBlocks(frame, {50, 0, 120, 10}, picture.data(), 70, 32, true, sent);
    EXPECT_TRUE(sent.empty());
}
