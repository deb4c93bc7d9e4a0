// Frames put on a real window: they reach the screen, the client maps no GL driver to do
// it, and a frame that changes a little sends only the blocks that changed.
#include "platform/gfx/NRasterSurface.h"
#include "platform/gfx/NSdlPresentTarget.h"
#include "platform/ui/Window.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

constexpr int kLeft = 20, kTop = 30, kWidth = 160, kHeight = 120;
constexpr uint32_t kColour = 0x2080C0;
constexpr uint32_t kOtherColour = 0xE0A040;

uint32_t Rgb(const ScreenRgb& pixel)
{
    return static_cast<uint32_t>(pixel.r) << 16 | static_cast<uint32_t>(pixel.g) << 8 | static_cast<uint32_t>(pixel.b);
}

// What the child saw.
enum ChildResult
{
    kPresentedWithoutGl = 0,
    kGlMapped = 1,
    kOtherColourOnScreen = 2,
    kNotOnlyTheChangedBlock = 3,
    kChangeNotShown = 4,
    kNotShown = 9,
};

// The first library of a GL driver in this process's memory map, or "".
std::string MappedGlLibrary()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    for (const char* name : {"libGL", "libEGL", "_dri.so", "libgallium", "libglapi"})
    {
        maps.clear();
        maps.seekg(0);
        while (std::getline(maps, line))
            if (line.find(name) != std::string::npos)
                return line.substr(line.find('/') == std::string::npos ? 0 : line.find('/'));
    }
    return "";
}

int PresentIn(const std::string& display, const std::string& frameBuffer)
{
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", display},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"WAYLAND_DISPLAY", ""},
                         {"VELKARIS_HEADLESS", ""},
                         {"SDL_FRAMEBUFFER_ACCELERATION", ""}};
    child.Fork(
        [&]() -> int
        {
            platform::Window window;
            platform::Window::Desc desc;
            desc.x = kLeft;
            desc.y = kTop;
            desc.width = kWidth;
            desc.height = kHeight;
            if (!window.Create(desc) || window.IsHeadless())
                return kNotShown;
            window.Show();
            platform::NRasterSurface frame;
            frame.Create(kWidth, kHeight, platform::NPixelFormat::X8R8G8B8);
            frame.Fill(nullptr, kColour);
            bool shown = true;
            {
                platform::NSdlPresentTarget target(static_cast<SDL_Window*>(window.SdlWindow()));
                // A window just mapped may drop the first picture; the second one stays.
                for (int i = 0; i < 2; ++i)
                    shown = target.Show(frame, {0, 0, kWidth, kHeight}) && shown;
                ScreenImage screen;
                if (!screen.Read(frameBuffer))
                    return kNotShown;
                const ScreenRgb middle = screen.At(kLeft + kWidth / 2, kTop + kHeight / 2);
                if (Rgb(middle) != kColour)
                    return kOtherColourOnScreen;
                // A frame with one small square changed sends only the block that holds it,
                // and the rest of the window keeps what it showed.
                const platform::NRect square{100, 70, 110, 80};
                frame.Fill(&square, kOtherColour);
                if (!target.Show(frame, {0, 0, kWidth, kHeight}) || target.LastSent().size() != 1 ||
                    target.LastSent()[0].left != 64 || target.LastSent()[0].top != 64 ||
                    target.LastSent()[0].right != 128 || target.LastSent()[0].bottom != kHeight)
                    return kNotOnlyTheChangedBlock;
                if (!screen.Read(frameBuffer))
                    return kNotShown;
                if (Rgb(screen.At(kLeft + 105, kTop + 75)) != kOtherColour ||
                    Rgb(screen.At(kLeft + 20, kTop + 20)) != kColour ||
                    Rgb(screen.At(kLeft + 115, kTop + 75)) != kColour)
                    return kChangeNotShown;
                // The same frame again sends nothing.
                if (!target.Show(frame, {0, 0, kWidth, kHeight}) || !target.LastSent().empty())
                    return kNotOnlyTheChangedBlock;
                const std::string gl = MappedGlLibrary();
                if (!gl.empty())
                {
                    std::fprintf(stderr, "mapped: %s\n", gl.c_str());
                    return kGlMapped;
                }
            }
            return shown ? kPresentedWithoutGl : kNotShown;
        },
        setup);
    child.Wait(600);
    const int code = child.ExitCode();
    return code >= 0 && code < 128 ? code : kNotShown;
}

} // namespace

TEST(NSdlPresentTarget, FramesReachTheWindowWithoutAGlDriverAndOnlyChangedBlocksAreSent)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 320, 240);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";
    ASSERT_EQ(PresentIn(display.Name(), display.FrameBuffer()), kPresentedWithoutGl) << display.Report();
}
