#pragma once

#include "3dlib/RenderTypes.h"
#include "platform/gfx/NRasterDevice.h"
#include "platform/gfx/NRasterSurface.h"

#include <cstdint>

// What the device objects of both back-ends share: the drawing device on the main
// window with its back and depth buffers, the projection the renderer sets and the
// switch of the render target.
class CRasterDisplayDevice
{
public:
    CRasterDisplayDevice(const CRasterDisplayDevice&) = delete;
    CRasterDisplayDevice& operator=(const CRasterDisplayDevice&) = delete;

    bool HasDevice() const { return m_created; }
    platform::NRasterDevice& Device() { return m_device; }
    const float* Projection() const { return m_projection; }
    void SetProjection(const float matrix[16]);
    // Points drawing at another surface (the back buffer again afterwards); false when
    // the switch is refused, and the old target stays.
    bool SetRenderTarget(platform::NRasterSurface* target);
    // A frame whose drawing repeats the picture on screen is dropped undrawn (the back
    // buffer keeps that picture) and true comes back: nothing needs showing.
    bool DropRepeatedFrame();
    // The back buffer has been shown: the frames after it are compared with it.
    void BackBufferShown() { m_device.FrameShown(m_backBuffer); }
    // Test hook: the next switch of the render target is refused.
    void FailNextTargetSwitch() { m_failTargetSwitch = true; }

protected:
    CRasterDisplayDevice() = default;
    ~CRasterDisplayDevice() = default;

    // Points a freshly reset device at the back and depth buffers and marks it created.
    void AttachBuffers();
    // Releases the back and depth buffers and detaches them from the device.
    void ReleaseBuffers();
    // Makes the longer side of a texture at most maxAspect times the shorter (0: no limit).
    static void LimitAspect(uint32_t& width, uint32_t& height, uint32_t maxAspect);

    HWND m_window = nullptr;
    bool m_created = false;
    bool m_fullScreen = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    platform::NRasterDevice m_device;
    platform::NRasterSurface m_backBuffer;
    platform::NRasterSurface m_depthBuffer;
    bool m_failTargetSwitch = false;
    float m_projection[16] = {};
};
