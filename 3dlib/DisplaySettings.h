#pragma once

#include "3dlib/RenderTypes.h"

#include <cstdint>

// The display and device settings: filled from the registry and the option file at
// start-up, read by the render system and the main window, edited by the graphics
// settings window (which takes effect at the next start).
struct DisplaySettings
{
    int32_t renderSystem = 0; // "RENDERSYSTEM": 0 or 1 DirectX 7, 2 DirectX 9
    int32_t fullScreen = 0;   // "ISFULLSCREENMODE"
    int32_t width = 1600;     // "WIDTH"
    int32_t height = 900;     // "HEIGHT"
    int32_t bitsPerPixel = 32; // "BITPERPIXEL"
    GUID guidDriver;           // "GUIDDRIVER"
    GUID guidDevice;           // "GUIDDEVICE"
    char deviceName[40] = {};  // "DEVICENAME"
    GUID dx9DeviceId;          // "DX9DEVICEID"
    char dx9DeviceName[32] = {}; // "DX9DEVICENAME"
    int32_t trilinear = 0;     // "Trilinear" / "TRILINEARFILTER"
    int32_t deviceCnt = 0;     // "DEVICECNT"
    int32_t modeCnt = 0;       // "MODECNT"
    int32_t spriteMode = 0;
    int32_t textureMode = 0;
};

extern DisplaySettings g_displaySettings;
