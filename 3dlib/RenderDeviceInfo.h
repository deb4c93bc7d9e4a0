#pragma once

#include "3dlib/RenderTypes.h"

#include <functional>
#include <string>
#include <vector>

struct RenderSystemKindInfo
{
    int kind = 0;
    std::string name;
};

// One device of a back-end as the graphics settings window lists it.
struct RenderDeviceInfo
{
    int kind = 0;
    int index = 0;
    std::string name;
    GUID driverGuid;
    GUID deviceGuid;
    GUID adapterGuid;
    std::string adapterName;

    // Index and name never count; DirectX 7 compares driver and device, DirectX 9
    // adapter identifier and adapter name.
    bool IsSameDevice(const RenderDeviceInfo& other) const;
};

struct DisplayModeInfo
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::string label;
};

std::vector<RenderSystemKindInfo> ListRenderSystemKinds();
std::vector<RenderDeviceInfo> ListRenderDevices(int kind);
std::vector<DisplayModeInfo> ListDisplayModes(int kind, int deviceIndex);
RenderDeviceInfo GetSavedRenderDevice();

// Where the DirectX 7 device choice is written: the client's registry key. Returns
// false when the key cannot be opened; nothing is written then.
struct RegistryValueWriter
{
    std::function<bool()> openKey;
    std::function<void(const char* name, const void* data, size_t size, bool text)> write;
    std::function<void()> closeKey;
};
extern RegistryValueWriter g_renderRegistryWriter;

// Writes "GUIDDEVICE" (16 bytes), "GUIDDRIVER" (16 bytes) and "DEVICENAME" (all 40
// bytes of the name buffer) from the display settings.
void SaveRenderDeviceChoice();
