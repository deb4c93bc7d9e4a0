#pragma once

#include <string>

// Connects the shell's hooks to the resource manager, the world and the session object,
// and installs the loaders those subsystems share: path finders read their walk grids
// from the cached altitude resource, the language object tests non-text files through
// the resource manager. Called by WireClientServices.
void WireSubsystemHooks();

// Start-up preload of a skinned model into the animation bank as model number 5, slot 0.
// Without the skinned-model runtime the preload fails and says so once; false then.
bool PreloadSkinnedModel(const std::string& model);
