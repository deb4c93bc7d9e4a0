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
