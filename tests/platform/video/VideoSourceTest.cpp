// The video source: videos the test writes with libavcodec's encoders, opened from memory
// and from the disk in several containers and codecs, their size, pace and picture count,
// every picture decoded in order and again after a rewind, the sound track handed on, and
// damaged or oversized videos refused with a reason.
#include "platform/video/VideoSource.h"

#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VideoFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using testsupport::TestVideo;
using testsupport::TestVideoFrameOf;
using testsupport::WriteTestVideo;

// The picture each DecodeNext gives until the end; 0 for a picture that is not wholly
// one known colour, fully opaque.
std::vector<uint32_t> DecodeAll(platform::VideoSource& source, uint32_t frames)
{
    std::vector<uint32_t> shown;
    std::vector<uint32_t> pixels(static_cast<size_t>(source.Width()) * static_cast<size_t>(source.Height()));
    while (shown.size() < 2u * frames && source.DecodeNext(pixels.data()))
    {
        uint32_t k = TestVideoFrameOf(pixels[0], frames);
        for (const uint32_t p : pixels)
            if (TestVideoFrameOf(p, frames) != k || (p >> 24) != 0xFF)
                k = 0;
        shown.push_back(k);
    }
    return shown;
}

struct Format
{
    const char* container;
    const char* codec;
};

class VideoSourceFormats : public ::testing::TestWithParam<Format>
{
};

TEST_P(VideoSourceFormats, EveryPictureComesInOrderThenAgainAfterARewind)
{
    TestVideo video;
    video.container = GetParam().container;
    video.codec = GetParam().codec;
    video.quality = 2;
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    ASSERT_FALSE(bytes.empty());
    platform::VideoSource source;
    ASSERT_TRUE(source.OpenMemory(bytes.data(), bytes.size())) << source.Error();
    EXPECT_EQ(source.Width(), 32);
    EXPECT_EQ(source.Height(), 16);
    EXPECT_EQ(source.FrameCount(), 5u);
    EXPECT_EQ(source.FrameMicroseconds(), 100'000u);
    EXPECT_FALSE(source.HasAudio());
    const std::vector<uint32_t> inOrder{1, 2, 3, 4, 5};
    EXPECT_EQ(DecodeAll(source, 5), inOrder);
    ASSERT_TRUE(source.Rewind());
    EXPECT_EQ(DecodeAll(source, 5), inOrder);
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoSourceFormats,
                         ::testing::Values(Format{"nut", "ffv1"}, Format{"avi", "mpeg4"},
                                           Format{"matroska", "mjpeg"}),
                         [](const auto& info) { return std::string(info.param.container); });

TEST(VideoSource, OpensFromTheDiskAndNamesWhyAMissingFileDoesNot)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("clip.bik", WriteTestVideo(TestVideo{})));
    platform::VideoSource source;
    ASSERT_TRUE(source.Open(folder / "clip.bik")) << source.Error();
    EXPECT_EQ(source.FrameCount(), 5u);
    EXPECT_EQ(DecodeAll(source, 5), (std::vector<uint32_t>{1, 2, 3, 4, 5}));

    EXPECT_FALSE(source.Open(folder / "gone.bik"));
    EXPECT_NE(source.Error().find("cannot be read"), std::string::npos) << source.Error();
    EXPECT_EQ(source.Width(), 0);
    // A name is a file name, never an address of another protocol.
    EXPECT_FALSE(source.Open("http://127.0.0.1:9/clip.bik"));
}

