#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// A vertex-animated model file built field by field. Vertex values are made from the
// frame, vertex and axis (frame * 100 + vertex + axis / 10) so a test can tell frames
// apart; texture vertex bytes are the frame number plus the byte position.
struct RsxFace
{
    uint16_t vertex[3] = {0, 0, 0};
    uint16_t texVertex[3] = {0, 0, 0};
};

struct RsxNode
{
    std::string name;
    std::string parent;
    std::vector<int32_t> textureRefs;
    int32_t vertexCount = 0;
    int32_t texVertexCount = 0;
    int32_t sharedTexVertices = 0;
    std::vector<RsxFace> faces;
    uint32_t startMarker = 0x12345678u;
    uint32_t endMarker = 0x12345678u;
};

struct RsxFile
{
    uint8_t major = 1;
    uint8_t minor = 1;
    float headerD = 2.5f;
    uint32_t headerE[3] = {7, 8, 9};
    uint32_t headerF = 42;
    uint32_t headerA = 5;
    int32_t frameCount = 1;
    uint32_t headerC = 6;
    std::vector<std::string> textures;
    std::string root;
    std::vector<RsxNode> nodes;
    int32_t nodeCountOverride = -1; // used when not negative
};

float RsxVertexValue(int32_t frame, int32_t vertex, int32_t axis);
std::vector<uint8_t> RsxBytes(const RsxFile& file);

} // namespace fixtures
