#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/CTexture.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "RenderTestRig.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

TEST(CRenderSystem, AnswersNeutralValuesBeforeInit)
{
    CRenderSystem& rs = CRenderSystem::GetInstance();
    rs.Release();
    EXPECT_EQ(rs.GetType(), -1);
    EXPECT_EQ(rs.GetWidth(), 0);
    EXPECT_FALSE(rs.IsFullScreen());
    EXPECT_EQ(rs.Present(true), E_ILLEGAL_METHOD_CALL);
    EXPECT_EQ(rs.Shutdown(), E_ILLEGAL_METHOD_CALL);
    EXPECT_EQ(rs.RestoreSurfaces(), E_ILLEGAL_METHOD_CALL);
    EXPECT_FALSE(rs.GetBackBuffer());
    EXPECT_EQ(rs.CreateTexture(4, 4, 0, 0, 0), nullptr);
    EXPECT_EQ(rs.CreateRenderer(), nullptr);
}

TEST(CRenderSystem, InitChoosesTheBackEndByDeviceType)
{
    struct Case
    {
        int deviceType;
        HRESULT result;
        int type;
    } cases[] = {{0, S_OK, 1}, {1, S_OK, 1}, {2, S_OK, 2}, {3, E_INVALIDARG, -1}};
    platform::NMemoryPresentTarget window(32, 32);
    for (const Case& c : cases)
    {
        CRenderSystem& rs = CRenderSystem::GetInstance();
        rs.Release();
        g_displaySettings = DisplaySettings{};
        EXPECT_EQ(rs.Init(c.deviceType, &window), c.result) << c.deviceType;
        EXPECT_EQ(rs.GetType(), c.type) << c.deviceType;
        if (c.type > 0)
        {
            EXPECT_EQ(rs.GetWidth(), 32);
            // A second Init keeps the first back-end.
            EXPECT_EQ(rs.Init(c.deviceType == 2 ? 1 : 2, &window), E_ILLEGAL_METHOD_CALL);
            EXPECT_EQ(rs.GetType(), c.type);
            rs.Shutdown();
        }
        rs.Release();
    }
}

TEST(CRenderSystem, FailedBackEndStaysAndAnswersNoDevice)
{
    CRenderSystem& rs = CRenderSystem::GetInstance();
    rs.Release();
    EXPECT_EQ(rs.Init(2, nullptr), E_INVALIDARG);
    EXPECT_EQ(rs.GetType(), 2);
    EXPECT_EQ(rs.Present(false), DEVICE_E_NODEVICE);
    EXPECT_EQ(rs.CreateRenderer(), nullptr);
    rs.Release();
}

TEST(RenderDeviceInfo, IsSameDeviceComparesOnlyTheIdentifiersOfItsKind)
{
    RenderDeviceInfo a, b;
    a.kind = b.kind = 1;
    a.driverGuid.Data1 = b.driverGuid.Data1 = 7;
    a.deviceGuid.Data4[3] = b.deviceGuid.Data4[3] = 9;
    a.name = "one";
    b.name = "two";
    a.index = 0;
    b.index = 5;
    EXPECT_TRUE(a.IsSameDevice(b));
    b.deviceGuid.Data4[7] = 1;
    EXPECT_FALSE(a.IsSameDevice(b));

    RenderDeviceInfo c, d;
    c.kind = d.kind = 2;
    c.adapterGuid.Data2 = d.adapterGuid.Data2 = 3;
    c.adapterName = "\\\\.\\DISPLAY1";
    d.adapterName = "\\\\.\\DISPLAY1 ";
    EXPECT_FALSE(c.IsSameDevice(d));
    d.adapterName = c.adapterName;
    EXPECT_TRUE(c.IsSameDevice(d));
    c.kind = d.kind = 3;
    EXPECT_FALSE(c.IsSameDevice(d));
    d.kind = 2;
    EXPECT_FALSE(c.IsSameDevice(d));
}

