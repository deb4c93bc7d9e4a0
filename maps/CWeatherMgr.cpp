#include "maps/CWeatherMgr.h"

#include "foundation/text/AsciiCase.h"

#include "platform/time/Clock.h"

#include <cmath>

namespace
{

// Weather names the controller knows; every other name starts nothing.
constexpr const char* kSnowWeather = "snow";

std::string WeatherMapKey(const std::string& name)
{
    std::string key(name);
    ToLowerAscii(key);
    if (key.size() > 4)
    {
        const std::string ending = key.substr(key.size() - 4);
        if (ending == ".rsw" || ending == ".gat")
        {
            key.resize(key.size() - 4);
        }
    }
    return key;
}

// A tenth of the gap per frame; the last sliver snaps so the fade really ends.
float Approach(float current, float target)
{
    const float gap = target - current;
    if (std::fabs(gap) < 1.0f / 1024.0f)
    {
        return target;
    }
    return current + gap * 0.1f;
}

} // namespace

CWeatherMgr::lcState& CWeatherMgr::State()
{
    static lcState state;
    return state;
}

void CWeatherMgr::AddMapWeather(std::string mapName, std::string weatherName)
{
    State().table.emplace_back(std::move(mapName), std::move(weatherName));
}

std::string CWeatherMgr::FindMapWeather(const std::string& mapName)
{
    const std::string key = WeatherMapKey(mapName);
    for (const auto& [map, weather] : State().table)
    {
        if (WeatherMapKey(map) == key)
        {
            return weather;
        }
    }
    return {};
}

void CWeatherMgr::SetEffectHooks(EffectStarter starter, EffectEnder ender)
{
    State().starter = std::move(starter);
    State().ender = std::move(ender);
}

bool CWeatherMgr::HasEffectHooks()
{
    return State().starter && State().ender;
}

void CWeatherMgr::OnMapEnter(const std::string& mapName)
{
    // Models of the new map are lit afresh; an earlier map's change is no news to them.
    State().modelTint = false;
    if (!State().enabled)
    {
        return;
    }
    const std::string weather = WeatherMapKey(FindMapWeather(mapName));
    if (weather == kSnowWeather)
    {
        StartSnow();
    }
}

bool CWeatherMgr::StartSnow()
{
    lcState& s = State();
    const uint32_t now = platform::Clock::Milliseconds();
    if (s.runningEffect != 0 && (now - s.runningSince) / kTickMs <= kRestartGuardTicks)
    {
        return false;
    }
    if (!s.starter)
    {
        return false;
    }
    const uint64_t handle = s.starter(kSnowEffectId);
    if (handle == 0)
    {
        return false;
    }
    s.runningEffect = handle;
    s.runningSince = now;
    s.currentWeather = kSnowEffectId;
    return true;
}

void CWeatherMgr::EndWeatherEffect()
{
    lcState& s = State();
    if (s.runningEffect != 0 && s.ender)
    {
        s.ender(s.runningEffect);
    }
    s.runningEffect = 0;
}

void CWeatherMgr::DropRunningEffect()
{
    State().runningEffect = 0;
}

void CWeatherMgr::ClearWeather()
{
    State().currentWeather = 0;
}

void CWeatherMgr::SetTints(const lcTint& current, const lcTint& target, const lcTint& base)
{
    lcState& s = State();
    s.current = current;
    s.target = target;
    s.base = base;
    s.modelTint = true;
}

const CWeatherMgr::lcTint& CWeatherMgr::GetCurrentTint()
{
    return State().current;
}

CWeatherMgr::lcTint CWeatherMgr::GetOutputTint()
{
    const lcState& s = State();
    return {s.current.r * s.base.r, s.current.g * s.base.g, s.current.b * s.base.b};
}

void CWeatherMgr::Update()
{
    lcState& s = State();
    const lcTint before = GetOutputTint();
    s.current = {Approach(s.current.r, s.target.r), Approach(s.current.g, s.target.g),
                 Approach(s.current.b, s.target.b)};
    const lcTint after = GetOutputTint();
    if (after.r != before.r || after.g != before.g || after.b != before.b)
    {
        s.modelTint = true;
    }
}

bool CWeatherMgr::GetModelTintFlag()
{
    return State().modelTint;
}

void CWeatherMgr::ClearModelTintFlag()
{
    State().modelTint = false;
}

void CWeatherMgr::SetShadingOff(bool off)
{
    State().shadingOff = off;
}

bool CWeatherMgr::IsShadingOff()
{
    return State().shadingOff;
}
