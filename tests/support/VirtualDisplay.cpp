#include "tests/support/VirtualDisplay.h"

#include "tests/support/PngWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace
{

uint32_t Big32(const std::vector<uint8_t>& d, size_t at)
{
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

} // namespace

VirtualDisplay::VirtualDisplay(const std::string& fbFolder, int width, int height)
{
    int pipeFds[2];
    if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(pipeFds) != 0)
        return;
    // The server's messages go to a file beside its frame buffer, for failure reports.
    ChildProcess::Setup setup;
    setup.name = "the virtual X server";
    setup.error = fbFolder + "/Xvfb.log";
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    m_server.Exec({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                   "-fbdir", fbFolder, "-nolisten", "tcp", "-noreset"},
                  setup);
    close(pipeFds[1]);
    // The server writes its display number and a newline once it is ready, not always in
    // one write: the number counts only once the line is whole, and the pipe stays open
    // while the server runs (a server whose late write meets a closed pipe ends).
    m_numberPipe = pipeFds[0];
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_server.Started() && line.find('\n') == std::string::npos)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        pollfd p{m_numberPipe, POLLIN, 0};
        char chunk[16];
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) != 1)
            break;
        const ssize_t got = read(m_numberPipe, chunk, sizeof chunk);
        if (got <= 0)
            break;
        line.append(chunk, static_cast<size_t>(got));
    }
    if (line.find('\n') != std::string::npos && line[0] >= '0' && line[0] <= '9')
        m_display = ":" + std::to_string(std::atoi(line.c_str()));
    m_frameBuffer = fbFolder + "/Xvfb_screen0";
    m_folder = fbFolder;
}

std::string VirtualDisplay::Report()
{
    std::string out = "display " + m_display;
    if (m_server.Started())
        out +=
            m_server.Running() ? "; the server runs" : "; the server has ended (" + m_server.Ending() + ")";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec))
    {
        const auto size = entry.is_regular_file(ec) ? entry.file_size(ec) : 0;
        out += "; " + entry.path().filename().string() + " " + std::to_string(size) + " bytes";
    }
    std::ifstream log(m_folder + "/Xvfb.log");
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    if (!text.empty())
        out += "\nserver log:\n" + text;
    return out;
}

void VirtualDisplay::Stop()
{
    m_server.Stop(60);
}

VirtualDisplay::~VirtualDisplay()
{
    Stop();
    if (m_numberPipe >= 0)
        close(m_numberPipe);
}

bool ScreenImage::Read(const std::string& path, std::string* why)
{
    // Read in one piece: the screen is polled while things show only for a moment.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> d(in ? static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size())))
        d.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    if (d.size() < 100)
        return fail("the frame buffer holds " + std::to_string(d.size()) + " bytes");
    auto field = [&](int i) { return Big32(d, static_cast<size_t>(i) * 4); };
    const uint32_t headerSize = field(0), w = field(4), h = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    if (bitsPerPixel != 32 || w == 0 || h == 0 || w > 8192 || h > 8192)
        return fail("a frame buffer of " + std::to_string(bitsPerPixel) + " bits");
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    if (d.size() < start + static_cast<size_t>(bytesPerLine) * h)
        return fail("a short frame buffer");
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    pixels.resize(static_cast<size_t>(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
        {
            const uint8_t* p = d.data() + start + static_cast<size_t>(y) * bytesPerLine + x * 4;
            pixels[static_cast<size_t>(y) * w + x] =
                byteOrder == 0
                    ? (static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0])
                    : (static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3]);
        }
    return true;
}

bool ScreenImage::SavePng(const std::string& path) const
{
    // Written in place, byte by byte: the played runs keep a screenshot of every step, and
    // an insert per pixel cost the unoptimised test build most of a second a screenshot.
    std::vector<uint8_t> rgba(pixels.size() * 4);
    uint8_t* to = rgba.data();
    for (const uint32_t p : pixels)
    {
        to[0] = static_cast<uint8_t>(p >> 16);
        to[1] = static_cast<uint8_t>(p >> 8);
        to[2] = static_cast<uint8_t>(p);
        to[3] = 255;
        to += 4;
    }
    const std::vector<uint8_t> png =
        fixtures::PngRgba(static_cast<uint32_t>(width), static_cast<uint32_t>(height), rgba);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}
