#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// A ground file built field by field. Counts are written from the lists unless an
// override is set, so a test can announce more than the file holds.
struct GndFace
{
    float u[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    float v[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    int16_t texture = 0;
    uint16_t lightmap = 0;
    uint32_t colour = 0xFFFFFFFFu;
};

struct GndCell
{
    float h[4] = {};
    int32_t face[3] = {-1, -1, -1};
};

struct GndWater
{
    float level = 0.0f;
    int32_t type = 0;
    float waveHeight = 1.0f;
    float waveSpeed = 2.0f;
    float wavePitch = 50.0f;
    int32_t textureCycle = 3;
};

struct GndFile
{
    uint8_t major = 1;
    uint8_t minor = 7;
    int32_t width = 0;
    int32_t height = 0;
    float cellSize = 10.0f;
    int32_t nameLength = 80;
    std::vector<std::string> textures;
    int32_t lightmaps = 0;
    // The bytes of each light map (256 a map, cut or padded with 0); without them map i
    // holds the bytes i + b.
    std::vector<std::vector<uint8_t>> lightmapBytes;
    std::vector<GndFace> faces;
    std::vector<GndCell> cells; // width x height, row by row
    // Water from 1.8: the block (1.8) or the dropped block (1.9), then the planes.
    GndWater water;
    int32_t waterAcross = 0;
    int32_t waterDown = 0;
    std::vector<float> levels;      // 1.8
    std::vector<GndWater> planes;   // 1.9
    int32_t faceCountOverride = -1; // used when not negative
    int32_t lightmapCountOverride = -1;
};

std::vector<uint8_t> GndBytes(const GndFile& file);

} // namespace fixtures
