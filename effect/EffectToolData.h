#pragma once

#include <string>

class CLuaBridge;

// The effect-tool data of a map: one Lua file per map under "Lua Files\EffectTool\"
// whose tables the effect-tool scripts read, calling back the effect setters with the
// index of each tracked map effect.

inline constexpr const char* kEffectToolFolder = "Lua Files\\EffectTool\\";
// Base names longer than this are refused.
inline constexpr size_t kEffectToolMaxNameBytes = 64;

// The map base name of a world file name: the three characters before the one ahead of
// the last at sign go when that sign stands at index 4 or later; then everything from
// the first '.' on.
std::string GetEffectToolMapName(const std::string& worldName);
// Whether the base name may name a script: letters, digits, '_', '-' and '@' only, not
// empty and bounded. The world name comes from the server; nothing else may reach the
// script loader.
bool IsSafeEffectToolMapName(const std::string& mapName);
// "_" + map + "_" + suffix, without the first at sign.
std::string MakeEffectToolName(const std::string& mapName, const std::string& suffix);
std::string MakeEffectToolEmitterName(const std::string& mapName);
std::string MakeEffectToolEffectName(const std::string& mapName);
bool IsEffectToolDataPresent(CLuaBridge& lua, const std::string& scriptName, const std::string& mapName);
void ReadEffectToolDataV1(CLuaBridge& lua, const std::string& mapName);
void ReadEffectToolDataV2(CLuaBridge& lua, const std::string& mapName);
// Loads the map's file unless its globals are there, then runs the readers of its
// version. Nothing for an unsafe name, a failed load or an unknown version.
void LoadEffectToolDataOfWorld(CLuaBridge& lua, const std::string& worldName);
