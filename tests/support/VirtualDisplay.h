#pragma once

#include "tests/support/ChildProcess.h"

#include <cstdint>
#include <string>
#include <vector>

// A virtual X server (Xvfb) with its frame buffer in a file, for tests that look at what
// the client shows; stopped with the object. Name() is empty where no server can be
// started, and such tests skip.
class VirtualDisplay
{
public:
    VirtualDisplay(const std::string& fbFolder, int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return m_display; }
    const std::string& FrameBuffer() const { return m_frameBuffer; }
    // What a failed look at the screen should tell: whether the server still runs, what
    // its frame-buffer folder holds and the server's own messages.
    std::string Report();
    // Ends the server now, as a closed session would, under whatever client runs on it.
    void Stop();

private:
    ChildProcess m_server;
    std::string m_display;
    std::string m_frameBuffer;
    std::string m_folder;
    int m_numberPipe = -1;
};

struct ScreenRgb
{
    int r = 0, g = 0, b = 0;
};

// The screen of an X frame buffer file (the XWD layout the virtual server keeps it in):
// 32-bit pixels of a 24-bit depth, in the file's byte order.
struct ScreenImage
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB

    ScreenRgb At(int x, int y) const
    {
        const uint32_t p =
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    // False for a file that is missing, short or not of 32-bit pixels, with the reason in
    // why when given.
    bool Read(const std::string& path, std::string* why = nullptr);
    // Writes the screen as a PNG file.
    bool SavePng(const std::string& path) const;
};
