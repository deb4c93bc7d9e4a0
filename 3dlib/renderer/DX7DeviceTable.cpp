#include "3dlib/renderer/DX7DeviceTable.h"

#include <algorithm>
#include <tuple>
#include <fmt/format.h>

const GUID IID_IDirect3DHALDevice{0x84E63DE0, 0x46AA, 0x11CF, {0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E}};
const GUID IID_IDirect3DTnLHalDevice{0xF47F0660, 0x2E66, 0x11D2, {0xB1, 0x4F, 0x00, 0x60, 0x97, 0x78, 0x7D, 0x2E}};

namespace
{

std::vector<DX7DeviceEntry> g_table;
std::vector<DX7DeviceEntry> g_source;
bool g_built = false;

void Build()
{
    std::vector<DX7DeviceEntry> source = g_source;
    if (source.empty())
    {
        DX7DeviceEntry soft;
        soft.name = "Velkaris Software Rasterizer";
        soft.hardware = true;
        soft.deviceGuid = IID_IDirect3DHALDevice;
        soft.modes = SoftwareDisplayModes();
        source.push_back(soft);
    }
    g_table.clear();
    for (DX7DeviceEntry& e : source)
    {
        // The table has a fixed size: further devices are not added.
        if (g_table.size() >= kMaxDX7Devices)
            break;
        // A secondary driver only offers its hardware devices.
        if (!e.driverGuid.IsNull() && !e.hardware)
            continue;
        if (e.name.size() > 38)
            e.name.resize(38);
        std::sort(e.modes.begin(), e.modes.end(), [](const DisplayModeInfo& a, const DisplayModeInfo& b) {
            return std::tie(a.width, a.height, a.bitsPerPixel) < std::tie(b.width, b.height, b.bitsPerPixel);
        });
        g_table.push_back(e);
    }
    g_built = true;
}

} // namespace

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

const std::vector<DX7DeviceEntry>& GetDX7DeviceTable()
{
    if (!g_built)
        Build();
    return g_table;
}

void SetDX7DevicesForTest(const std::vector<DX7DeviceEntry>& devices)
{
    g_source = devices;
    FreeDX7DeviceTable();
}

void FreeDX7DeviceTable()
{
    g_table.clear();
    g_built = false;
}

std::vector<RenderDeviceInfo> ListRenderDevicesDX7()
{
    std::vector<RenderDeviceInfo> out;
    const auto& table = GetDX7DeviceTable();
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
    const auto& table = GetDX7DeviceTable();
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
