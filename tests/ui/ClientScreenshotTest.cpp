// The client on a virtual X display: its window shows the window the login mode opened
// through the factory (a placeholder frame with its id written in it), read back from the
// display's frame buffer. Skipped where no virtual X server can be started.
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{

constexpr int kScreenshotWidth = 800;
constexpr int kScreenshotHeight = 600;

bool Near(const ScreenRgb& c, int r, int g, int b)
{
    // The window's canvas reaches the screen through 5-bit colour channels.
    return std::abs(c.r - r) <= 10 && std::abs(c.g - g) <= 10 && std::abs(c.b - b) <= 10;
}

// A placeholder window somewhere on the screen: its title band, its body, and the dark
// pixels of its name written in the band.
bool ShowsPlaceholder(const ScreenImage& s, std::string& why)
{
    int left = s.width, right = -1, top = s.height, bottom = -1, band = 0, body = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
        {
            const ScreenRgb c = s.At(x, y);
            if (Near(c, 0xA0, 0xB4, 0xC8))
            {
                ++band;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            else if (Near(c, 0xEA, 0xEF, 0xF4))
                ++body;
        }
    if (band < 1500 || body < 5000)
        return why = "no frame window (" + std::to_string(band) + " band and " + std::to_string(body) +
                     " body pixels)",
               false;
    int dark = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
        {
            const ScreenRgb c = s.At(x, y);
            dark += c.r + c.g + c.b < 200;
        }
    if (dark < 30)
        return why = "no name in the title band (" + std::to_string(dark) + " dark pixels)", false;
    return true;
}

} // namespace

TEST(ClientScreenshotTest, TheClientShowsAPlaceholderWindowWithItsNameInItsWindow)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), kScreenshotWidth, kScreenshotHeight);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    DPakFixture pak;
    ClientOnDisplay::AddClientInfo(pak);
    ClientOnDisplay client(display, pak, kScreenshotWidth, kScreenshotHeight);
    ASSERT_TRUE(client.Started());

    ScreenImage screen;
    std::string why = "no frame read";
    bool shown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shown && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (!client.Running())
        {
            why = "the client ended early";
            break;
        }
        if (screen.Read(display.FrameBuffer(), &why))
            shown = ShowsPlaceholder(screen, why);
    }

    if (!shown && !screen.pixels.empty())
        screen.SavePng("client_screenshot_failure.png"); // a look at what the display showed instead
    EXPECT_TRUE(shown) << why << "\n" << display.Report() << "\n" << client.Trace();
}
