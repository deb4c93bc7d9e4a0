#pragma once

#include <cstdint>

// The display fields of the option file as plain values, handed between the option store
// and the render system's settings record.
struct DisplayOptionValues
{
    int32_t trilinear = 0;
    int32_t renderSystem = 0;
    // The DirectX 9 adapter id in its 16-byte memory layout.
    uint8_t dx9DeviceId[16] = {};
    char dx9DeviceName[32] = {};
    int32_t fullScreen = 0;
    int32_t width = 1600;
    int32_t height = 900;
    int32_t bitsPerPixel = 16;
    int32_t deviceCount = 0;
    int32_t modeCount = 0;
    int32_t spriteMode = 2;
    int32_t textureMode = 2;
    int32_t textureDetailDivisor = 1;
};
