#include "3dlib/RenderDeviceInfo.h"

#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"

#include <cstring>

RegistryValueWriter g_renderRegistryWriter;

bool RenderDeviceInfo::IsSameDevice(const RenderDeviceInfo& other) const
{
    if (kind != other.kind)
        return false;
    if (kind == 1)
        return driverGuid == other.driverGuid && deviceGuid == other.deviceGuid;
    if (kind == 2)
        return adapterGuid == other.adapterGuid && adapterName == other.adapterName;
    return false;
}

std::vector<RenderSystemKindInfo> ListRenderSystemKinds()
{
    return {{1, "DirectX 7"}, {2, "DirectX 9"}};
}

std::vector<RenderDeviceInfo> ListRenderDevices(int kind)
{
    if (kind == 1)
        return ListRenderDevicesDX7();
    if (kind == 2)
        return ListRenderDevicesDX9();
    return {};
}

std::vector<DisplayModeInfo> ListDisplayModes(int kind, int deviceIndex)
{
    if (kind == 1)
        return ListDisplayModesDX7(deviceIndex);
    if (kind == 2)
        return ListDisplayModesDX9(deviceIndex);
    return {};
}

RenderDeviceInfo GetSavedRenderDevice()
{
    RenderDeviceInfo info;
    info.kind = g_displaySettings.renderSystem == 0 ? 1 : g_displaySettings.renderSystem;
    if (g_displaySettings.renderSystem == 0 || g_displaySettings.renderSystem == 1)
    {
        info.driverGuid = g_displaySettings.guidDriver;
        info.deviceGuid = g_displaySettings.guidDevice;
    }
    else if (g_displaySettings.renderSystem == 2)
    {
        info.adapterGuid = g_displaySettings.dx9DeviceId;
        info.adapterName.assign(g_displaySettings.dx9DeviceName,
                                strnlen(g_displaySettings.dx9DeviceName, sizeof(g_displaySettings.dx9DeviceName)));
    }
    return info;
}

void SaveRenderDeviceChoice()
{
    const RegistryValueWriter& w = g_renderRegistryWriter;
    if (!w.openKey || !w.write || !w.openKey())
        return;
    uint8_t bytes[16];
    GuidToBytes(g_displaySettings.guidDevice, bytes);
    w.write("GUIDDEVICE", bytes, 16, false);
    GuidToBytes(g_displaySettings.guidDriver, bytes);
    w.write("GUIDDRIVER", bytes, 16, false);
    w.write("DEVICENAME", g_displaySettings.deviceName, sizeof(g_displaySettings.deviceName), true);
    if (w.closeKey)
        w.closeKey();
}
