#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/DisplaySettings.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

int DX7AcceptedDeviceCount()
{
    return DX7DeviceTableParts::g_dx7.accepted;
}

int DX7EnumeratedDeviceCount()
{
    return DX7DeviceTableParts::g_dx7.enumerated;
}

DX7MonitorRect DX7DriverMonitor()
{
    return DX7DeviceTableParts::g_dx7.monitor;
}

constexpr uint32_t kHardware = 0x80000;
constexpr uint32_t kDepth32 = 0x100, kDepth24 = 0x200, kDepth16 = 0x400;

DX7DeviceDesc Device(const char* name, uint32_t caps, uint32_t depths, uint32_t guidTag)
{
    return {name, name, GUID{guidTag}, caps, depths};
}

DX7Driver Primary(std::vector<DX7DisplayMode> modes, std::vector<DX7DeviceDesc> devices)
{
    DX7Driver d;
    d.description = "Primary Display Driver";
    d.name = "display";
    d.caps2 = 0x80000;
    d.modes = std::move(modes);
    d.devices = std::move(devices);
    return d;
}

DX7Driver Secondary(uint32_t guidTag, std::vector<DX7DisplayMode> modes, std::vector<DX7DeviceDesc> devices)
{
    DX7Driver d = Primary(std::move(modes), std::move(devices));
    d.hasGuid = true;
    d.guid = GUID{guidTag};
    d.description = "Second Adapter";
    return d;
}

const DX7ConfirmDevice kAcceptAll = [](uint32_t, const DX7DeviceDesc&) { return 0; };

class DX7Enumeration : public ::testing::Test
{
protected:
    void TearDown() override { ClearDX7DriversForTest(); }

    uint32_t Run(const std::vector<DX7Driver>& drivers, const DX7ConfirmDevice& confirm = kAcceptAll)
    {
        SetDX7DriversForTest(drivers);
        return EnumerateDevices(confirm);
    }

    static std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (const DX7DeviceEntry& device : GetDX7DeviceTable())
            out.push_back(device.name);
        return out;
    }
};

TEST_F(DX7Enumeration, AnswersWhetherAnyDeviceWasReportedAndAccepted)
{
    const std::vector<DX7DisplayMode> only8Bit = {{800, 600, 8, 0}};
    const std::vector<DX7DisplayMode> good = {{800, 600, 16, 0}};
    struct Case
    {
        const char* what;
        std::vector<DX7Driver> drivers;
        uint32_t result;
        int enumerated, accepted;
    } cases[] = {
        {"no driver at all", {}, kDX7NoDevice, 0, 0},
        {"a driver that cannot be opened",
         {[&]
          {
              DX7Driver d = Primary(good, {Device("hw", kHardware, kDepth16, 1)});
              d.opens = false;
              return d;
          }()},
         kDX7NoDevice,
         0,
         0},
        {"devices without a mode they render into",
         {Primary(only8Bit, {Device("hw", kHardware, kDepth16 | kDepth32, 1)})},
         kDX7NoUsableDevice,
         1,
         0},
        {"a software device of a secondary adapter",
         {Secondary(7, good, {Device("sw", 0, kDepth16, 2)})},
         kDX7NoUsableDevice,
         1,
         0},
        {"the primary adapter's software device", {Primary(good, {Device("sw", 0, kDepth16, 2)})}, 0, 1, 1},
        {"a hardware device of a secondary adapter",
         {Secondary(7, good, {Device("hw", kHardware, kDepth16, 1)})},
         0,
         1,
         1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Run(c.drivers), c.result) << c.what;
        EXPECT_EQ(DX7EnumeratedDeviceCount(), c.enumerated) << c.what;
        EXPECT_EQ(DX7AcceptedDeviceCount(), c.accepted) << c.what;
    }
}

TEST_F(DX7Enumeration, KeepsTheModesTheDeviceRendersIntoSortedAndPicksTheFullScreenMode)
{
    const std::vector<DX7DisplayMode> modes = {
        {1280, 1024, 32, 0}, {1024, 768, 32, 0}, {640, 480, 8, 0},         {1024, 768, 16, 0},
        {1024, 768, 24, 0},  {800, 600, 16, 0},  {1024, 600, 16, 0x80000},
    };
    ASSERT_EQ(Run({Primary(modes, {Device("16 and 32", kHardware, kDepth16 | kDepth32, 1),
                                   Device("24 only", kHardware, kDepth24, 2)})}),
              0u);
    ASSERT_EQ(DX7AcceptedDeviceCount(), 2);

    const std::vector<DX7DeviceEntry> table = GetDX7DeviceTable();
    const DX7DeviceEntry& both = table[0];
    std::vector<std::tuple<int, int, int>> kept;
    for (const DisplayModeInfo& m : both.modes)
        kept.emplace_back(m.width, m.height, m.bitsPerPixel);
    const std::vector<std::tuple<int, int, int>> expected = {
        {800, 600, 16}, {1024, 600, 16}, {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 32}};
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(both.currentMode, 2);
    EXPECT_EQ(both.fullScreenMode.width, 1024);
    EXPECT_EQ(both.fullScreenMode.rgbBitCount, 16);
    EXPECT_TRUE(both.stereoCompatible);
    EXPECT_TRUE(both.hardware);
    // Only the primary display driver renders on the desktop.
    EXPECT_TRUE(both.desktopCompatible);
    EXPECT_TRUE(both.windowed);

    // Without a 1024 x 768 x 16 mode the full-screen mode stays cleared.
    const DX7DeviceEntry& deep = table[1];
    ASSERT_EQ(deep.modes.size(), 1u);
    EXPECT_EQ(deep.modes[0].bitsPerPixel, 24);
    EXPECT_EQ(deep.currentMode, 0);
    EXPECT_EQ(deep.fullScreenMode.width, 0);
    EXPECT_EQ(deep.fullScreenMode.rgbBitCount, 0);
    EXPECT_FALSE(deep.stereoCompatible);
}

