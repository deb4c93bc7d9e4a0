#pragma once

#include "3dlib/RenderDeviceInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform
{
struct DisplayInfo;
}

// The DirectX 7 drivers as the enumeration sees them: every display driver with its
// display modes and the rendering devices it offers. The platform layer's displays fill
// them in the running program; tests hand in their own.
struct DX7DisplayMode
{
    int width = 0;
    int height = 0;
    int rgbBitCount = 0;
    uint32_t caps2 = 0; // second surface capability word; 0x80000 marks a stereo left surface
};

struct DX7DeviceDesc
{
    std::string description;
    std::string name;
    GUID deviceGuid;
    uint32_t devCaps = 0;         // 0x80000: hardware rasterisation
    uint32_t renderBitDepths = 0; // 0x100 32 bits, 0x200 24 bits, 0x400 16 bits
};

struct DX7Driver
{
    bool hasGuid = false; // false for the primary display driver
    GUID guid;
    std::string description;
    std::string name;
    bool hasMonitor = false;
    int monitorLeft = 0, monitorTop = 0, monitorRight = 0, monitorBottom = 0;
    uint32_t caps2 = 0; // second driver capability word; 0x80000: can render windowed
    bool opens = true;  // false: the driver cannot be created
    std::vector<DX7DisplayMode> modes;
    std::vector<DX7DeviceDesc> devices;
};

// One accepted rendering device and the modes it can render into, sorted by width,
// height and bit count.
struct DX7DeviceEntry
{
    std::string name; // at most 39 characters
    bool hardware = false;
    GUID deviceGuid;
    GUID driverGuid; // null for the primary display driver
    uint32_t renderBitDepths = 0;
    uint32_t driverCaps2 = 0;
    std::vector<DisplayModeInfo> modes;
    DX7DisplayMode fullScreenMode; // the 1024 x 768 x 16 mode, cleared when there is none
    int currentMode = 0;
    bool windowed = false;
    bool desktopCompatible = false;
    bool stereoCompatible = false;
};

// Whether a device is taken: a negative answer drops it.
using DX7ConfirmDevice = std::function<int(uint32_t driverCaps2, const DX7DeviceDesc& device)>;

// The Direct3D device of the primary display driver.
extern const GUID IID_IDirect3DHALDevice;
extern const GUID IID_IDirect3DTnLHalDevice;

constexpr size_t kMaxDX7Devices = 20;
constexpr uint32_t kDX7NoDevice = 0x81000002;
constexpr uint32_t kDX7NoUsableDevice = 0x81000003;

// Enumerates every driver's devices into the table: 0, kDX7NoDevice when no device was
// reported at all, kDX7NoUsableDevice when none was accepted. The table holds at most
// kMaxDX7Devices; further accepted devices are left out.
uint32_t EnumerateDevices(const DX7ConfirmDevice& confirm);
// The desktop rectangle of the monitor of the stored DirectX 7 driver (all 0 when the
// enumeration did not meet it). Frames are presented into the client's own window, whose
// place on the desktop the window system chooses, so nothing offsets by its origin: it is
// kept with the table for the settings that name that driver.
struct DX7MonitorRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

namespace DX7DeviceTableParts
{

// What the enumeration found: the accepted devices (at most kMaxDX7Devices of them), how
// many it accepted and how many it met in all, and the stored driver's monitor.
struct DX7State
{
    std::array<DX7DeviceEntry, kMaxDX7Devices> devices;
    int accepted = 0;
    int enumerated = 0;
    DX7ConfirmDevice confirm;
    DX7MonitorRect monitor;
};

extern DX7State g_dx7;

} // namespace DX7DeviceTableParts

// The accepted devices (enumerates first while nothing has been enumerated).
std::vector<DX7DeviceEntry> GetDX7DeviceTable();
// The drivers the enumeration reads: the platform layer's displays unless a test gave
// its own list; an empty list stands for the software rasterizer on one display.
std::vector<DX7Driver> DX7DriversFromDisplays();
void SetDX7DriversForTest(const std::vector<DX7Driver>& drivers);
void ClearDX7DriversForTest();
void FreeDX7DeviceTable();

std::vector<RenderDeviceInfo> ListRenderDevicesDX7();
std::vector<DisplayModeInfo> ListDisplayModesDX7(int deviceIndex);
// The modes the software device offers (every common desktop size in 16 and 32 bits).
std::vector<DisplayModeInfo> SoftwareDisplayModes();
// The displays the software device draws on: the platform layer's, or one without a name
// or modes when there is none.
std::vector<platform::DisplayInfo> SoftwareDisplays();
// Those of the modes a display can hold: no wider and no higher than its largest mode (all of
// them when it reports no modes).
std::vector<DisplayModeInfo> SoftwareDisplayModesFor(const platform::DisplayInfo& display);
