#include "foundation/file/CEntryCipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace
{

using Block = std::array<uint8_t, 8>;

Block FromValue(uint64_t v)
{
    Block b{};
    for (int i = 7; i >= 0; --i, v >>= 8)
        b[i] = static_cast<uint8_t>(v);
    return b;
}

Block T(const Block& in)
{
    Block out{};
    CEntryCipher::TransformBlock(in.data(), out.data());
    return out;
}

std::vector<uint8_t> Numbered(size_t blocks)
{
    std::vector<uint8_t> v(blocks * 8);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<uint8_t>(i * 7 + i / 8);
    return v;
}

enum class Fate { Transformed, Copied, Shuffled };

Fate FateOf(const std::vector<uint8_t>& src, const std::vector<uint8_t>& dst, size_t block)
{
    Block in{};
    Block out{};
    std::memcpy(in.data(), &src[block * 8], 8);
    std::memcpy(out.data(), &dst[block * 8], 8);
    if (out == in)
        return Fate::Copied;
    if (out == T(in))
        return Fate::Transformed;
    return Fate::Shuffled;
}

} // namespace

TEST(CEntryCipher, BlockTransformMatchesOneZeroKeyRound)
{
    // Values from an independent bit-by-bit model of the standard tables.
    const struct
    {
        uint64_t in;
        uint64_t out;
    } cases[] = {
        {0x0000000000000000ull, 0x0404015555015455ull},
        {0x0123456789ABCDEFull, 0x5176057698EAD9EBull},
        {0xFFFFFFFFFFFFFFFFull, 0xEAEEFFAAABBBEAEAull},
        {0x5A5A5A5A00FF00FFull, 0x0E4B4A5A44BF45AEull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T(FromValue(c.in)), FromValue(c.out)) << std::hex << c.in;
}

TEST(CEntryCipher, BlockTransformIsItsOwnInverse)
{
    uint64_t v = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 2000; ++i)
    {
        v = v * 6364136223846793005ull + 1442695040888963407ull;
        const Block b = FromValue(v);
        ASSERT_EQ(T(T(b)), b);
    }
}

TEST(CEntryCipher, HeaderModeTransformsOnlyTheFirstTwentyBlocks)
{
    for (size_t length : {16u, 200u})
    {
        const std::vector<uint8_t> src = Numbered(length / 8);
        std::vector<uint8_t> dst(length);
        int outLength = 0;
        ASSERT_TRUE(CEntryCipher::DecodeHeader(src.data(), static_cast<int>(length), dst.data(),
                                               &outLength));
        EXPECT_EQ(outLength, static_cast<int>(length));
        for (size_t b = 0; b < length / 8; ++b)
            EXPECT_EQ(FateOf(src, dst, b), b < 20 ? Fate::Transformed : Fate::Copied) << b;
    }
}

TEST(CEntryCipher, MixedModeSelectsBlocksByCycle)
{
    const std::vector<uint8_t> src = Numbered(40);
    std::vector<uint8_t> dst(src.size());
    int outLength = 0;

    ASSERT_TRUE(CEntryCipher::DecodeMixed(src.data(), 320, dst.data(), &outLength, 2));
    for (size_t b = 0; b < 40; ++b)
        EXPECT_EQ(FateOf(src, dst, b), Fate::Transformed) << "cycle 1, block " << b;

    ASSERT_TRUE(CEntryCipher::DecodeMixed(src.data(), 320, dst.data(), &outLength, 3));
    for (size_t b = 0; b < 40; ++b)
    {
        Fate expected = Fate::Copied;
        if (b <= 20 || b % 4 == 0)
            expected = Fate::Transformed;
        else if (b == 30 || b == 39)
            expected = Fate::Shuffled;
        EXPECT_EQ(FateOf(src, dst, b), expected) << "cycle 4, block " << b;
    }
}

