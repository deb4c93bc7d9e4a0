#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The map weather table and the ambient tint controller: one static object.
//
// Weather effects run on the player; the game layer plugs in how an effect starts and
// ends, so the controller keeps only the handle and the start time of the running one.
class CWeatherMgr
{
public:
    struct lcTint
    {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
    };

    // Starts an effect id on the player; answers a handle, 0 when nothing started.
    using EffectStarter = std::function<uint64_t(int effectId)>;
    // Asks the effect behind a handle to end.
    using EffectEnder = std::function<void(uint64_t handle)>;

    static constexpr int kSnowEffectId = 162;
    // A weather effect younger than this many frame ticks is not started again.
    static constexpr uint32_t kRestartGuardTicks = 300;
    static constexpr uint32_t kTickMs = 1000 / 60;

    // Appends a (map, weather) pair; the start-up reads them from "etcinfo.txt".
    static void AddMapWeather(std::string mapName, std::string weatherName);
    // The weather named for a map ("" when none); names compare without letter case and
    // without a ".rsw" or ".gat" ending.
    static std::string FindMapWeather(const std::string& mapName);

    static void SetEffectHooks(EffectStarter starter, EffectEnder ender);
    static bool HasEffectHooks();

    // Clears the model-tint flag and starts the weather named for the map, when weather
    // is enabled.
    static void OnMapEnter(const std::string& mapName);
    // Starts snow on the player unless a weather effect started 300 ticks ago or less.
    static bool StartSnow();
    // Lets the running weather effect end and forgets it.
    static void EndWeatherEffect();
    // Forgets the running effect without touching it (its map is being torn down).
    static void DropRunningEffect();
    // The current weather value back to none.
    static void ClearWeather();

    // Tints seeded by the world file: current and target from the diffuse colour, base
    // from the ambient colour.
    static void SetTints(const lcTint& current, const lcTint& target, const lcTint& base);
    static const lcTint& GetCurrentTint();
    // The current tint times the base tint, per channel: what models are lit with.
    static lcTint GetOutputTint();

    // One frame: moves the current tint a tenth of the way toward the target. Sets the
    // model-tint flag when the output tint changed, so models pick up the new colour.
    static void Update();
    static bool GetModelTintFlag();
    static void ClearModelTintFlag();

    // Shading off is the inverse of the "/lightmap" switch.
    static void SetShadingOff(bool off);
    static bool IsShadingOff();

private:
    template <class> friend struct ::TestAccess;

    struct lcState
    {
        std::vector<std::pair<std::string, std::string>> table;
        EffectStarter starter;
        EffectEnder ender;
        bool enabled = true; // the weather-effect option: without it no map starts its weather
        int currentWeather = 0;
        uint64_t runningEffect = 0;
        uint32_t runningSince = 0;
        lcTint current;
        lcTint target;
        lcTint base;
        bool modelTint = false;
        bool shadingOff = false;
    };

    static lcState& State();
};
