#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// An action file; the fields each version holds are written, the others left out.
struct ActWriter
{
    struct Clip
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t sprIndex = 0;
        int32_t flags = 0;
        uint8_t color[4] = {255, 255, 255, 255};
        float xZoom = 1.0f;
        float yZoom = 1.0f;
        int32_t angle = 0;
        int32_t clipType = 0;
        int32_t width = 0;  // version 0x205
        int32_t height = 0; // version 0x205
    };
    struct Attach
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t attr = 0;
    };
    struct Motion
    {
        std::vector<Clip> clips;
        // When set, written as the clip count in place of the real one.
        int32_t clipCountOverride = INT32_MIN;
        int32_t eventId = -1;
        std::vector<Attach> attach;
    };

    uint16_t version = 0x205;
    std::vector<std::vector<Motion>> actions;
    std::vector<std::string> events;
    std::vector<float> delays; // one per action from version 0x202

    std::vector<uint8_t> Bytes() const;

    // Eight actions of the same number of one-pixel one-clip frames with the frame delay.
    static std::vector<uint8_t> FrameBytes(int frames, float delay);
};

} // namespace fixtures
