#include "resource/CWave.h"

#include "tests/support/ImaWaveWriter.h"
#include "tests/support/Mp3Fixture.h"
#include "tests/support/WaveFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

std::vector<int16_t> PcmSamples(const std::vector<uint8_t>& wave)
{
    std::vector<int16_t> samples((wave.size() - 44) / 2);
    std::memcpy(samples.data(), wave.data() + 44, samples.size() * 2);
    return samples;
}

} // namespace

TEST(CWaveTest, KeepsPcmAndOtherFilesByteForByte)
{
    const auto pcm = testsupport::MakeWave(22050, 1, 16);
    const std::vector<uint8_t> other = {'O', 'g', 'g', 'S', 0, 2};
    // A wave of a codec decoded here by nobody: the sound manager's driver plays it.
    const auto msAdpcm = fixtures::ImaAdpcmWave(1, 11025, 8, std::vector<uint8_t>(8, 0), 2);
    // A PCM wave whose data chunk claims more than the file holds: the driver plays what is there.
    auto cutPcm = testsupport::MakeWave(22050, 1, 16);
    cutPcm.resize(cutPcm.size() - 8);
    for (const auto& bytes : {pcm, other, msAdpcm, cutPcm})
    {
        CWave wave;
        ASSERT_TRUE(wave.LoadFromMemory(bytes.data(), bytes.size()));
        EXPECT_EQ(wave.GetData(), bytes);
        EXPECT_FALSE(wave.IsDecoded());
    }
}

TEST(CWaveTest, DecodesImaAdpcmIntoPcmOnce)
{
    // Mono, 8-byte blocks: a header sample of 1000 at step index 0, then eight nibbles of 4.
    const std::vector<uint8_t> block = {0xE8, 0x03, 0, 0, 0x44, 0x44, 0x44, 0x44};
    const auto file = fixtures::ImaAdpcmWave(1, 11025, 8, block);
    CWave wave;
    ASSERT_TRUE(wave.LoadFromMemory(file.data(), file.size()));
    EXPECT_TRUE(wave.IsDecoded());
    ASSERT_GE(wave.GetData().size(), 44u);
    EXPECT_EQ(std::memcmp(wave.GetData().data(), "RIFF", 4), 0);
    const std::vector<int16_t> expected = {1000, 1007, 1017, 1029, 1043, 1061, 1082, 1107, 1138};
    EXPECT_EQ(PcmSamples(wave.GetData()), expected);
}

TEST(CWaveTest, StereoRunsAlternateBetweenChannels)
{
    // Left starts at 0, right at -100; left's run is all 4s, right's all 0s.
    const std::vector<uint8_t> block = {0, 0, 0, 0, 0x9C, 0xFF, 0, 0, 0x44, 0x44, 0x44, 0x44, 0, 0, 0, 0};
    const auto file = fixtures::ImaAdpcmWave(2, 11025, 16, block);
    CWave wave;
    ASSERT_TRUE(wave.LoadFromMemory(file.data(), file.size()));
    const auto samples = PcmSamples(wave.GetData());
    ASSERT_EQ(samples.size(), 18u);
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], -100);
    EXPECT_EQ(samples[2], 7);
    EXPECT_EQ(samples[3], -100);
    EXPECT_EQ(samples[16], 138);
}

TEST(CWaveTest, AFailedDecodeIsAFailedLoad)
{
    const std::vector<uint8_t> badIndex = {0, 0, 89, 0, 0, 0, 0, 0};
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"step index past the table", fixtures::ImaAdpcmWave(1, 11025, 8, badIndex)},
        {"no whole block", fixtures::ImaAdpcmWave(1, 11025, 8, {0, 0, 0})},
        {"block too small", fixtures::ImaAdpcmWave(1, 11025, 4, {0, 0, 0, 0})},
        {"MPEG layer 3", fixtures::ImaAdpcmWave(1, 11025, 8, std::vector<uint8_t>(8, 0), 0x55)},
    };
    for (const Case& c : cases)
    {
        CWave wave;
        EXPECT_FALSE(wave.LoadFromMemory(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_TRUE(wave.GetData().empty()) << c.name;
    }
    auto cut = fixtures::ImaAdpcmWave(1, 11025, 8, std::vector<uint8_t>(8, 0));
    cut.resize(cut.size() - 4); // the data chunk claims more than the file holds
    CWave wave;
    EXPECT_FALSE(wave.LoadFromMemory(cut.data(), cut.size()));
}

TEST(CWaveTest, DecodesMpegAudioBareOrInsideAWaveIntoPcm)
{
    const auto mp3 = fixtures::SilentMp3(8, true);
    std::vector<uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}; // an empty ID3v2 tag
    tagged.insert(tagged.end(), mp3.begin(), mp3.end());
    for (const auto& file : {mp3, tagged, fixtures::Mp3InWave(mp3, 2, 32000)})
    {
        CWave wave;
        ASSERT_TRUE(wave.LoadFromMemory(file.data(), file.size()));
        EXPECT_TRUE(wave.IsDecoded());
        const auto& image = wave.GetData();
        ASSERT_GE(image.size(), 44u);
        EXPECT_EQ(std::memcmp(image.data(), "RIFF", 4), 0);
        EXPECT_EQ(image[20], 1);  // PCM
        EXPECT_EQ(image[22], 2);  // channels
        EXPECT_EQ(image[24] | (image[25] << 8), 32000);
        EXPECT_EQ(image[34], 16); // bits
        const auto samples = PcmSamples(image);
        EXPECT_GE(samples.size(), 6u * 1152u * 2u);
    }
}

TEST(CWaveTest, MpegAudioThatDoesNotDecodeIsAFailedLoad)
{
    const auto mp3 = fixtures::SilentMp3(8, false);
    const std::vector<uint8_t> headerOnly(mp3.begin(), mp3.begin() + 4);
    std::vector<uint8_t> tagThenNoise = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
    tagThenNoise.resize(600, 0x5A);
    for (const auto& file : {headerOnly, tagThenNoise, fixtures::Mp3InWave(std::vector<uint8_t>(300, 0x5A), 1, 32000)})
    {
        CWave wave;
        EXPECT_FALSE(wave.LoadFromMemory(file.data(), file.size()));
        EXPECT_TRUE(wave.GetData().empty());
        EXPECT_FALSE(wave.IsDecoded());
    }
}
