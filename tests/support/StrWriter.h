#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// An effect animation clip: version, header, then per layer the texture names and key
// frames. Every field of a key frame is written; unset ones are 0, the colour white and
// the blend modes source alpha over one.
struct StrKey
{
    int32_t frame = 0;
    int32_t type = 0;
    float posX = 320.0f;
    float textureFrame = 0.0f;
    float alpha = 255.0f;
    float posY = 0.0f;
    float uv[4] = {};
    float extra[4] = {};
    float xOffset[4] = {};
    float yOffset[4] = {};
    int32_t animType = 0;
    float animSpeed = 0.0f;
    float angle = 0.0f;
    float rgb[3] = {255.0f, 255.0f, 255.0f};
    int32_t srcBlend = 5;
    int32_t destBlend = 2;
    int32_t blendPreset = 0;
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