TEST(VideoSource, TheSoundTrackIsHandedOnAsSixteenBitSamples)
{
    TestVideo video;
    video.soundRate = 8000;
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    ASSERT_FALSE(bytes.empty());
    platform::VideoSource source;
    ASSERT_TRUE(source.OpenMemory(bytes.data(), bytes.size())) << source.Error();
    ASSERT_TRUE(source.HasAudio());
    // Only the video stream's packets count as pictures.
    EXPECT_EQ(source.FrameCount(), 5u);
    size_t frames = 0;
    int loudest = 0;
    source.SetAudioSink([&](const int16_t* samples, size_t n, int channels, int rate) {
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(rate, 8000);
        frames += n;
        for (size_t i = 0; i < n; ++i)
            loudest = std::max(loudest, static_cast<int>(samples[i]));
    });
    EXPECT_EQ(DecodeAll(source, 5), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // 800 samples were written with each picture; the last ones may stay behind the
    // last picture in the file.
    EXPECT_GE(frames, 3200u);
    EXPECT_LE(frames, 4000u + 1024u);
    EXPECT_EQ(loudest, 8000);
}

TEST(VideoSource, DamagedVideosAreRefusedWithAReason)
{
    const std::vector<uint8_t> good = WriteTestVideo(TestVideo{});
    ASSERT_GT(good.size(), 64u);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> noise(4096);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 131 + 7);
    const std::string text = "These are the notes of a day in the meadow, not a video.\n";
    const Case cases[] = {
        {"noise", noise},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 24)},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"one byte", std::vector<uint8_t>(1, 0)},
    };
    for (const Case& c : cases)
    {
        platform::VideoSource source;
        EXPECT_FALSE(source.OpenMemory(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_FALSE(source.Error().empty()) << c.what;
        std::vector<uint32_t> pixels(16);
        EXPECT_FALSE(source.DecodeNext(pixels.data())) << c.what;
    }
    platform::VideoSource source;
    EXPECT_FALSE(source.OpenMemory(nullptr, 0));
}

TEST(VideoSource, ATruncatedVideoPlaysThePicturesItStillHolds)
{
    TestVideo video;
    video.frames = 8;
    const std::vector<uint8_t> whole = WriteTestVideo(video);
    ASSERT_FALSE(whole.empty());
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 2 / 3));
    platform::VideoSource source;
    ASSERT_TRUE(source.OpenMemory(cut.data(), cut.size())) << source.Error();
    EXPECT_LT(source.FrameCount(), 8u);
    const std::vector<uint32_t> shown = DecodeAll(source, 8);
    // The whole pictures in order; the one the cut went through may come out broken.
    ASSERT_GE(shown.size(), 3u);
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_EQ(shown[i], i + 1);
    EXPECT_TRUE(shown.back() == shown.size() || shown.back() == 0) << shown.back();
}

TEST(VideoSource, PicturesLargerThanTheLimitAreRefused)
{
    TestVideo video;
    video.width = platform::VideoSource::kMaxSide + 16;
    video.height = 2;
    video.frames = 1;
    video.codec = "rawvideo";
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    ASSERT_FALSE(bytes.empty());
    platform::VideoSource source;
    EXPECT_FALSE(source.OpenMemory(bytes.data(), bytes.size()));
    EXPECT_NE(source.Error().find("too large"), std::string::npos) << source.Error();

    video.width = platform::VideoSource::kMaxSide;
    const std::vector<uint8_t> widest = WriteTestVideo(video);
    EXPECT_TRUE(source.OpenMemory(widest.data(), widest.size())) << source.Error();
}

TEST(VideoSource, ASoundTrackBelowTheLowestRateIsLeftOutAndThePicturesStillPlay)
{
    struct Case
    {
        int rate;
        bool heard;
    };
    // A few samples at a few hertz would be stretched to seconds of sound at the mixer's rate.
    const Case cases[] = {{1, false}, {8, false}, {platform::VideoSource::kMinSampleRate - 1, false},
                          {platform::VideoSource::kMinSampleRate, true}};
    for (const Case& c : cases)
    {
        TestVideo video;
        video.fps = 1;
        video.soundRate = c.rate;
        const std::vector<uint8_t> bytes = WriteTestVideo(video);
        ASSERT_FALSE(bytes.empty()) << c.rate;
        platform::VideoSource source;
        ASSERT_TRUE(source.OpenMemory(bytes.data(), bytes.size())) << c.rate << ": " << source.Error();
        EXPECT_EQ(source.HasAudio(), c.heard) << c.rate;
        size_t frames = 0;
        source.SetAudioSink([&](const int16_t*, size_t n, int, int) { frames += n; });
        EXPECT_EQ(DecodeAll(source, 5), (std::vector<uint32_t>{1, 2, 3, 4, 5})) << c.rate;
        EXPECT_EQ(frames > 0, c.heard) << c.rate;
    }
}

