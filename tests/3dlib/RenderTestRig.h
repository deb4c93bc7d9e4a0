#pragma once

#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/NMemoryPresentTarget.h"

#include <gtest/gtest.h>

#include <cstring>

// Opens the render system of one kind on a headless window of the given size, with the
// renderer as g_renderer; closes everything again at the end of the test.
class RenderRig
{
public:
    RenderRig(int kind, int width = 64, int height = 48) : window(width, height)
    {
        g_displaySettings = DisplaySettings{};
        g_displaySettings.renderSystem = kind;
        system().Release();
        result = system().Init(kind, &window);
        if (result == 0)
        {
            renderer = system().CreateRenderer();
            g_renderer = renderer;
        }
    }

    ~RenderRig()
    {
        system().DestroyRenderer(renderer);
        g_renderer = nullptr;
        system().Shutdown();
        system().Release();
        g_rendererHooks = RendererHooks{};
        g_texelOffsetU = g_texelOffsetV = 0.5f;
    }

    static CRenderSystem& system() { return CRenderSystem::GetInstance(); }

    // The frame as last presented, 0x00RRGGBB.
    uint32_t Pixel(int x, int y) const
    {
        return window.Frame()[static_cast<size_t>(y) * window.FrameWidth() + x] & 0xFFFFFF;
    }

    platform::NMemoryPresentTarget window;
    HRESULT result = 0;
    CRenderer* renderer = nullptr;
};

// The texel at (x, y) of a 32-bit surface, 0xAARRGGBB; 0 when it cannot be locked.
inline uint32_t SurfaceTexel(CSurface& surface, int x, int y)
{
    SSurfaceLockInfo lock = surface.Lock();
    uint32_t texel = 0;
    if (lock.locked)
        std::memcpy(&texel, lock.bits + y * lock.pitch + x * 4, 4);
    surface.Unlock();
    return texel;
}

// Paints a 16- or 32-bit surface (the back buffer): left half blue, right half green.
inline void PaintHalves(CSurface& surface)
{
    SSurfaceLockInfo lock = surface.Lock();
    ASSERT_TRUE(lock.locked);
    for (uint32_t y = 0; y < lock.height; ++y)
        for (uint32_t x = 0; x < lock.width; ++x)
        {
            const bool left = x < lock.width / 2;
            uint8_t* p = lock.bits + y * lock.pitch + x * (lock.bitsPerPixel / 8);
            if (lock.bitsPerPixel == 32)
            {
                const uint32_t v = left ? 0xFF0000FF : 0xFF00FF00;
                std::memcpy(p, &v, 4);
            }
            else
            {
                const uint16_t v = left ? 0x001F : 0x07E0;
                std::memcpy(p, &v, 2);
            }
        }
    surface.Unlock();
}
