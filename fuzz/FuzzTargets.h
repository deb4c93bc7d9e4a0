#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets linked into the replay program, each under its own entry name.
struct FuzzTarget
{
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

const FuzzTarget* FindFuzzTarget(const char* name);

// Opens a fuzz target's entry: LLVMFuzzerTestOneInput in the target's own libFuzzer
// program, velkaris_fuzz_<name> in the replay program, which holds every target and
// compiles them in batches. A target's own helpers stay in a namespace named after it
// (<name>_fuzz), so that two targets of one batch may use the same names.
#ifdef VELKARIS_FUZZ_REPLAY
#define VELKARIS_FUZZ_TARGET(name) extern "C" int velkaris_fuzz_##name(const uint8_t* data, size_t size)
#else
#define VELKARIS_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#endif
