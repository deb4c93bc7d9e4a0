#include "session/COptionGlobals.h"

#include "app/CSkinMgr.h"
#include "foundation/text/GuidText.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "resource/SpriteReduction.h"
#include "session/CDisplayOptionBridge.h"
#include "session/CPingLog.h"
#include "session/CSessionOptions.h"
#include "3dlib/ViewGlobals.h"

#include <cstring>

void COptionGlobals::Apply(const CSessionOptions& o)
{
    DisplayOptionValues v;
    v.trilinear = o.display.trilinear;
    v.renderSystem = o.display.renderSystem;
    GuidToBytes(o.display.dx9DeviceId, v.dx9DeviceId);
    std::memcpy(v.dx9DeviceName, o.display.dx9DeviceName, sizeof v.dx9DeviceName);
    v.fullScreen = o.display.fullScreen;
    v.width = o.display.width;
    v.height = o.display.height;
    v.bitsPerPixel = o.display.bitsPerPixel;
    v.deviceCount = o.display.deviceCount;
    v.modeCount = o.display.modeCount;
    v.spriteMode = o.display.spriteMode;
    v.textureMode = o.display.textureMode;
    v.textureDetailDivisor = o.textureDetailDivisor;
    CDisplayOptionBridge::Store(v);

    // Mode 1 halves the height and leaves the width reduction as it was.
    if (o.display.spriteMode != 1)
        g_spriteHalfWidth = o.spriteHalfWidth;
    g_spriteHalfHeight = o.spriteHalfHeight;
    SetCameraZoomOut(o.zoomOut != 0);

    if (g_soundMgr)
    {
        g_soundMgr->SetStreamVolume(o.bgmVolume);
        g_soundMgr->SetStreamVolumeLimit(g_soundMgr->GetStreamVolume());
        g_soundMgr->SetSoundVolume(o.effectVolume);
        g_soundMgr->Set3DSoundVolume(o.effectVolume);
    }
    g_skinMgr.m_currentName = o.skinName;
    CPingLog::Instance().SetOn(o.pingLog != 0);

    g_windowOptions.screenWidth = o.display.width;
    g_windowOptions.screenHeight = o.display.height;
    g_windowOptions.fullScreen = o.display.fullScreen != 0;
    // "MouseExclusive" confines the cursor to the game's window; "LockMouse" is only kept.
    g_windowOptions.mouseLock = o.mouseExclusive != 0;
    const int x = o.GetOptionInt("Window_XPos", -1);
    const int y = o.GetOptionInt("Window_YPos", -1);
    if (x != -1 && y != -1)
    {
        g_windowOptions.windowX = x;
        g_windowOptions.windowY = y;
    }
}

void COptionGlobals::Collect(CSessionOptions& o)
{
    const DisplayOptionValues v = CDisplayOptionBridge::Read();
    o.display.trilinear = v.trilinear;
    o.display.renderSystem = v.renderSystem;
    o.display.dx9DeviceId = GuidFromBytes(v.dx9DeviceId);
    std::memcpy(o.display.dx9DeviceName, v.dx9DeviceName, sizeof o.display.dx9DeviceName);
    o.display.fullScreen = v.fullScreen;
    o.display.width = v.width;
    o.display.height = v.height;
    o.display.bitsPerPixel = v.bitsPerPixel;
    o.display.deviceCount = v.deviceCount;
    o.display.modeCount = v.modeCount;
    o.display.spriteMode = v.spriteMode;
    o.display.textureMode = v.textureMode;

    if (g_soundMgr)
    {
        o.bgmVolume = g_soundMgr->GetStreamVolumeLimit();
        o.effectVolume = g_soundMgr->GetSoundVolume();
    }
    // The skin selected now (the settings window may have changed it), or the basic one.
    o.skinName = g_skinMgr.GetCurrentName();
    o.pingLog = CPingLog::Instance().IsOn() ? 1 : 0;
    if (g_mainWindow.Exists())
    {
        const platform::WindowRect rect = g_mainWindow.GetRect();
        o.windowX = rect.left;
        o.windowY = rect.top;
    }
}
