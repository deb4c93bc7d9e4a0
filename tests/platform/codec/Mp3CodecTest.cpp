#include "platform/codec/Mp3Codec.h"

#include "tests/support/Mp3Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(Mp3CodecTest, DecodesSilentFramesMadeByHand)
{
    for (bool stereo : {false, true})
    {
        SCOPED_TRACE(stereo);
        const auto mp3 = fixtures::SilentMp3(8, stereo);
        std::vector<int16_t> pcm;
        int channels = 0;
        int rate = 0;
        ASSERT_TRUE(platform::Mp3Codec::Decode(mp3.data(), mp3.size(), 1 << 20, pcm, channels, rate));
        EXPECT_EQ(channels, stereo ? 2 : 1);
        EXPECT_EQ(rate, 32000);
        // At least most of the frames come out, 1152 samples per channel each.
        EXPECT_GE(pcm.size(), 6u * 1152u * static_cast<size_t>(channels));
        EXPECT_LE(pcm.size(), 8u * 1152u * static_cast<size_t>(channels));
        EXPECT_TRUE(std::all_of(pcm.begin(), pcm.end(), [](int16_t s) { return std::abs(s) <= 1; }));
    }
}

TEST(Mp3CodecTest, RefusesWhatDoesNotDecodeOrGrowsPastTheLimit)
{
    const auto mp3 = fixtures::SilentMp3(8, false);
    std::vector<int16_t> pcm;
    int channels = 0;
    int rate = 0;
    EXPECT_FALSE(platform::Mp3Codec::Decode(mp3.data(), mp3.size(), 1000, pcm, channels, rate));
    EXPECT_TRUE(pcm.empty());
    EXPECT_EQ(channels, 0);

    const std::vector<uint8_t> noise(2000, 0x5A);
    EXPECT_FALSE(platform::Mp3Codec::Decode(noise.data(), noise.size(), 1 << 20, pcm, channels, rate));
    EXPECT_FALSE(platform::Mp3Codec::Decode(nullptr, 0, 1 << 20, pcm, channels, rate));
    // A lone header with nothing after it.
    EXPECT_FALSE(platform::Mp3Codec::Decode(mp3.data(), 4, 1 << 20, pcm, channels, rate));
}

TEST(Mp3CodecTest, RecognisesFrameHeadersAndTags)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        bool expected;
    };
    const Case cases[] = {
        {{0xFF, 0xFB, 0x18, 0xC0}, true},  {{'I', 'D', '3', 4}, true},
        {{0xFF, 0xF9, 0x18, 0xC0}, false}, // layer 0 is reserved
        {{0xFF, 0xFB, 0xF8, 0xC0}, false}, // bit rate index 15
        {{0xFF, 0xFB, 0x1C, 0xC0}, false}, // sample rate index 3
        {{0xFF, 0xEB, 0x18, 0xC0}, false}, // version 1 is reserved
        {{'R', 'I', 'F', 'F'}, false},     {{0xFF, 0xFB, 0x18}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Mp3Codec::LooksLikeMpegAudio(c.bytes.data(), c.bytes.size()), c.expected);
}
