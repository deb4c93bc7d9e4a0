#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fixtures
{

// A static model file of format 1.x or 2.x, built field by field. The layout follows the
// major and minor version; counts are written from the lists unless an override is set,
// so a test can announce more than the file holds.
struct RsmFace
{
    uint16_t vertex[3] = {0, 1, 2};
    uint16_t texVertex[3] = {0, 1, 2};
    uint16_t texture = 0;
    int32_t twoSided = 0;
    // 1.x (but 1.1) and 2.1 write the first group (0 when empty); 2.2 and 2.3 write all.
    std::vector<int32_t> groups{1};
    std::optional<int32_t> lengthOverride; // 2.2 and 2.3: the record length written instead
    int32_t spareBytes = 0;                // 2.2 and 2.3: zero bytes after the groups, counted in the length
};

struct RsmTexVertex
{
    uint32_t color = 0xFF808080u;
    float u = 0.0f;
    float v = 0.0f;
};

struct RsmKey
{
    int32_t frame = 0;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
};

struct RsmTexAnimChannel
{
    int32_t channel = 0;
    std::vector<std::pair<int32_t, float>> keys;
};

struct RsmTexAnim
{
    int32_t texture = 0;
    std::vector<RsmTexAnimChannel> channels;
};

struct RsmNode
{
    std::string name = "node";
    std::string parent;
    std::vector<int32_t> textureRefs{0};   // 1.x, 2.1, 2.2
    std::vector<std::string> textureNames; // 2.3
    // 1.x: the offset matrix applied to the vertices; 2.x: the node's transform.
    float matrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    float position[3] = {0, 0, 0};
    float rotationAngle = 0.0f;
    float rotationAxis[3] = {0, 1, 0};
    float scale[3] = {1, 1, 1};
    std::vector<std::vector<float>> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<RsmTexVertex> texVertices{{}, {}, {}};
    std::vector<RsmFace> faces{RsmFace{}};
    std::vector<RsmKey> rotationKeys;
    std::vector<RsmKey> scaleKeys;        // 2.x
    std::vector<RsmKey> positionKeys;     // 2.x
    std::vector<RsmTexAnim> textureAnims; // 2.3
    int32_t vertexCountOverride = -1;
    int32_t faceCountOverride = -1;
    int32_t rotationKeyCountOverride = -1;
};

struct RsmBox
{
    float size[3] = {1, 2, 3};
    float position[3] = {4, 5, 6};
    float rotation[3] = {7, 8, 9};
    int32_t flag = 0; // not written in 1.2
};

struct RsmFile
{
    std::string magic = "ORSM";
    uint8_t major = 1;
    uint8_t minor = 5;
    int32_t animLength = 100;
    int32_t shading = 2;
    uint8_t alpha = 200; // written from 1.4 and in every 2.x file
    float frameRate = 30.0f;
    std::vector<std::string> textures{"wall.bmp"}; // 1.x, 2.1, 2.2
    std::string root = "node";                     // 1.x
    std::vector<std::string> roots{"node"};        // 2.x
    std::vector<RsmNode> nodes{RsmNode{}};
    std::vector<RsmBox> boxes;
    int32_t textureCountOverride = -1;
    int32_t nodeCountOverride = -1;
    int32_t boxCountOverride = -1;
};

std::vector<uint8_t> RsmBytes(const RsmFile& file);

} // namespace fixtures