TEST(RenderDeviceInfo, SavedChoiceIsWrittenAsFortyByteName)
{
    ScopedRestore display(g_displaySettings, DisplaySettings{});
    ScopedRestore registryWriter(g_renderRegistryWriter);
    std::strcpy(g_displaySettings.deviceName, "short");
    g_displaySettings.guidDevice.Data1 = 0xAB;
    std::vector<std::pair<std::string, size_t>> written;
    g_renderRegistryWriter.openKey = [] { return true; };
    g_renderRegistryWriter.write = [&](const char* name, const void*, size_t size, bool) {
        written.emplace_back(name, size);
    };
    SaveRenderDeviceChoice();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], (std::pair<std::string, size_t>{"GUIDDEVICE", 16}));
    EXPECT_EQ(written[1], (std::pair<std::string, size_t>{"GUIDDRIVER", 16}));
    EXPECT_EQ(written[2], (std::pair<std::string, size_t>{"DEVICENAME", 40}));

    written.clear();
    g_renderRegistryWriter.openKey = [] { return false; };
    SaveRenderDeviceChoice();
    EXPECT_TRUE(written.empty());

    g_displaySettings.renderSystem = 0;
    RenderDeviceInfo saved = GetSavedRenderDevice();
    EXPECT_EQ(saved.kind, 1);
    EXPECT_EQ(saved.deviceGuid.Data1, 0xABu);
    g_displaySettings.renderSystem = 5;
    saved = GetSavedRenderDevice();
    EXPECT_EQ(saved.kind, 5);
    EXPECT_TRUE(saved.deviceGuid.IsNull());
}

TEST(DeviceLists, DisplayModesFollowTheirFilters)
{
    ScopedRestore display(g_displaySettings);
    EXPECT_TRUE(ListRenderDevices(0).empty());
    EXPECT_TRUE(ListDisplayModes(3, 0).empty());
    EXPECT_EQ(ListRenderSystemKinds().size(), 2u);
    EXPECT_EQ(ListRenderSystemKinds()[1].name, "DirectX 9");

    std::map<std::string, bool> labels;
    for (const DisplayModeInfo& m : ListDisplayModes(1, 0))
    {
        EXPECT_EQ(m.bitsPerPixel, 32);
        labels[m.label] = true;
    }
    EXPECT_TRUE(labels.count("1920 x 1440"));
    EXPECT_FALSE(labels.count("1920 x 1600"));
    EXPECT_FALSE(labels.count("2560 x 1440"));
    EXPECT_FALSE(labels.count("800 x 600"));
    EXPECT_TRUE(ListDisplayModes(1, 1).empty());

    DX9AdapterInfo first{"first", GUID{1}, "\\\\.\\DISPLAY1", {{1280, 720, 32, ""}, {1280, 720, 32, ""},
                                                                {800, 600, 32, ""}, {1024, 768, 32, ""}}};
    DX9AdapterInfo second{"second", GUID{2}, "\\\\.\\DISPLAY2", {{1920, 1080, 32, ""}}};
    SetDX9AdaptersForTest({first, second});
    ScopeExit forgetAdapters([] { SetDX9AdaptersForTest({}); });
    std::vector<DisplayModeInfo> modes = ListDisplayModes(2, 0);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].label, "1024 x 768");
    EXPECT_EQ(modes[1].label, "1280 x 720");

    // The saved adapter is the second: the device opens there; without a match on 0.
    platform::NMemoryPresentTarget window(16, 16);
    for (int savedIndex : {1, -1})
    {
        g_displaySettings = DisplaySettings{};
        g_displaySettings.renderSystem = 2;
        if (savedIndex == 1)
        {
            g_displaySettings.dx9DeviceId = second.deviceIdentifier;
            std::strcpy(g_displaySettings.dx9DeviceName, "\\\\.\\DISPLAY2");
        }
        CRenderSystem& rs = CRenderSystem::GetInstance();
        rs.Release();
        ASSERT_EQ(rs.Init(2, &window), S_OK);
        auto* dx9 = static_cast<CRenderSystemDX9*>(rs.GetBackEnd());
        EXPECT_EQ(dx9->Device()->Adapter(), savedIndex == 1 ? 1u : 0u);
        rs.Shutdown();
        rs.Release();
    }
}

TEST(DeviceLists, DX7TableListsHardwareDevicesAndStopsAtItsSize)
{
    DX7Driver primary;
    primary.caps2 = 0x80000;
    primary.modes = {{1024, 768, 32, 0}};
    primary.devices = {{"Primary software", "Primary software", GUID{5}, 0, 0x100},
                       {"Primary hardware", "Primary hardware", IID_IDirect3DHALDevice, 0x80000, 0x100}};
    SetDX7DriversForTest({primary});
    ScopeExit forgetDevices([] { ClearDX7DriversForTest(); });
    std::vector<RenderDeviceInfo> listed = ListRenderDevices(1);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].index, 1);
    EXPECT_EQ(listed[0].name, "Primary hardware");

    primary.devices.assign(25, primary.devices[1]);
    SetDX7DriversForTest({primary});
    EXPECT_EQ(GetDX7DeviceTable().size(), kMaxDX7Devices);

    platform::NMemoryPresentTarget window(16, 16);
    std::vector<platform::MessageBox::Shown> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook([&](const platform::MessageBox::Shown& b) {
        boxes.push_back(b);
        return 0;
    });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    // With no listed device the back-end refuses to open.
    DX7Driver secondary = primary;
    secondary.hasGuid = true;
    secondary.guid = GUID{9};
    secondary.devices = {{"Second software", "Second software", GUID{5}, 0, 0x100}};
    SetDX7DriversForTest({secondary});
    CRenderSystem& rs = CRenderSystem::GetInstance();
    rs.Release();
    EXPECT_EQ(rs.Init(1, &window), RENDER_E_NODEVICES);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No compatible devices");
    rs.Release();
}

