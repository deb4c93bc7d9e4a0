#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <string>

class CWorld;

// The sky, the weather and the name banner of a map being entered, and their steps in
// every frame. The game mode calls these in its map entry; clouds, the weather effect
// and the banner text reach the effects and the renderer through the world's hooks.
class CMapEntry
{
public:
    // The maps that snow on entry while the weather-effect option is on.
    static constexpr const char* kSnowMaps[] = {"xmas_fild01.rsw", "xmas.rsw"};

    // Weather of the map entered: the running effect is dropped (it belonged to the map
    // left), the weather named for the map starts; on a snow map the snow starts when
    // the weather-effect option is on, else the weather effect ends.
    static void EnterWeather(const std::string& mapName, bool weatherEffectOn);
    // Sky of the map entered: the sky manager (made on first use) reads the map, the
    // world takes its background fog, and the map's clouds start over the world's
    // attribute map.
    static void EnterSky(CWorld& world, const std::string& mapName);
    // The world's models are lit afresh: the weather's model-tint flag goes down.
    static void ClearModelTint();
    // With the map-name option on, the banner of the map named by the session's current
    // map name (".rsw" appended) starts.
    static void EnterBanner(const std::string& currentMapName, bool mapNameOption);

    // Once per frame: the weather tint moves a step toward its target.
    static void UpdateWeather();
    // Once per drawn frame, after the windows: the banner while it shows.
    static void DrawBanner();

private:
    template <class> friend struct ::TestAccess;

    // Where cloud positions get their random numbers (the C library's rand when empty).
    static std::function<int()>& RandomSource();
};
