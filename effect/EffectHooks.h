#pragma once

#include <string>
#include <vector>

// Fills the hooks through which the levels below the effects reach them: the renderer's
// flush after a drawn frame, the world's clearing, the actors' effect removal and id
// test, the effect setters of the Lua scripts and the STR clips' texture loader. Called
// once at start-up by the composition root; the world's own flush stays in the
// renderer's hook, after the effects'.
void InstallEffectHooks();

// The manager-singleton steps of the effects: the data-driven list, the effect manager
// and the particle pools, created in this order and destroyed by the teardown.
bool CreateEffectDataList();
bool CreateEffectManager();
bool CreateEffectPools();
void DestroyEffectManager();
void DestroyEffectPools();
void DestroyEffectDataList();

// The effect tool's setter of a tracked id (974, 1073, 1412, 1039, 1025, 2343): the
// command of the index-th live effect of the id with the values the command takes
// (foundation/lua/EffectToolCommands.h). Code 0 resets it. Nothing when there is no such
// effect, the command is not the setter's, a value is missing or a name is not a plain
// relative name.
void SetEffectToolField(int effectId, int index, int code, const std::vector<double>& values,
                        const std::string& text);
// Code 0 resets the index-th tracked effect of any id; codes 16..42 write its tool
// parameter word of that key. Nothing for other codes or without such an effect.
void SetEffectToolWord(int effectId, int index, int code, double value);
