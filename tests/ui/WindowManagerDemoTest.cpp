// The window manager on a virtual X display: two placeholder windows, a message box that
// does not wait and a panel with a tagged-text viewer (coloured text, a web link, a
// quest link and a larger font) under them, drawn by the running client and compared
// with a golden picture. Skipped where no virtual X server can be started.
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr int kManagerDemoWidth = 800;
constexpr int kManagerDemoHeight = 600;
constexpr const char* kManagerDemoReady = "manager_demo_ready";

constexpr const char* kManagerDemoText =
    "Welcome, traveller.\n"
    "^FF0000Red words^000000 and ^0000FFblue words^000000 in one line.\n"
    "Read the <URL>^0000C0guide<INFO>https://guide.example/start</INFO></URL> first,\n"
    "then take the <QUEST>^008000first errand<INFO>1001</INFO></QUEST>.\n"
    "<FONT SIZE=16>A larger line</FONT>";

// A plain panel the viewer sits in.
class ManagerDemoPanel : public UIWindow
{
public:
    void OnDraw() override
    {
        ClearDC(0xF0F0F0);
        FillRect(0, 0, m_width, 18, 0x8C6446);
        TextOutA(6, 3, "Tagged text", 0, 0, 12, 0xFFFFFF, true, false);
    }
};

// Places the demo's windows once.
class ManagerDemoMode : public GoldenScreenMode
{
public:
    ManagerDemoMode() : GoldenScreenMode(kManagerDemoReady) {}

protected:
    void Place() override
    {
        const std::pair<const char*, int> stands[] = {{"WID_DEMO_LEFT", 40}, {"WID_DEMO_RIGHT", 520}};
        for (const auto& [name, x] : stands)
        {
            auto* stand = new UIPlaceholderWnd(name, "UIDemoWnd");
            stand->Create(240, 160);
            stand->Move(x, 40);
            g_windowMgr.AddWindow(stand);
        }

        auto* panel = new ManagerDemoPanel;
        panel->Create(400, 220);
        panel->Move(200, 340);
        g_windowMgr.AddWindow(panel);
        auto* viewer = new UITagTextViewer;
        panel->AddChild(viewer);
        viewer->Create(380, 190);
        viewer->Move(10, 22);
        viewer->m_bgColor = 0xF0F0F0;
        viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(kManagerDemoText));

        g_windowMgr.ShowMessageBox("Save the changes before leaving?", 2, 0, 0, 0, nullptr, 280, 120, nullptr);
    }
};

std::string ManagerDemoGolden()
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / "manager_demo.png").string();
}

} // namespace

TEST(WindowManagerDemo, PlaceholdersAMessageBoxAndTaggedTextMatchTheGoldenPicture)
{
    DPakFixture pak;
    ExpectClientScreenMatchesGolden(kManagerDemoWidth, kManagerDemoHeight, pak,
                                    []() -> CMode* { return new ManagerDemoMode; }, kManagerDemoReady,
                                    ManagerDemoGolden(), "manager_demo_failure.png");
}