TEST_F(DX7Enumeration, NamesDevicesByTheirDriverOrTheirOwnNameCutTo39Characters)
{
    const std::vector<DX7DisplayMode> good = {{800, 600, 32, 0}};
    DX7Driver second = Secondary(7, good, {Device("hw", kHardware, kDepth32, 1)});
    second.description = std::string(50, 'S');
    ASSERT_EQ(Run({Primary(good, {Device(std::string(45, 'P').c_str(), kHardware, kDepth32, 1)}), second}),
              0u);
    EXPECT_EQ(Names(), (std::vector<std::string>{std::string(39, 'P'), std::string(39, 'S')}));
    const std::vector<DX7DeviceEntry> table = GetDX7DeviceTable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table[0].driverGuid.IsNull());
    EXPECT_EQ(table[1].driverGuid, GUID{7});
    EXPECT_FALSE(table[1].desktopCompatible);
    EXPECT_FALSE(table[1].windowed);
}

TEST_F(DX7Enumeration, TheConfirmationDropsDevicesItAnswersNegativelyFor)
{
    const std::vector<DX7DisplayMode> good = {{800, 600, 32, 0}};
    const uint32_t result =
        Run({Primary(good, {Device("keep", kHardware, kDepth32, 1), Device("drop", kHardware, kDepth32, 2)})},
            [](uint32_t caps2, const DX7DeviceDesc& d)
            {
                EXPECT_EQ(caps2, 0x80000u);
                return d.name == "drop" ? -1 : 0;
            });
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(Names(), std::vector<std::string>{"keep"});
    EXPECT_EQ(DX7EnumeratedDeviceCount(), 2);
}

TEST_F(DX7Enumeration, StopsAtTwentyDevicesAndCountsEveryReportedOne)
{
    std::vector<DX7DeviceDesc> many(25, Device("hw", kHardware, kDepth32, 1));
    ASSERT_EQ(Run({Primary({{800, 600, 32, 0}}, many)}), 0u);
    EXPECT_EQ(DX7AcceptedDeviceCount(), 20);
    EXPECT_EQ(DX7EnumeratedDeviceCount(), 25);
    EXPECT_EQ(GetDX7DeviceTable().size(), kMaxDX7Devices);
}

TEST_F(DX7Enumeration, KeepsTheMonitorOfTheStoredDriver)
{
    ScopedRestore settings(g_displaySettings);
    g_displaySettings.guidDriver = GUID{8};
    std::vector<DX7Driver> drivers;
    for (uint32_t tag : {7u, 8u})
    {
        DX7Driver d = Secondary(tag, {{800, 600, 32, 0}}, {Device("hw", kHardware, kDepth32, 1)});
        d.hasMonitor = true;
        d.monitorLeft = static_cast<int>(tag) * 100;
        d.monitorRight = d.monitorLeft + 1280;
        d.monitorBottom = 1024;
        drivers.push_back(d);
    }
    Run(drivers);
    EXPECT_EQ(DX7DriverMonitor().left, 800);
    EXPECT_EQ(DX7DriverMonitor().right, 2080);
    EXPECT_EQ(DX7DriverMonitor().bottom, 1024);
}

TEST_F(DX7Enumeration, WithoutDisplaysTheRasterizerOffersItsModesOnThePrimaryDriver)
{
    const std::vector<DX7Driver> drivers = DX7DriversFromDisplays();
    ASSERT_FALSE(drivers.empty());
    EXPECT_FALSE(drivers[0].hasGuid);
    ClearDX7DriversForTest();
    const std::vector<RenderDeviceInfo> devices = ListRenderDevicesDX7();
    ASSERT_FALSE(devices.empty());
    EXPECT_EQ(devices[0].index, 0);
    EXPECT_EQ(devices[0].deviceGuid, IID_IDirect3DHALDevice);
    const std::vector<DisplayModeInfo> modes = ListDisplayModesDX7(0);
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes[0].label, "1024 x 768");
}

} // namespace
