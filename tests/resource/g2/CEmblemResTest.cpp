#include "resource/CEmblemRes.h"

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
    void SetUp() override { CEmblemRes::ClearBadEmblems(); }
    void TearDown() override { CEmblemRes::ClearBadEmblems(); }
};

} // namespace

TEST_F(CEmblemResTest, InflatesUpToTheSizeLimit)
{
    const auto bitmap = BitmapOfSize(CEmblemRes::kMaxInflatedBytes);
    const auto file = Compress(bitmap);
    CEmblemRes emblem;
    ASSERT_TRUE(emblem.LoadFromMemory("..\\_tmpEmblem\\guild_1.ebm", file.data(), file.size()));
    EXPECT_FALSE(emblem.IsBlank());
    EXPECT_EQ(emblem.GetBitmapFile(), bitmap);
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
    };
    for (const Case& c : cases)
    {
        CEmblemRes emblem;
        EXPECT_TRUE(emblem.LoadFromMemory(c.name, c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_TRUE(emblem.IsBlank()) << c.name;
        EXPECT_TRUE(emblem.GetBitmapFile().empty()) << c.name;
    }
    EXPECT_TRUE(CEmblemRes::IsBadEmblem("other\\folder\\garbage.ebm"));
    // A good file under a remembered name is not decoded again.
    const auto good = Compress(BitmapOfSize(100));
    CEmblemRes again;
    EXPECT_TRUE(again.LoadFromMemory("a\\garbage.ebm", good.data(), good.size()));
    EXPECT_TRUE(again.IsBlank());
    ASSERT_EQ(CEmblemRes::BlankPixels().size(), 24u * 24u);
    EXPECT_EQ(CEmblemRes::BlankPixels()[0], 0xFFFFFFFFu);
}
