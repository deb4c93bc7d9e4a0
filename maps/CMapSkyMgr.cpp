#include "maps/CMapSkyMgr.h"

#include <algorithm>

namespace
{

std::unique_ptr<CMapSkyMgr> g_mapSkyInstance;

uint8_t ToColourByte(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// A random offset in -extent/2 .. extent/2.
float RandomSpread(float extent, const std::function<int()>& random)
{
    const int whole = static_cast<int>(extent);
    if (whole <= 0 || !random)
    {
        return 0.0f;
    }
    const int r = random();
    return static_cast<float>((r < 0 ? 0 : r) % whole) - static_cast<float>(whole) * 0.5f;
}

} // namespace

CMapSkyMgr* CMapSkyMgr::GetInstance()
{
    if (!g_mapSkyInstance)
    {
        g_mapSkyInstance = std::make_unique<CMapSkyMgr>();
    }
    return g_mapSkyInstance.get();
}

void CMapSkyMgr::DestroyInstance()
{
    g_mapSkyInstance.reset();
}

bool CMapSkyMgr::Load()
{
    m_lua.Open();
    m_loaded = m_lua.IsOpen() && m_lua.LoadScript(kSkyScript, true, false);
    return m_loaded;
}

void CMapSkyMgr::LoadMap(const std::string& mapName)
{
    m_mapName = mapName;
    m_backgroundFog = false;
    m_cloudTypes.clear();
    if (!m_loaded)
    {
        return;
    }
    bool fog = false;
    if (m_lua.CallFunc("IsBackGroundFog", "s>b", mapName, &fog))
    {
        m_backgroundFog = fog;
    }
    int typeCount = 0;
    if (!m_lua.CallFunc("GetCloudTypeNum", "s>d", mapName, &typeCount))
    {
        return;
    }
    typeCount = std::clamp(typeCount, 0, 64);
    for (int i = 0; i < typeCount; ++i)
    {
        int count = 0;
        int cull = 0;
        int red = 255;
        int green = 255;
        int blue = 255;
        double sizeBase = 0;
        double sizeRange = 0;
        double pulse = 0;
        int fadeInBase = 0;
        int fadeInRange = 0;
        double fadeInStep = 0;
        int holdBase = 0;
        int holdRange = 0;
        double fadeOutStep = 0;
        double height = 0;
        double rangeY = 0;
        if (!m_lua.CallFunc("GetCloudInfo", "sd>dddddlllddlddlll", mapName, i, &count, &cull, &red, &green,
                            &blue, &sizeBase, &sizeRange, &pulse, &fadeInBase, &fadeInRange, &fadeInStep,
                            &holdBase, &holdRange, &fadeOutStep, &height, &rangeY))
        {
            continue;
        }
        lcCloudType type;
        type.count = std::clamp(count, 0, kMaxCloudsPerType);
        type.cullDistance = cull;
        type.red = ToColourByte(red);
        type.green = ToColourByte(green);
        type.blue = ToColourByte(blue);
        type.sizeBase = static_cast<float>(sizeBase);
        type.sizeRange = static_cast<float>(sizeRange);
        type.pulseAmount = static_cast<float>(pulse);
        type.fadeInBase = fadeInBase;
        type.fadeInRange = fadeInRange;
        type.fadeInStep = static_cast<float>(fadeInStep);
        type.holdBase = holdBase;
        type.holdRange = holdRange;
        type.fadeOutStep = static_cast<float>(fadeOutStep);
        type.height = static_cast<float>(height);
        type.rangeY = static_cast<float>(rangeY);
        m_cloudTypes.push_back(type);
    }
}

std::vector<CMapSkyMgr::lcCloud> CMapSkyMgr::MakeClouds(float mapWidth, float mapHeight,
                                                        const std::function<int()>& random) const
{
    std::vector<lcCloud> clouds;
    for (const lcCloudType& type : m_cloudTypes)
    {
        // Each cloud drifts within its share of the map.
        const float shareX = mapWidth / static_cast<float>(type.count + 1);
        const float shareZ = mapHeight / static_cast<float>(type.count + 1);
        for (int n = 0; n < type.count; ++n)
        {
            lcCloud cloud;
            cloud.position.x = RandomSpread(mapWidth, random);
            cloud.position.z = RandomSpread(mapHeight, random);
            cloud.position.y = type.height;
            cloud.type = type;
            cloud.rangeX = shareX;
            cloud.rangeZ = shareZ;
            clouds.push_back(cloud);
        }
    }
    return clouds;
}
