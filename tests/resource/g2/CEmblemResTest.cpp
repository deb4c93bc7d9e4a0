#include "resource/CEmblemRes.h"

#include "tests/support/CEmblemResAccess.h"
#include "tests/support/ImageWriters.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace
{

std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw)
{
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(length);
    compress(out.data(), &length, raw.data(), static_cast<uLong>(raw.size()));
    out.resize(length);
    return out;
}

// A bitmap file image of the given total size: "BM" and zero bytes.
std::vector<uint8_t> BitmapOfSize(size_t size)
{
    std::vector<uint8_t> bytes(size, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    return bytes;
}

class CEmblemResTest : public ::testing::Test
{
protected:
    void SetUp() override { TestAccess<CEmblemRes>::ClearBadEmblems(); }
    void TearDown() override { TestAccess<CEmblemRes>::ClearBadEmblems(); }
};

} // namespace

bool IsBlankImage(const CGifRes& image)
{
    if (image.GetWidth() != 24 || image.GetHeight() != 24 || !image.GetPixels())
        return false;
    for (int i = 0; i < 24 * 24; ++i)
        if (image.GetPixels()[i] != 0xFFFFFFFFu)
            return false;
    return true;
}

TEST_F(CEmblemResTest, InflatesUpToTheSizeLimitIntoTheImage)
{
    // A 24 x 24 bitmap followed by padding up to exactly the largest inflated size.
    std::vector<uint32_t> pixels(24 * 24, 0xFF405060u);
    pixels[0] = 0xFF102030u;
    pixels[24 * 24 - 1] = 0xFFA0B0C0u;
    auto bitmap = fixtures::Bmp24(24, 24, pixels);
    bitmap.resize(CEmblemRes::kMaxInflatedBytes, 0);
    const auto file = Compress(bitmap);
    CEmblemRes emblem;
    ASSERT_TRUE(emblem.LoadFromMemory("..\\_tmpEmblem\\guild_1.ebm", file.data(), file.size()));
    EXPECT_FALSE(emblem.IsBlank());
    const CGifRes& image = emblem.GetImage();
    ASSERT_EQ(image.GetWidth(), 24);
    ASSERT_EQ(image.GetHeight(), 24);
    EXPECT_EQ(image.GetPixels()[0] & 0xFFFFFFu, 0x102030u);
    EXPECT_EQ(image.GetPixels()[1] & 0xFFFFFFu, 0x405060u);
    EXPECT_EQ(image.GetPixels()[24 * 24 - 1] & 0xFFFFFFu, 0xA0B0C0u);
    emblem.Reset();
    EXPECT_EQ(emblem.GetImage().GetPixels(), nullptr);
}

TEST_F(CEmblemResTest, DamagedEmblemsShowBlankAndAreRememberedByBaseName)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"a\\oversize.ebm", Compress(BitmapOfSize(CEmblemRes::kMaxInflatedBytes + 1))},
        {"a\\garbage.ebm", {1, 2, 3, 4, 5}},
        {"a\\notbitmap.ebm", Compress(std::vector<uint8_t>(100, 'x'))},
        {"a\\brokenbitmap.ebm", Compress(BitmapOfSize(100))},
        {"a\\notemblemsize.ebm", Compress(fixtures::Bmp24(2, 2, std::vector<uint32_t>(4, 0)))},
    };
    for (const Case& c : cases)
    {
        CEmblemRes emblem;
        EXPECT_TRUE(emblem.LoadFromMemory(c.name, c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_TRUE(emblem.IsBlank()) << c.name;
        EXPECT_TRUE(IsBlankImage(emblem.GetImage())) << c.name;
    }
    EXPECT_TRUE(CEmblemRes::IsBadEmblem("other\\folder\\garbage.ebm"));
    // A good file under a remembered name is not decoded again.
    const auto good = Compress(fixtures::Bmp24(1, 1, {0xFF000000u}));
    CEmblemRes again;
    EXPECT_TRUE(again.LoadFromMemory("a\\garbage.ebm", good.data(), good.size()));
    EXPECT_TRUE(again.IsBlank());
    EXPECT_TRUE(IsBlankImage(again.GetImage()));
}
