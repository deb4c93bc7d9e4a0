#include "foundation/file/CByteReader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

const std::vector<uint8_t> kBytes = {0x01, 0x80, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x2A};

} // namespace

TEST(CByteReader, ReadsLittleEndianFieldsInOrder)
{
    CByteReader in(kBytes.data(), kBytes.size());
    uint16_t u16 = 0;
    int32_t i32 = 0;
    float f32 = 0;
    uint8_t u8 = 0;
    ASSERT_TRUE(in.U16(u16));
    EXPECT_EQ(u16, 0x8001);
    ASSERT_TRUE(in.I32(i32));
    EXPECT_EQ(i32, -2);
    ASSERT_TRUE(in.F32(f32));
    EXPECT_EQ(f32, 1.0f);
    ASSERT_TRUE(in.U8(u8));
    EXPECT_EQ(u8, 0x2A);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(in.Ok());
}

TEST(CByteReader, AReadPastTheEndFailsForGoodAndLeavesItsOutputAlone)
{
    CByteReader in(kBytes.data(), 5);
    uint32_t u32 = 7;
    ASSERT_TRUE(in.U32(u32));
    uint16_t u16 = 7;
    EXPECT_FALSE(in.U16(u16));
    EXPECT_EQ(u16, 7);
    EXPECT_FALSE(in.Ok());
    // Even a read that would fit now fails: a record is checked once, at its end.
    uint8_t u8 = 7;
    EXPECT_FALSE(in.U8(u8));
    EXPECT_EQ(u8, 7);
    EXPECT_FALSE(CByteReader(nullptr, 4).Skip(1));
    EXPECT_FALSE(CByteReader(kBytes.data(), kBytes.size()).Seek(kBytes.size() + 1));
}

TEST(CByteReader, FieldsAtAnOffsetAreCheckedAgainstTheBlockWithoutMovingTheReader)
{
    const CByteReader in(kBytes.data(), kBytes.size());
    struct Case
    {
        size_t at;
        bool fits;
        uint32_t value;
    };
    const Case cases[] = {
        {0, true, 0xFFFE8001}, {2, true, 0xFFFFFFFE}, {6, true, 0x3F800000},
        {7, true, 0x2A3F8000}, {8, false, 0},         {SIZE_MAX - 1, false, 0},
    };
    for (const Case& c : cases)
    {
        uint32_t v = 0;
        EXPECT_EQ(in.U32At(c.at, v), c.fits) << c.at;
        EXPECT_EQ(v, c.value) << c.at;
    }
    int16_t i16 = 0;
    EXPECT_TRUE(in.I16At(2, i16));
    EXPECT_EQ(i16, -2);
    uint8_t last = 0;
    EXPECT_TRUE(in.U8At(kBytes.size() - 1, last));
    EXPECT_FALSE(in.U8At(kBytes.size(), last));
    uint64_t u64 = 0;
    EXPECT_TRUE(in.U64At(2, u64));
    EXPECT_EQ(u64, 0x3F800000FFFFFFFEull);
    int64_t i64 = 0;
    EXPECT_FALSE(in.I64At(4, i64));
    EXPECT_EQ(in.Position(), 0u);
    EXPECT_TRUE(in.Ok());
}
