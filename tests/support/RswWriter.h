#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// A world file written with the fields its version carries. Objects are raw records:
// the type word and the body bytes, so tests can also write unknown types.
struct RswObject
{
    int32_t type = 0;
    std::vector<uint8_t> body;
};

struct RswFile
{
    uint8_t major = 2;
    uint8_t minor = 1;
    int32_t buildNumber = 0;
    uint8_t renderFlag = 0;
    std::string groundFile = "varnholt.gnd";
    std::string attrFile = "varnholt.gat";
    std::string sourceFile = "varnholt.src";
    float waterLevel = 0.0f;
    int32_t waterType = 0;
    float waveHeight = 1.0f;
    float waveSpeed = 2.0f;
    float wavePitch = 50.0f;
    int32_t waterTextureCycle = 3;
    int32_t longitude = 45;
    int32_t latitude = 45;
    float diffuse[3] = {1.0f, 1.0f, 1.0f};
    float ambient[3] = {0.3f, 0.3f, 0.3f};
    int32_t area[4] = {-500, 500, -500, 500};
    std::vector<RswObject> objects;
    int32_t countOverride = -1; // used when not negative
    bool withBoxTree = true;    // from 2.1
};

struct RswModel
{
    std::string instanceName = "tree01";
    int32_t animType = 2;
    float animSpeed = 1.0f;
    int32_t thirdWord = 0;
    uint8_t flag = 0;
    std::string modelName = "tree.rsm";
    std::string nodeName;
    float position[3] = {1.0f, 2.0f, 3.0f};
    float rotation[3] = {0.0f, 90.0f, 0.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};
};

// The model body for a file of that version and build number.
RswObject RswModelObject(const RswModel& model, const RswFile& file);
// A sound body (188 bytes before 2.0, 192 from 2.0).
RswObject RswSoundObject(const std::string& name, const std::string& wave, float cycle, const RswFile& file);
// An effect body of 116 bytes.
RswObject RswEffectObject(const std::string& name, int32_t effectId);

std::vector<uint8_t> RswBytes(const RswFile& file);

} // namespace fixtures
