// The client on a virtual X display: its window shows the window the login mode opened
// through the factory (a placeholder frame with its id written in it), read back from the
// display's frame buffer. Skipped where no virtual X server can be started.
#include "app/ClientMain.h"
#include "app/ClientServices.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/PngWriter.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr const char* kClientInfo =
    "<clientinfo><servicetype>america</servicetype><servertype>primary</servertype>"
    "<connection><address>127.0.0.1</address><port>1</port></connection>"
    "</clientinfo>";

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// The screen of an X frame buffer file (the XWD layout the virtual server keeps it in):
// 32-bit pixels of a 24-bit depth, in the file's byte order.
struct Screen
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Rgb At(int x, int y) const
    {
        const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
        return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
};

uint32_t Big32(const std::vector<uint8_t>& d, size_t at)
{
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

bool ReadScreen(const std::string& path, Screen& out, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> d{std::istreambuf_iterator<char>(in), {}};
    if (d.size() < 100)
        return why = "the frame buffer holds " + std::to_string(d.size()) + " bytes", false;
    auto field = [&](int i) { return Big32(d, static_cast<size_t>(i) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    if (bitsPerPixel != 32 || width == 0 || height == 0 || width > 8192 || height > 8192)
        return why = "a frame buffer of " + std::to_string(bitsPerPixel) + " bits", false;
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    if (d.size() < start + static_cast<size_t>(bytesPerLine) * height)
        return why = "a short frame buffer", false;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
        {
            const uint8_t* p = d.data() + start + static_cast<size_t>(y) * bytesPerLine + x * 4;
            out.pixels[static_cast<size_t>(y) * width + x] =
                byteOrder == 0
                    ? (static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0])
                    : (static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3]);
        }
    return true;
}

bool Near(const Rgb& c, int r, int g, int b)
{
    // The window's canvas reaches the screen through 5-bit colour channels.
    return std::abs(c.r - r) <= 10 && std::abs(c.g - g) <= 10 && std::abs(c.b - b) <= 10;
}

// A placeholder window somewhere on the screen: its title band, its body, and the dark
// pixels of its name written in the band.
bool ShowsPlaceholder(const Screen& s, std::string& why)
{
    int left = s.width, right = -1, top = s.height, bottom = -1, band = 0, body = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
        {
            const Rgb c = s.At(x, y);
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
            const Rgb c = s.At(x, y);
            dark += c.r + c.g + c.b < 200;
        }
    if (dark < 30)
        return why = "no name in the title band (" + std::to_string(dark) + " dark pixels)", false;
    return true;
}

// A virtual X server with its frame buffer in a file; stopped with the object.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(const std::string& fbFolder)
    {
        int pipeFds[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(pipeFds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            close(pipeFds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, 2);
            const std::string fd = std::to_string(pipeFds[1]);
            const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                  fbFolder.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        // The server writes its display number once it is ready.
        pollfd p{pipeFds[0], POLLIN, 0};
        char number[16] = {};
        if (m_pid > 0 && poll(&p, 1, 10000) == 1 && read(pipeFds[0], number, sizeof number - 1) > 0)
            m_display = ":" + std::to_string(std::atoi(number));
        close(pipeFds[0]);
        m_frameBuffer = fbFolder + "/Xvfb_screen0";
    }
    ~VirtualDisplay()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return m_display; }
    const std::string& FrameBuffer() const { return m_frameBuffer; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_frameBuffer;
};

std::vector<uint8_t> Dword(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

} // namespace

TEST(ClientScreenshotTest, TheClientShowsAPlaceholderWindowWithItsNameInItsWindow)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path());
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    ScopedTempFolder folder;
    DPakFixture pak;
    pak.Add("sclientinfo.xml", std::string_view(kClientInfo), 0);
    ASSERT_TRUE(pak.WriteTo(folder / "data.dpk"));
    {
        platform::Registry store;
        ASSERT_TRUE(store.Load(folder / "registry.json"));
        const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
        const auto w = Dword(kWidth), h = Dword(kHeight);
        ASSERT_EQ(store.CreateKey(platform::kHiveLocalMachine, key), platform::kRegSuccess);
        store.SetValue(platform::kHiveLocalMachine, key, "WIDTH", platform::kRegDword, w.data(), w.size());
        store.SetValue(platform::kHiveLocalMachine, key, "HEIGHT", platform::kRegDword, h.data(), h.size());
        ASSERT_TRUE(store.Save());
    }

    std::fflush(nullptr);
    const pid_t client = fork();
    if (client == 0)
    {
        if (chdir(folder.Path().c_str()) != 0)
            _exit(100);
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("VELKARIS_HEADLESS");
        setenv("VELKARIS_REGISTRY_FILE", (folder / "registry.json").c_str(), 1);
        setenv("VELKARIS_RUN_FRAMES", "100000", 1);
        setenv("VELKARIS_TRACE", (folder / "trace.txt").c_str(), 1);
        platform::Registry::Instance().Load(folder / "registry.json");
        // Boxes are answered at once: a box window on the display would wait for a click.
        platform::MessageBox::SetHook([](const platform::MessageBox::Shown&) { return platform::IDOK; });
        WireClientServices();
        std::string name = "velkaris", token = "1vel1";
        char* argv[] = {name.data(), token.data(), nullptr};
        const int code = ClientMain(2, argv);
        std::fflush(nullptr);
        _exit(code);
    }
    ASSERT_GT(client, 0);

    Screen screen;
    std::string why = "no frame read";
    bool shown = false;
    bool reaped = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shown && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (waitpid(client, nullptr, WNOHANG) == client)
        {
            reaped = true;
            why = "the client ended early";
            break;
        }
        if (ReadScreen(display.FrameBuffer(), screen, why))
            shown = ShowsPlaceholder(screen, why);
    }
    // Closed like the window would be, and killed when it does not end in time.
    if (!reaped)
    {
        kill(client, SIGTERM);
        for (int i = 0; i < 50 && !reaped; ++i)
        {
            reaped = waitpid(client, nullptr, WNOHANG) == client;
            if (!reaped)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!reaped)
        {
            kill(client, SIGKILL);
            waitpid(client, nullptr, 0);
        }
    }

    if (!shown && !screen.pixels.empty())
    {
        // Kept for a look at what the display showed instead.
        std::vector<uint8_t> rgba;
        for (uint32_t p : screen.pixels)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p), 255});
        const std::vector<uint8_t> png = fixtures::PngRgba(screen.width, screen.height, rgba);
        std::ofstream("client_screenshot_failure.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::ifstream trace(folder / "trace.txt");
    const std::string steps{std::istreambuf_iterator<char>(trace), {}};
    EXPECT_TRUE(shown) << why << "\n" << steps;
}
