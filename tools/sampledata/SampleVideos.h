#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <vector>

// The sample's videos, written here with libavcodec's own encoders: the opening video
// that the login window's button plays from beside the client, and the looping screen
// that a model on the sample map shows, with a hum that grows louder near it.
class SampleVideos
{
public:
    static constexpr const char* kOpeningFile = "openning.bik";
    // The texture name the screen model uses; the video is "data\video\" + this name.
    static constexpr const char* kScreenTexture = "sample_screen.bik";
    static constexpr int kOpeningWidth = 320;
    static constexpr int kOpeningHeight = 180;
    static constexpr int kOpeningFrames = 60;
    static constexpr int kScreenSide = 64;
    static constexpr int kScreenFrames = 20;

    static std::vector<uint8_t> Opening();
    static std::vector<uint8_t> Screen();
    // The archive's files (the screen video) and the loose ones (the opening video).
    static std::vector<SampleData::File> Files();
    static std::vector<SampleData::File> LooseFiles();
};
