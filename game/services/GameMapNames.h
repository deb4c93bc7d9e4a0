#pragma once

#include <string>

// The base name of a map: an instanced copy carries a three-digit instance number in
// front of its base name ("123@gate" style names lose the three digits before the '@'
// part). The result is at most 15 characters, in a buffer of the calling thread that the
// next call overwrites.
const char* GetBaseMapName(std::string name);
