#pragma once

#include "3dlib/RenderDeviceInfo.h"

#include <vector>

// The table of DirectX 7 devices and their display modes, built on first need.
struct DX7DeviceEntry
{
    std::string name; // at most 38 characters
    bool hardware = false;
    GUID deviceGuid;
    GUID driverGuid; // null for the primary display driver
    std::vector<DisplayModeInfo> modes; // sorted by width, height, bits
};

// The Direct3D device of the primary display driver.
extern const GUID IID_IDirect3DHALDevice;
extern const GUID IID_IDirect3DTnLHalDevice;

constexpr size_t kMaxDX7Devices = 20;

// The built table (builds it when empty).
const std::vector<DX7DeviceEntry>& GetDX7DeviceTable();
// Replaces the devices the table is built from; an empty list restores the software
// device. The table keeps at most kMaxDX7Devices entries.
void SetDX7DevicesForTest(const std::vector<DX7DeviceEntry>& devices);
void FreeDX7DeviceTable();

std::vector<RenderDeviceInfo> ListRenderDevicesDX7();
std::vector<DisplayModeInfo> ListDisplayModesDX7(int deviceIndex);
// The modes the software device offers (every common desktop size in 16 and 32 bits).
std::vector<DisplayModeInfo> SoftwareDisplayModes();
