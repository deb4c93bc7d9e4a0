#pragma once

#include "foundation/math/Vec3f.h"
#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class C3dBoxTree;

// The world file of a map: the names of its ground and altitude files, its water, sun
// light and area settings, the objects placed on it and, from 2.1, the box tree over it.
class C3dWorldRes : public CRes
{
public:
    static constexpr uint8_t kMaxMajor = 2;
    static constexpr uint8_t kMaxMinor = 6;
    static constexpr size_t kBoxTreeBytes = 65520;

    struct lcModel
    {
        std::string instanceName;
        std::string modelName;
        std::string nodeName;
        Vec3f position;
        Vec3f rotation;
        Vec3f scale;
        int32_t animType = 0;
        int32_t thirdWord = 0;
        float animSpeed = 1.0f;
        bool flag = false;
    };

    struct lcSound
    {
        std::string name;
        std::string waveName;
        Vec3f position;
        float volume = 0.0f;
        int32_t width = 0;
        int32_t height = 0;
        float range = 0.0f;
        float cycle = 4.0f;
    };

    struct lcEffect
    {
        std::string name;
        Vec3f position;
        int32_t effectId = 0;
        float emitSpeed = 0.0f;
        // Handed unchanged to the scene's effect maker.
        uint32_t param[4] = {0, 0, 0, 0};
    };

    // The light as the renderer takes it, in this order.
    struct lcLight
    {
        Vec3f direction;
        Vec3f diffuse;
        Vec3f ambient;
    };

    // Told the light's diffuse and ambient colours each time a world file loads: the
    // weather's tints start from them. Set once at start-up; empty, nobody is told.
    using LightListener = std::function<void(const Vec3f& diffuse, const Vec3f& ambient)>;
    static void SetLightListener(LightListener listener);
    static bool HasLightListener();

    C3dWorldRes();
    ~C3dWorldRes() override;

    CRes* Clone() const override { return new C3dWorldRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses a whole world file held in memory; the same rules as Load.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    uint8_t GetMajorVersion() const { return m_major; }
    uint8_t GetMinorVersion() const { return m_minor; }
    int32_t GetBuildNumber() const { return m_buildNumber; }
    uint8_t GetRenderFlag() const { return m_renderFlag; }
    const std::string& GetGroundFileName() const { return m_groundFile; }
    const std::string& GetAttrFileName() const { return m_attrFile; }
    const std::string& GetSourceFileName() const { return m_sourceFile; }
    float GetWaterLevel() const { return m_waterLevel; }
    int32_t GetWaterType() const { return m_waterType; }
    float GetWaveHeight() const { return m_waveHeight; }
    float GetWaveSpeed() const { return m_waveSpeed; }
    float GetWavePitch() const { return m_wavePitch; }
    int32_t GetWaterTextureCycle() const { return m_waterTextureCycle; }
    int32_t GetLightLongitude() const { return m_lightLongitude; }
    int32_t GetLightLatitude() const { return m_lightLatitude; }
    const lcLight& GetLight() const { return m_light; }
    // First minimum, first maximum, second minimum, second maximum.
    const int32_t* GetAreaBounds() const { return m_area; }
    const std::vector<lcModel>& GetModels() const { return m_models; }
    const std::vector<lcSound>& GetSounds() const { return m_sounds; }
    const std::vector<lcEffect>& GetEffects() const { return m_effects; }
    // Null before version 2.1.
    const C3dBoxTree* GetBoxTree() const { return m_boxTree.get(); }
    // Hands the box tree to the scene, which then owns it.
    std::unique_ptr<C3dBoxTree> TakeBoxTree();

private:
    bool Parse(const uint8_t* data, size_t size);

    uint8_t m_major = 0;
    uint8_t m_minor = 0;
    int32_t m_buildNumber = 0;
    uint8_t m_renderFlag = 0;
    std::string m_groundFile;
    std::string m_attrFile;
    std::string m_sourceFile;
    float m_waterLevel = 0.0f;
    int32_t m_waterType = 0;
    float m_waveHeight = 1.0f;
    float m_waveSpeed = 2.0f;
    float m_wavePitch = 50.0f;
    int32_t m_waterTextureCycle = 3;
    int32_t m_lightLongitude = 45;
    int32_t m_lightLatitude = 45;
    lcLight m_light;
    int32_t m_area[4] = {-500, 500, -500, 500};
    std::vector<lcModel> m_models;
    std::vector<lcSound> m_sounds;
    std::vector<lcEffect> m_effects;
    std::unique_ptr<C3dBoxTree> m_boxTree;
};
