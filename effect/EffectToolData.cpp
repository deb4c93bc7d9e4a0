#include "effect/EffectToolData.h"

#include "foundation/lua/CLuaBridge.h"

namespace
{

constexpr const char* kVersionSuffix = "effect_version";

struct Reader
{
    const char* function;
    const char* kind;
};
constexpr Reader kReadersV2[] = {
    {"ReadEmitterInfoz", "emitterInfo"},
    {"ReadMagicFloorInfoz", "magicfloorInfo"},
    {"ReadEvilsPawInfoz", "evilsPawInfo"},
    {"ReadAnimatedEmitterInfoz", "animatedEmitterInfo"},
    {"ReadEZ2STRInfoz", "ez2strInfo"},
    {"ReadWindEffectInfoz", "windEffectInfo"},
};

bool Exists(CLuaBridge& lua, const std::string& global)
{
    bool exists = false;
    return lua.CallFunc("IsExistValue", "s>b", global, &exists) && exists;
}

} // namespace

std::string GetEffectToolMapName(const std::string& worldName)
{
    std::string name = worldName;
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at >= 4)
        name.erase(at - 4, 3);
    const size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.resize(dot);
    return name;
}

bool IsSafeEffectToolMapName(const std::string& mapName)
{
    if (mapName.empty() || mapName.size() > kEffectToolMaxNameBytes)
        return false;
    for (const char c : mapName)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '@')
            return false;
    }
    return true;
}

std::string MakeEffectToolName(const std::string& mapName, const std::string& suffix)
{
    std::string name = "_" + mapName + "_" + suffix;
    const size_t at = name.find('@');
    if (at != std::string::npos)
        name.erase(at, 1);
    return name;
}

std::string MakeEffectToolEmitterName(const std::string& mapName)
{
    return MakeEffectToolName(mapName, "emitterInfo");
}

std::string MakeEffectToolEffectName(const std::string& mapName)
{
    return MakeEffectToolName(mapName, "Effect");
}

bool IsEffectToolDataPresent(CLuaBridge& lua, const std::string& /*scriptName*/, const std::string& mapName)
{
    return Exists(lua, MakeEffectToolName(mapName, kVersionSuffix)) ||
           Exists(lua, MakeEffectToolName(mapName, "emitterInfo"));
}

void ReadEffectToolDataV1(CLuaBridge& lua, const std::string& mapName)
{
    lua.CallFunc("ReadEmitterInfoz_ver_1_0", "s", MakeEffectToolEmitterName(mapName));
    lua.CallFunc("ReadEffectInfoz", "s", MakeEffectToolEffectName(mapName));
}

void ReadEffectToolDataV2(CLuaBridge& lua, const std::string& mapName)
{
    for (const Reader& reader : kReadersV2)
        lua.CallFunc(reader.function, "s", MakeEffectToolName(mapName, reader.kind));
}

void LoadEffectToolDataOfWorld(CLuaBridge& lua, const std::string& worldName)
{
    const std::string mapName = GetEffectToolMapName(worldName);
    if (!IsSafeEffectToolMapName(mapName))
        return;
    const std::string scriptName = kEffectToolFolder + mapName;
    if (!IsEffectToolDataPresent(lua, scriptName, mapName) && !lua.LoadScript(scriptName.c_str(), true, false))
        return;
    int version = 0;
    if (!lua.CallFunc("GetValue", "s>d", MakeEffectToolName(mapName, kVersionSuffix), &version))
        version = 0;
    if (version == 0 || version == 1)
        ReadEffectToolDataV1(lua, mapName);
    else if (version == 2)
        ReadEffectToolDataV2(lua, mapName);
}
