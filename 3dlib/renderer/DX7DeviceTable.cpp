#include "3dlib/renderer/DX7DeviceTable.h"

#include "3dlib/DisplaySettings.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <tuple>

const GUID IID_IDirect3DHALDevice{
    0x84E63DE0, 0x46AA, 0x11CF, {0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E}};
const GUID IID_IDirect3DTnLHalDevice{
    0xF47F0660, 0x2E66, 0x11D2, {0xB1, 0x4F, 0x00, 0x60, 0x97, 0x78, 0x7D, 0x2E}};

namespace DX7DeviceTableParts
{

constexpr uint32_t kHardwareRasterisation = 0x80000;
constexpr uint32_t kCanRenderWindowed = 0x80000;
constexpr uint32_t kStereoLeftSurface = 0x80000;
constexpr uint32_t kRenderDepth32 = 0x100;
constexpr uint32_t kRenderDepth24 = 0x200;
constexpr uint32_t kRenderDepth16 = 0x400;
constexpr size_t kMaxDescription = 39;
constexpr const char* kRasterizerName = "Velkaris Software Rasterizer";

DX7State g_dx7;
std::optional<std::vector<DX7Driver>> g_testDrivers;

std::string Bounded(const std::string& text)
{
    return text.substr(0, std::min(text.size(), kMaxDescription));
}

bool RendersInto(uint32_t depths, int bits)
{
    return (bits == 32 && (depths & kRenderDepth32)) || (bits == 24 && (depths & kRenderDepth24)) ||
           (bits == 16 && (depths & kRenderDepth16));
}

// Takes one device of a driver whose modes are sorted.
void OnDevice(const DX7DeviceDesc& desc, const DX7Driver& driver, bool desktopCompatible)
{
    ++g_dx7.enumerated;
    // The table is full: a further device is counted but not kept.
    if (g_dx7.accepted >= static_cast<int>(kMaxDX7Devices))
        return;
    DX7DeviceEntry e;
    e.hardware = (desc.devCaps & kHardwareRasterisation) != 0;
    e.renderBitDepths = desc.renderBitDepths;
    e.desktopCompatible = desktopCompatible;
    e.driverCaps2 = driver.caps2;
    e.deviceGuid = desc.deviceGuid;
    if (driver.hasGuid)
    {
        e.driverGuid = driver.guid;
        e.name = Bounded(driver.description);
    }
    else
        e.name = Bounded(desc.name);
    // A secondary adapter offers only its hardware devices.
    if (driver.hasGuid && !e.hardware)
        return;
    if (g_dx7.confirm && g_dx7.confirm(driver.caps2, desc) < 0)
        return;
    for (const DX7DisplayMode& m : driver.modes)
    {
        if (!RendersInto(desc.renderBitDepths, m.rgbBitCount))
            continue;
        e.modes.push_back({m.width, m.height, m.rgbBitCount, ""});
        if (m.caps2 & kStereoLeftSurface)
            e.stereoCompatible = true;
        if (m.width == 1024 && m.height == 768 && m.rgbBitCount == 16)
        {
            e.fullScreenMode = m;
            e.currentMode = static_cast<int>(e.modes.size()) - 1;
        }
    }
    if (e.modes.empty())
        return;
    e.windowed = e.desktopCompatible;
    g_dx7.devices[static_cast<size_t>(g_dx7.accepted)] = std::move(e);
    ++g_dx7.accepted;
}

void OnDriver(const DX7Driver& given)
{
    if (given.hasGuid && given.hasMonitor && given.guid == g_displaySettings.guidDriver)
        g_dx7.monitor = {given.monitorLeft, given.monitorTop, given.monitorRight, given.monitorBottom};
    if (!given.opens)
        return;
    DX7Driver driver = given;
    driver.description = Bounded(driver.description);
    const bool desktopCompatible = (driver.caps2 & kCanRenderWindowed) && !driver.hasGuid;
    std::stable_sort(
        driver.modes.begin(), driver.modes.end(),
        [](const DX7DisplayMode& a, const DX7DisplayMode& b)
        { return std::tie(a.width, a.height, a.rgbBitCount) < std::tie(b.width, b.height, b.rgbBitCount); });
    for (const DX7DeviceDesc& desc : driver.devices)
        OnDevice(desc, driver, desktopCompatible);
}

} // namespace DX7DeviceTableParts

namespace Dx7 = DX7DeviceTableParts;

uint32_t EnumerateDevices(const DX7ConfirmDevice& confirm)
{
    Dx7::g_dx7.confirm = confirm;
    for (const DX7Driver& driver : Dx7::g_testDrivers ? *Dx7::g_testDrivers : DX7DriversFromDisplays())
        Dx7::OnDriver(driver);
    if (Dx7::g_dx7.enumerated == 0)
        return kDX7NoDevice;
    if (Dx7::g_dx7.accepted == 0)
        return kDX7NoUsableDevice;
    return 0;
}

