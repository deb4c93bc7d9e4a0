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

// An effect-tool setter of the Lua scripts: field code of the index-th tracked effect of
// the id. Code 0 restarts it; effect 1412 takes 47 a file (text), 48 render flags, 49 a
// zoom and 50 an alpha factor (clamped to 0..1); effect 2343 takes 10 its ribbon texture
// (text), used from the next rebuild. Nothing when there is no such effect.
void SetEffectToolField(int effectId, int index, int code, const std::vector<double>& values,
                        const std::string& text);
