#pragma once

#include "maps/CWeatherMgr.h"
#include "platform/system/TestAccess.h"

#include <cstdint>

template <> struct TestAccess<CWeatherMgr>
{
    // The weather-effect option: without it no map starts its weather.
    static void SetWeatherEnabled(bool enabled) { CWeatherMgr::State().enabled = enabled; }
    static int GetCurrentWeather() { return CWeatherMgr::State().currentWeather; }
    static uint64_t GetRunningEffect() { return CWeatherMgr::State().runningEffect; }
    static void SetTargetTint(const CWeatherMgr::lcTint& target) { CWeatherMgr::State().target = target; }
    static const CWeatherMgr::lcTint& GetTargetTint() { return CWeatherMgr::State().target; }
    static const CWeatherMgr::lcTint& GetBaseTint() { return CWeatherMgr::State().base; }
    // Back to the state of a fresh start (tables, tints, hooks).
    static void Reset() { CWeatherMgr::State() = CWeatherMgr::lcState{}; }
};