TEST(VideoSource, AnInterruptedSourceDecodesNoMoreAndReadsNothingOfItsBytes)
{
    TestVideo video;
    video.frames = 8;
    auto bytes = std::make_unique<std::vector<uint8_t>>(WriteTestVideo(video));
    platform::VideoSource source;
    ASSERT_TRUE(source.OpenMemory(bytes->data(), bytes->size())) << source.Error();
    std::vector<uint32_t> pixels(static_cast<size_t>(source.Width()) * static_cast<size_t>(source.Height()));
    ASSERT_TRUE(source.DecodeNext(pixels.data()));
    source.Interrupt();
    // The bytes may go now: a read of them would be seen by the sanitizer.
    bytes.reset();
    EXPECT_FALSE(source.DecodeNext(pixels.data()));
    EXPECT_FALSE(source.Rewind());
    EXPECT_FALSE(source.DecodeNext(pixels.data()));
}

// The descriptors the process holds open.
size_t OpenDescriptors()
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST(VideoSource, ListsAndPlaylistsThatNameOtherFilesAreNotRead)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("clip.bik", WriteTestVideo(TestVideo{})));
    struct Case
    {
        const char* name;
        std::string text;
        std::string told;
    };
    const std::string list =
        "The video cannot be read: it is no kind of video file the client plays (Virtual concatenation script).";
    std::vector<Case> cases = {
        // A list that names itself opened itself again until no descriptor was left.
        {"self.bik", "ffconcat version 1.0\nfile self.bik\nfile self.bik\n", list},
        {"list.bik", "ffconcat version 1.0\nfile clip.bik\n", list},
        {"playlist.bik", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nclip.bik\n#EXT-X-ENDLIST\n",
         "The video cannot be read: it is no kind of video file the client plays (Apple HTTP Live Streaming)."},
    };
    // Four lists that name each other.
    for (int i = 0; i < 4; ++i)
    {
        std::string text = "ffconcat version 1.0\n";
        for (int k = 0; k < 4; ++k)
            text += "file ring" + std::to_string((i + 1 + k) % 4) + ".bik\n";
        cases.push_back({i == 0 ? "ring0.bik" : nullptr, text, list});
        ASSERT_TRUE(folder.Write("ring" + std::to_string(i) + ".bik", text));
    }
    const size_t held = OpenDescriptors();
    for (const Case& c : cases)
    {
        if (!c.name)
            continue;
        ASSERT_TRUE(folder.Write(c.name, c.text));
        platform::VideoSource source;
        EXPECT_FALSE(source.Open(folder / c.name)) << c.name;
        // The refusal names the kind of file, not an error code's text.
        EXPECT_EQ(source.Error(), c.told) << c.name;
        EXPECT_EQ(OpenDescriptors(), held) << c.name;
        // The same bytes from memory open nothing either.
        EXPECT_FALSE(source.OpenMemory(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size())) << c.name;
        EXPECT_EQ(source.Error(), c.told) << c.name;
    }
    // A file that is not there is told as such.
    platform::VideoSource missing;
    EXPECT_FALSE(missing.Open(folder / "gone.bik"));
    EXPECT_EQ(missing.Error(), "The video cannot be read: No such file or directory.");
    // The listed video itself still plays.
    platform::VideoSource source;
    EXPECT_TRUE(source.Open(folder / "clip.bik")) << source.Error();
}

} // namespace
