#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{

// A made-up video written with libavcodec's encoders: picture k (1 = first) is one flat
// colour, TestVideoColour(k), that a lossy codec keeps close enough to tell the pictures
// apart; the optional sound track holds a square wave.
struct TestVideo
{
    int width = 32;
    int height = 16;
    int fps = 10;
    uint32_t frames = 5;
    std::string container = "nut";
    std::string codec = "ffv1";
    int quality = 0;
    // Mono 16-bit sound at this rate; 0 writes none.
    int soundRate = 0;
};

uint32_t TestVideoColour(uint32_t frame);
// The picture whose colour the pixel is nearest to among 1..frames; 0 when none is near.
uint32_t TestVideoFrameOf(uint32_t pixel, uint32_t frames);
// Empty when the writer fails (the test then fails on the empty video).
std::vector<uint8_t> WriteTestVideo(const TestVideo& video);

} // namespace testsupport
