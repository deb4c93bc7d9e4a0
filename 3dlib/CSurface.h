#pragma once

#include "3dlib/RenderTypes.h"

#include <cstdint>

// The result of CSurface::Lock; every field is 0 when the lock failed.
struct SSurfaceLockInfo
{
    bool locked = false;
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0;
};

// A 2D picture held by the graphics device. Each back-end implements it; textures
// derive from it. Surfaces are made only by the back-ends through the render system.
class CSurface
{
public:
    virtual ~CSurface() = default;
    virtual uint32_t GetWidth() = 0;
    virtual uint32_t GetHeight() = 0;
    virtual bool Create(int32_t width, int32_t height) = 0;
    virtual SSurfaceLockInfo Lock() = 0;
    virtual void Unlock() = 0;
    virtual bool GetDC(HDC* dc) = 0;
    virtual void ReleaseDC(HDC dc) = 0;
    // Writes 32-bit ARGB pixels (pitch in pixels, 0 = width) at (x, y).
    virtual void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool flag,
                        int32_t pitch) = 0;
    virtual void Fill(const RECT* rect, uint32_t colour) = 0;
    virtual void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) = 0;
    virtual void StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) = 0;

    // Surfaces are made with sides rounded up to a multiple of 4.
    static int32_t RoundUp4(int32_t v) { return v + (-v & 3); }
};
