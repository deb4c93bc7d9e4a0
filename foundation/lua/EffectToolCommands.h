#pragma once

// The commands of the effect tool's Lua setters and the values each takes after the
// command: that many numbers (at most four), or one name. The Lua functions read exactly
// these before anything is written, and the effects apply only what they describe.
struct EffectToolArgs
{
    int numbers = 0;
    bool name = false;
};

inline constexpr int kEffectToolMaxNumbers = 4;

// A command of the setter of a tracked effect id: 974 the emitter, 1073 the animated
// emitter, 1412 the STR clip, 1039 the paw, 1025 the magic floor, 2343 the wind. False for
// a command that setter does not know and for any other id.
bool FindEffectToolCommand(int trackedId, int command, EffectToolArgs& args);
// The commands that reach any tracked effect by its id: 0 (reset) and the keys 16 to 42
// of the tool parameter words, each with one number.
bool FindEffectToolWordCommand(int command, EffectToolArgs& args);
