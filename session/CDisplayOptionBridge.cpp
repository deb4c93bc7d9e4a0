#include "session/CDisplayOptionBridge.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"

#include <cstring>

void CDisplayOptionBridge::Store(const DisplayOptionValues& v)
{
    DisplaySettings& d = g_displaySettings;
    d.trilinear = v.trilinear;
    d.renderSystem = v.renderSystem;
    d.dx9DeviceId = GuidFromBytes(v.dx9DeviceId);
    std::memcpy(d.dx9DeviceName, v.dx9DeviceName, sizeof d.dx9DeviceName);
    d.dx9DeviceName[sizeof d.dx9DeviceName - 1] = 0;
    d.fullScreen = v.fullScreen;
    d.width = v.width;
    d.height = v.height;
    d.bitsPerPixel = v.bitsPerPixel;
    d.deviceCnt = v.deviceCount;
    d.modeCnt = v.modeCount;
    d.spriteMode = v.spriteMode;
    d.textureMode = v.textureMode;
    g_textureDetailDivisor = v.textureDetailDivisor;
}

DisplayOptionValues CDisplayOptionBridge::Read()
{
    const DisplaySettings& d = g_displaySettings;
    DisplayOptionValues v;
    v.trilinear = d.trilinear;
    v.renderSystem = d.renderSystem;
    GuidToBytes(d.dx9DeviceId, v.dx9DeviceId);
    std::memcpy(v.dx9DeviceName, d.dx9DeviceName, sizeof v.dx9DeviceName);
    v.dx9DeviceName[sizeof v.dx9DeviceName - 1] = 0;
    v.fullScreen = d.fullScreen;
    v.width = d.width;
    v.height = d.height;
    v.bitsPerPixel = d.bitsPerPixel;
    v.deviceCount = d.deviceCnt;
    v.modeCount = d.modeCnt;
    v.spriteMode = d.spriteMode;
    v.textureMode = d.textureMode;
    v.textureDetailDivisor = g_textureDetailDivisor;
    return v;
}