TEST(CDisplayDevice, FullScreenModesMustBeOffered)
{
    ScopedRestore display(g_displaySettings);
    platform::NMemoryPresentTarget window(16, 16);
    CRenderSystem& rs = CRenderSystem::GetInstance();
    for (int kind : {1, 2})
    {
        rs.Release();
        g_displaySettings = DisplaySettings{};
        g_displaySettings.fullScreen = 1;
        g_displaySettings.width = 1000;
        g_displaySettings.height = 700;
        EXPECT_EQ(rs.Init(kind, &window), kind == 1 ? DEVICE_E_MODE : DEVICE_E_DEVICE) << kind;
        rs.Release();
    }
    // A 16-bit full-screen mode gives a 16-bit screen.
    g_displaySettings.width = 1024;
    g_displaySettings.height = 768;
    g_displaySettings.bitsPerPixel = 16;
    ASSERT_EQ(rs.Init(1, &window), S_OK);
    EXPECT_TRUE(rs.IsFullScreen());
    EXPECT_EQ(rs.GetWidth(), 1024);
    std::shared_ptr<CSurface> back = rs.GetBackBuffer();
    SSurfaceLockInfo lock = back->Lock();
    EXPECT_EQ(lock.bitsPerPixel, 16u);
    back->Unlock();
    rs.Shutdown();
    rs.Release();
}

TEST(CDisplayDevice, DX9FullScreenKeepsTheCursorInsideTheWindow)
{
    ScopedRestore display(g_displaySettings);
    CRenderSystem& rs = CRenderSystem::GetInstance();
    for (const bool fullScreen : {true, false})
    {
        platform::NMemoryPresentTarget window(1024, 768);
        rs.Release();
        g_displaySettings = DisplaySettings{};
        g_displaySettings.fullScreen = fullScreen ? 1 : 0;
        ASSERT_EQ(rs.Init(2, &window), S_OK);
        EXPECT_EQ(window.CursorConfined(), fullScreen);
        // Another program took the focus and the cursor with it; coming back takes it again.
        window.ConfineCursor(false);
        EXPECT_EQ(rs.RestoreSurfaces(), S_OK);
        EXPECT_EQ(window.CursorConfined(), fullScreen);
        rs.Shutdown();
        rs.Release();
    }
}

TEST(DeviceLists, DX9AdaptersAreTheDisplaysWithTheModesEachCanHold)
{
    // Without a display: one adapter with every mode.
    std::vector<RenderDeviceInfo> adapters = ListRenderDevices(2);
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0].name, "Velkaris Software Adapter");
    EXPECT_EQ(adapters[0].adapterName, "\\\\.\\DISPLAY1");
    EXPECT_EQ(ListDisplayModes(2, 0).back().label, "2560 x 1440");

    platform::DisplayInfo left;
    left.name = "Left screen";
    left.modes = {{1920, 1080, 24}, {1280, 720, 24}};
    platform::DisplayInfo right;
    right.modes = {{1280, 1024, 24}};
    SetDX9AdaptersForTest(DX9AdaptersFromDisplays({left, right}));
    ScopeExit forgetAdapters([] { SetDX9AdaptersForTest({}); });
    adapters = ListRenderDevices(2);
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].name, "Left screen");
    EXPECT_EQ(adapters[1].name, "Velkaris Software Adapter");
    EXPECT_EQ(adapters[1].index, 1);
    EXPECT_EQ(adapters[1].adapterName, "\\\\.\\DISPLAY2");
    EXPECT_FALSE(adapters[0].IsSameDevice(adapters[1]));
    std::vector<std::string> labels;
    for (const DisplayModeInfo& m : ListDisplayModes(2, 0))
        labels.push_back(m.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1024 x 768", "1280 x 720", "1280 x 800", "1280 x 1024",
                                                 "1366 x 768", "1440 x 900", "1600 x 900", "1680 x 1050",
                                                 "1920 x 1080"}));
    labels.clear();
    for (const DisplayModeInfo& m : ListDisplayModes(2, 1))
        labels.push_back(m.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1024 x 768", "1280 x 720", "1280 x 800", "1280 x 1024"}));
}
