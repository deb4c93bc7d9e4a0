// A captcha picture's transfer: chunks of at most 1,024 bytes within the stated length
// complete it; a chunk beyond either limit breaks it until the next start, and only a
// stream that expands within the largest picture gives one.
#include "contents/CCaptchaPicture.h"

#include "tests/support/CompressedBytes.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

using fixtures::Compressed;
using fixtures::Noise;

} // namespace

TEST(CaptchaPictureTransfer, ChunkSequencesWithinAndBeyondTheLimits)
{
    const Bytes stream = Noise(3000);
    struct Case
    {
        std::string name;
        std::vector<size_t> chunks;
        bool complete;
        bool broken;
    };
    for (const Case& c : {Case{"three whole chunks", {1024, 1024, 952}, true, false},
                          Case{"small chunks", {1, 999, 1000, 1000}, true, false},
                          Case{"one short", {1024, 1024, 951}, false, false},
                          Case{"a chunk over 1,024", {1025, 1024, 951}, false, true},
                          Case{"past the total", {1024, 1024, 953}, false, true},
                          Case{"more after the last", {1024, 1024, 952, 1}, false, true},
                          Case{"chunks after a break", {1024, 2000, 976}, false, true}})
    {
        CCaptchaPicture picture;
        const uint8_t key[4] = {1, 2, 3, 4};
        picture.Begin(CCaptchaPicture::MakeKey(key), static_cast<int>(stream.size()));
        size_t at = 0;
        for (size_t n : c.chunks)
        {
            const Bytes chunk(stream.begin() + static_cast<long>(std::min(at, stream.size())),
                              stream.begin() + static_cast<long>(std::min(at + n, stream.size())));
            Bytes padded = chunk;
            padded.resize(n, 0xEE);
            picture.Append(padded.data(), padded.size());
            at += n;
        }
        EXPECT_EQ(picture.IsComplete(), c.complete) << c.name;
        EXPECT_EQ(picture.IsBroken(), c.broken) << c.name;
        if (c.complete)
        {
            EXPECT_EQ(picture.Stream(), stream) << c.name;
        }
        if (c.broken)
        {
            EXPECT_TRUE(picture.Stream().empty()) << c.name;
        }
        // A new start takes the transfer up again.
        picture.Begin(CCaptchaPicture::MakeKey(key), 4);
        EXPECT_TRUE(picture.Append(stream.data(), 4)) << c.name;
    }
}

TEST(CaptchaPictureTransfer, OnlyAStreamThatExpandsWithinTheLargestPictureGivesOne)
{
    const uint8_t key[4] = {9, 0, 0, 0};
    for (const auto& [size, expands] : std::vector<std::pair<size_t, bool>>{
             {20878, true}, {CCaptchaPicture::kPictureSize, true}, {CCaptchaPicture::kPictureSize + 1, false}})
    {
        const Bytes plain = Noise(size);
        const Bytes stream = Compressed(plain);
        CCaptchaPicture picture;
        picture.Begin(CCaptchaPicture::MakeKey(key), static_cast<int>(stream.size()));
        for (size_t at = 0; at < stream.size(); at += CCaptchaPicture::kChunkSize)
            picture.Append(stream.data() + at, std::min(CCaptchaPicture::kChunkSize, stream.size() - at));
        ASSERT_TRUE(picture.IsComplete()) << size;
        EXPECT_EQ(picture.Expand(), expands) << size;
        EXPECT_EQ(picture.Picture(), expands ? plain : Bytes{}) << size;
    }
    CCaptchaPicture garbage;
    const Bytes junk(64, 0x5A);
    garbage.Begin(CCaptchaPicture::MakeKey(key), 64);
    garbage.Append(junk.data(), junk.size());
    EXPECT_FALSE(garbage.Expand());
}
