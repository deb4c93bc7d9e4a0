// The sample's videos: the opening video beside the client and the screen video in the
// archive open through the client's video source with their size, pictures and sound,
// and the screen model on the sample map shows the screen video.
#include "tools/sampledata/SampleVideos.h"

#include "platform/video/VideoSource.h"
#include "resource/C3dModelResV1.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct Expected
{
    const char* what;
    std::vector<uint8_t> bytes;
    int width, height;
    uint32_t frames;
};

TEST(SampleVideos, BothVideosOpenWithTheirSizePicturesAndSound)
{
    const Expected videos[] = {
        {"opening", SampleVideos::Opening(), SampleVideos::kOpeningWidth, SampleVideos::kOpeningHeight,
         SampleVideos::kOpeningFrames},
        {"screen", SampleVideos::Screen(), SampleVideos::kScreenSide, SampleVideos::kScreenSide,
         SampleVideos::kScreenFrames},
    };
    for (const Expected& e : videos)
    {
        // Small enough to ship with the sample.
        EXPECT_LT(e.bytes.size(), 160u * 1024u) << e.what;
        platform::VideoSource source;
        ASSERT_TRUE(source.OpenMemory(e.bytes.data(), e.bytes.size())) << e.what << ": " << source.Error();
        EXPECT_EQ(source.Width(), e.width) << e.what;
        EXPECT_EQ(source.Height(), e.height) << e.what;
        EXPECT_EQ(source.FrameCount(), e.frames) << e.what;
        EXPECT_TRUE(source.HasAudio()) << e.what;
        int loudest = 0;
        source.SetAudioSink([&](const int16_t* samples, size_t n, int channels, int) {
            for (size_t i = 0; i < n * static_cast<size_t>(channels); ++i)
                loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        });
        std::vector<uint32_t> first(static_cast<size_t>(e.width) * static_cast<size_t>(e.height));
        std::vector<uint32_t> later(first.size());
        ASSERT_TRUE(source.DecodeNext(first.data())) << e.what;
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(source.DecodeNext(later.data())) << e.what;
        EXPECT_NE(first, later) << e.what << " does not move";
        EXPECT_GT(loudest, 1000) << e.what << " is silent";
    }
}

TEST(SampleVideos, TheOpeningLiesBesideTheClientAndTheScreenInTheArchivesVideoFolder)
{
    bool opening = false;
    for (const SampleData::File& file : SampleData::LooseFiles())
        opening = opening || file.name == SampleVideos::kOpeningFile;
    EXPECT_TRUE(opening);
    bool screen = false;
    bool model = false;
    std::vector<SampleData::File> archive = SampleMap::Files();
    for (SampleData::File& file : SampleVideos::Files())
        archive.push_back(std::move(file));
    for (const SampleData::File& file : archive)
    {
        // Compared in two parts: GCC 12 takes a string joined here for a copy out of bounds.
        constexpr std::string_view kVideoFolder = "data\\video\\";
        screen = screen || (file.name.starts_with(kVideoFolder) &&
                            file.name.substr(kVideoFolder.size()) == SampleVideos::kScreenTexture);
        if (file.name == "data\\model\\sample_screen.rsm")
        {
            C3dModelResV1 res;
            ASSERT_TRUE(res.LoadFromMemory(file.bytes.data(), file.bytes.size(), "sample_screen.rsm"));
            model = res.GetVideoTextureNames() == std::vector<std::string>{SampleVideos::kScreenTexture};
        }
    }
    EXPECT_TRUE(screen);
    EXPECT_TRUE(model);
}

} // namespace