TEST(CEntryCipher, CycleFollowsDigitCount)
{
    // Past the leading blocks, the mixed mode transforms exactly the blocks whose number
    // is a multiple of the digit count's cycle.
    const int expected[] = {1, 1, 1, 4, 5, 14, 15, 22, 23, 24};
    constexpr size_t kBlocks = 100;
    const std::vector<uint8_t> src = Numbered(kBlocks);
    std::vector<uint8_t> dst(src.size());
    for (int digits = 0; digits <= 9; ++digits)
    {
        int outLength = 0;
        ASSERT_TRUE(CEntryCipher::DecodeMixed(src.data(), static_cast<int>(src.size()), dst.data(),
                                              &outLength, digits));
        for (size_t b = CEntryCipher::kLeadingBlocks; b < kBlocks; ++b)
            EXPECT_EQ(FateOf(src, dst, b) == Fate::Transformed,
                      b % static_cast<size_t>(expected[digits]) == 0)
                << "digits " << digits << ", block " << b;
    }
    EXPECT_EQ(CEntryCipher::DigitCount(0), 1);
    EXPECT_EQ(CEntryCipher::DigitCount(9), 1);
    EXPECT_EQ(CEntryCipher::DigitCount(10), 2);
    EXPECT_EQ(CEntryCipher::DigitCount(4294967295u), 10);
}

TEST(CEntryCipher, EncodeThenDecodeRestoresTheInput)
{
    for (int digits : {1, 3, 4, 5, 7, 9})
    {
        for (size_t length : {0u, 5u, 8u, 161u, 4000u})
        {
            std::vector<uint8_t> src(length);
            for (size_t i = 0; i < length; ++i)
                src[i] = static_cast<uint8_t>(i * 31 + digits);
            src.reserve(1); // a valid pointer also for the empty input
            std::vector<uint8_t> enc((length + 7) / 8 * 8 + 8, 0xEE);
            int encLength = 0;
            ASSERT_TRUE(CEntryCipher::EncodeMixed(src.data(), static_cast<int>(length), enc.data(),
                                                  &encLength, digits));
            ASSERT_EQ(encLength, static_cast<int>((length + 7) / 8 * 8));
            EXPECT_EQ(enc[encLength], 0xEE) << "wrote past the rounded length";
            std::vector<uint8_t> dec(encLength + 1);
            int decLength = 0;
            ASSERT_TRUE(CEntryCipher::DecodeMixed(enc.data(), encLength, dec.data(), &decLength,
                                                  digits));
            dec.resize(length);
            EXPECT_EQ(dec, src) << "digits " << digits << " length " << length;
        }
    }
}

TEST(CEntryCipher, PartialLastBlockIsLeftAsItIs)
{
    // 13 bytes: one whole block and a 5-byte tail. The tail is copied, and nothing past
    // the 13 bytes is read or written (the sanitizer checks the heap buffers).
    std::vector<uint8_t> src(13);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<uint8_t>(0x40 + i);
    for (bool header : {false, true})
    {
        std::vector<uint8_t> dst(13);
        int outLength = 0;
        if (header)
            ASSERT_TRUE(CEntryCipher::DecodeHeader(src.data(), 13, dst.data(), &outLength));
        else
            ASSERT_TRUE(CEntryCipher::DecodeMixed(src.data(), 13, dst.data(), &outLength, 1));
        EXPECT_EQ(outLength, 13);
        EXPECT_TRUE(std::equal(src.begin() + 8, src.end(), dst.begin() + 8));
        EXPECT_EQ(FateOf(src, dst, 0), Fate::Transformed);
    }
}

TEST(CEntryCipher, MixedDecodeRefusesNullArguments)
{
    uint8_t buf[16] = {1, 2, 3};
    uint8_t out[16] = {};
    int length = -5;
    EXPECT_FALSE(CEntryCipher::DecodeMixed(nullptr, 16, out, &length, 1));
    EXPECT_FALSE(CEntryCipher::DecodeMixed(buf, 16, nullptr, &length, 1));
    EXPECT_FALSE(CEntryCipher::DecodeMixed(buf, 16, out, nullptr, 1));
    EXPECT_EQ(length, -5);
    for (uint8_t b : out)
        EXPECT_EQ(b, 0);
}
