#pragma once

#include "platform/gfx/NDrawCapture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

// Replays a captured frame through OpenGL without a window (an EGL context on no
// surface, drawing into a framebuffer object), so that the same work can be timed on
// a system OpenGL driver. libEGL is loaded when Open runs: nothing links against it.
//
// Pre-transformed vertices, the texture stages' operations and arguments, alpha test,
// vertex and table fog go into one generated shader per combination; depth, blending,
// culling and sampling into the driver's own state. The picture is close to the
// device's, not the same bits.
class NGlReplay
{
public:
    NGlReplay();
    ~NGlReplay();
    NGlReplay(const NGlReplay&) = delete;
    NGlReplay& operator=(const NGlReplay&) = delete;

    // Opens a context on the software driver with this many drawing threads (written to
    // the driver's LP_NUM_THREADS before it starts; negative leaves the environment as
    // it is; 0 draws on the calling thread). False with Error() set when there is no EGL library, display or context.
    bool Open(int threads);
    void Close();
    bool IsOpen() const;
    const std::string& Error() const { return m_error; }
    // The driver's name, as GL_RENDERER gives it.
    const std::string& Renderer() const { return m_renderer; }

    // Uploads the capture's textures and vertices and makes its shaders; false with
    // Error() set when a shader does not build or the target cannot be made.
    bool Load(const NDrawCapture& capture);
    // Draws the loaded frame and waits until the driver has finished it.
    void DrawFrame();
    // The frame as 0xAARRGGBB rows, top row first; opaque where the captured target
    // has no alpha.
    std::vector<uint32_t> ReadFrame() const;

    // Draws of the capture left out (a primitive type or state the replay has not).
    uint32_t Skipped() const { return m_skipped; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
    std::string m_renderer;
    uint32_t m_skipped = 0;
};

} // namespace platform
