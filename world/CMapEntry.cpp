#include "world/CMapEntry.h"

#include "foundation/text/AsciiCase.h"
#include "maps/CMapInfoMgr.h"
#include "maps/CMapSkyMgr.h"
#include "maps/CWeatherMgr.h"
#include "resource/C3dAttr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <cstdlib>

namespace
{

bool MapEntryIsSnowMap(const std::string& mapName)
{
    std::string key(mapName);
    ToLowerAscii(key);
    for (const char* snow : CMapEntry::kSnowMaps)
        if (key == snow)
            return true;
    return false;
}

} // namespace

void CMapEntry::EnterWeather(const std::string& mapName, bool weatherEffectOn)
{
    CWeatherMgr::DropRunningEffect();
    CWeatherMgr::OnMapEnter(mapName);
    if (!MapEntryIsSnowMap(mapName))
        return;
    if (weatherEffectOn)
        CWeatherMgr::StartSnow();
    else
        CWeatherMgr::EndWeatherEffect();
}

void CMapEntry::EnterSky(CWorld& world, const std::string& mapName)
{
    CMapSkyMgr* sky = CMapSkyMgr::GetInstance();
    sky->LoadMap(mapName);
    world.backgroundFog = sky->IsBackGroundFog() ? 1 : 0;

    const C3dAttr* attr = world.GetAttr();
    if (!attr || !g_worldHooks.launchCloud)
        return;
    const float width = static_cast<float>(attr->GetWidth() * CWorld::kCellSize);
    const float height = static_cast<float>(attr->GetHeight() * CWorld::kCellSize);
    const std::function<int()>& random = RandomSource();
    const std::vector<CMapSkyMgr::lcCloud> clouds =
        sky->MakeClouds(width, height, random ? random : std::function<int()>([] { return std::rand(); }));
    for (const CMapSkyMgr::lcCloud& cloud : clouds)
        g_worldHooks.launchCloud(cloud);
}

void CMapEntry::ClearModelTint()
{
    CWeatherMgr::ClearModelTintFlag();
}

void CMapEntry::EnterBanner(const std::string& currentMapName, bool mapNameOption)
{
    if (!mapNameOption)
        return;
    if (CMapInfoMgr* info = CMapInfoMgr::GetInstance())
        info->OnMapEnter(currentMapName + ".rsw");
}

void CMapEntry::UpdateWeather()
{
    CWeatherMgr::Update();
}

void CMapEntry::DrawBanner()
{
    CMapInfoMgr* info = CMapInfoMgr::GetInstance();
    if (info && g_worldHooks.drawMapBanner)
        info->DrawBanner(g_worldHooks.drawMapBanner);
}

std::function<int()>& CMapEntry::RandomSource()
{
    static std::function<int()> random;
    return random;
}
