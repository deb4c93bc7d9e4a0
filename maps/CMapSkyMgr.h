#pragma once

#include "foundation/lua/CLuaBridge.h"
#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The sky of each map from the Lua sky data: whether the background takes the fog
// colour, and the cloud layers.
class CMapSkyMgr
{
public:
    // The sky data script, under the Lua data folder.
    static constexpr const char* kSkyScript = "Lua Files\\MapSky\\MapSkyInfo";
    // The most clouds one cloud type may ask for; more would only stall the map entry.
    static constexpr int kMaxCloudsPerType = 512;
    static constexpr int kCloudEffectId = 1146;

    // One cloud type of a map as the sky data gives it.
    struct lcCloudType
    {
        int count = 0;
        int cullDistance = 0;
        uint8_t red = 255;
        uint8_t green = 255;
        uint8_t blue = 255;
        float sizeBase = 0.0f;
        float sizeRange = 0.0f;
        float pulseAmount = 0.0f;
        int fadeInBase = 0;
        int fadeInRange = 0;
        float fadeInStep = 0.0f;
        int holdBase = 0;
        int holdRange = 0;
        float fadeOutStep = 0.0f;
        float height = 0.0f;
        float rangeY = 0.0f;
    };

    // One cloud effect to launch: where, its type's parameters (all but count and
    // height go onto the effect) and the spread of its spot, the map's width and height
    // shared among the clouds of its type.
    struct lcCloud
    {
        Vec3f position;
        lcCloudType type;
        float rangeX = 0.0f;
        float rangeZ = 0.0f;
    };

    // Created on first use.
    static CMapSkyMgr* GetInstance();
    static void DestroyInstance();

    // Loads the sky data script; false (and no sky data) when it is missing or broken.
    bool Load();
    bool IsLoaded() const { return m_loaded; }

    // Reads the sky of the map being entered: background fog and cloud types. Without
    // sky data the map has neither.
    void LoadMap(const std::string& mapName);
    const std::string& GetMapName() const { return m_mapName; }
    bool IsBackGroundFog() const { return m_backgroundFog; }
    const std::vector<lcCloudType>& GetCloudTypes() const { return m_cloudTypes; }

    // The clouds of the current map over a map of that extent (world units), each at a
    // random point within half the extent of the centre, at its type's height. random
    // answers non-negative numbers like the C library's rand.
    std::vector<lcCloud> MakeClouds(float mapWidth, float mapHeight,
                                    const std::function<int()>& random) const;

private:
    CLuaBridge m_lua;
    bool m_loaded = false;
    std::string m_mapName;
    bool m_backgroundFog = false;
    std::vector<lcCloudType> m_cloudTypes;
};
