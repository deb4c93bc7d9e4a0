#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// An effect animation clip: version, header, then per layer the texture names and key
// frames. Key frames are written with their frame number, type, texture frame and alpha;
// every other field 0.
struct StrKey
{
    int32_t frame = 0;
    int32_t type = 0;
    float posX = 320.0f;
    float textureFrame = 0.0f;
    float alpha = 255.0f;
};

struct StrLayer
{
    std::vector<std::string> textures;
    std::vector<StrKey> keys;
    int32_t textureCountOverride = -1; // used when not negative
    int32_t keyCountOverride = -1;
};

struct StrFile
{
    int32_t version = 148;
    int32_t fps = 60;
    int32_t frames = 30;
    std::vector<StrLayer> layers;
    int32_t layerCountOverride = -1;
};

std::vector<uint8_t> StrBytes(const StrFile& file);

} // namespace fixtures