std::vector<DX7Driver> DX7DriversFromDisplays()
{
    const std::vector<platform::DisplayInfo> displays = SoftwareDisplays();
    std::vector<DX7Driver> drivers;
    for (size_t i = 0; i < displays.size(); ++i)
    {
        const platform::DisplayInfo& display = displays[i];
        DX7Driver driver;
        driver.hasGuid = i > 0;
        if (driver.hasGuid)
            driver.guid = GUID{0x564B4C44, 0x0001, 0x0000, {0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(i)}};
        driver.description = display.name.empty() ? Dx7::kRasterizerName : display.name;
        driver.name = fmt::format("DISPLAY{}", i + 1);
        driver.hasMonitor = display.bounds.Width() > 0 && display.bounds.Height() > 0;
        driver.monitorLeft = display.bounds.left;
        driver.monitorTop = display.bounds.top;
        driver.monitorRight = display.bounds.right;
        driver.monitorBottom = display.bounds.bottom;
        driver.caps2 = Dx7::kCanRenderWindowed;
        // The rasterizer sets the sizes it knows that the display can hold.
        for (const DisplayModeInfo& m : SoftwareDisplayModesFor(display))
            driver.modes.push_back({m.width, m.height, m.bitsPerPixel, 0});
        const uint32_t depths = Dx7::kRenderDepth32 | Dx7::kRenderDepth16;
        driver.devices.push_back({Dx7::kRasterizerName, Dx7::kRasterizerName, IID_IDirect3DHALDevice,
                                  Dx7::kHardwareRasterisation, depths});
        drivers.push_back(std::move(driver));
    }
    return drivers;
}

std::vector<DisplayModeInfo> SoftwareDisplayModes()
{
    static const int sizes[][2] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 720},  {1280, 800},
                                   {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},  {1680, 1050},
                                   {1920, 1080}, {1920, 1200}, {1920, 1440}, {1920, 1600}, {2560, 1440}};
    std::vector<DisplayModeInfo> modes;
    for (const auto& s : sizes)
        for (int bits : {16, 32})
            modes.push_back({s[0], s[1], bits, ""});
    return modes;
}

std::vector<platform::DisplayInfo> SoftwareDisplays()
{
    std::vector<platform::DisplayInfo> displays = platform::Window::Displays();
    // Without a display the rasterizer still draws into memory.
    if (displays.empty())
        displays.emplace_back();
    return displays;
}

std::vector<DisplayModeInfo> SoftwareDisplayModesFor(const platform::DisplayInfo& display)
{
    int maxWidth = 0, maxHeight = 0;
    for (const platform::DisplayInfo::Mode& m : display.modes)
    {
        maxWidth = std::max(maxWidth, m.width);
        maxHeight = std::max(maxHeight, m.height);
    }
    std::vector<DisplayModeInfo> modes;
    for (const DisplayModeInfo& m : SoftwareDisplayModes())
        if (display.modes.empty() || (m.width <= maxWidth && m.height <= maxHeight))
            modes.push_back(m);
    return modes;
}

std::vector<DX7DeviceEntry> GetDX7DeviceTable()
{
    // The enumeration runs once: only while nothing has been reported yet.
    if (Dx7::g_dx7.enumerated == 0)
        EnumerateDevices([](uint32_t, const DX7DeviceDesc&) { return 0; });
    return {Dx7::g_dx7.devices.begin(), Dx7::g_dx7.devices.begin() + Dx7::g_dx7.accepted};
}

void SetDX7DriversForTest(const std::vector<DX7Driver>& drivers)
{
    Dx7::g_testDrivers = drivers;
    FreeDX7DeviceTable();
}

void ClearDX7DriversForTest()
{
    Dx7::g_testDrivers.reset();
    FreeDX7DeviceTable();
}

void FreeDX7DeviceTable()
{
    Dx7::g_dx7 = Dx7::DX7State{};
}

std::vector<RenderDeviceInfo> ListRenderDevicesDX7()
{
    std::vector<RenderDeviceInfo> out;
    const std::vector<DX7DeviceEntry> table = GetDX7DeviceTable();
    for (size_t i = 0; i < table.size(); ++i)
    {
        if (!table[i].hardware)
            continue;
        RenderDeviceInfo info;
        info.kind = 1;
        info.index = static_cast<int>(i);
        info.name = table[i].name;
        info.driverGuid = table[i].driverGuid;
        info.deviceGuid = table[i].deviceGuid;
        out.push_back(info);
    }
    return out;
}

std::vector<DisplayModeInfo> ListDisplayModesDX7(int deviceIndex)
{
    std::vector<DisplayModeInfo> out;
    const std::vector<DX7DeviceEntry> table = GetDX7DeviceTable();
    if (deviceIndex < 0 || static_cast<size_t>(deviceIndex) >= table.size())
        return out;
    // The system counts as Windows 6.2 or later: only 32-bit modes are offered.
    for (const DisplayModeInfo& m : table[static_cast<size_t>(deviceIndex)].modes)
    {
        if (m.height < 664 || m.width > 2048 || m.height > 1440 || m.bitsPerPixel != 32)
            continue;
        out.push_back({m.width, m.height, 32, fmt::format("{} x {}", m.width, m.height)});
    }
    return out;
}
