#include "3dlib/ScreenShot.h"

#include "3dlib/CSurface.h"
#include "platform/codec/JpegEncoder.h"
#include "platform/fs/Path.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Blue, green, red of a locked pixel (16-bit R5G6B5 or 32-bit X8R8G8B8).
void PixelBgr(const SSurfaceLockInfo& lock, int32_t x, int32_t y, uint8_t* out)
{
    const uint8_t* row = lock.bits + static_cast<ptrdiff_t>(y) * lock.pitch;
    if (lock.bitsPerPixel == 16)
    {
        uint16_t p;
        std::memcpy(&p, row + x * 2, 2);
        out[0] = static_cast<uint8_t>((p & 0x1F) << 3);
        out[1] = static_cast<uint8_t>(((p >> 5) & 0x3F) << 2);
        out[2] = static_cast<uint8_t>(((p >> 11) & 0x1F) << 3);
        return;
    }
    std::memcpy(out, row + x * 4, 3);
}

bool Save(CSurface* surface, const char* fileName, RECT rect, const ScreenShotLogo* logo)
{
    if (!surface || !fileName)
        return false;
    const SSurfaceLockInfo lock = surface->Lock();
    if (!lock.locked)
        return false;
    if (lock.bitsPerPixel != 16 && lock.bitsPerPixel != 32)
    {
        surface->Unlock();
        return false;
    }
    const int32_t sw = static_cast<int32_t>(lock.width);
    const int32_t sh = static_cast<int32_t>(lock.height);
    rect.left = std::max(0, rect.left);
    rect.top = std::max(0, rect.top);
    rect.right = std::min(sw, rect.right);
    rect.bottom = std::min(sh, rect.bottom);
    const int32_t w = rect.right - rect.left;
    const int32_t h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
    {
        surface->Unlock();
        return false;
    }
    std::vector<uint8_t> picture(static_cast<size_t>(w) * h * 3);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
        {
            uint8_t* out = &picture[(static_cast<size_t>(y) * w + x) * 3];
            const int32_t sx = rect.left + x;
            const int32_t sy = rect.top + y;
            if (logo && logo->pixels)
            {
                const int32_t lx = sx - (sw - logo->width);
                const int32_t ly = sy - (sh - logo->height);
                if (lx >= 0 && ly >= 0 && lx < logo->width && ly < logo->height)
                {
                    const uint32_t p = logo->pixels[static_cast<size_t>(ly) * logo->width + lx];
                    if ((p & 0xFFFFFF) != 0xFF00FF)
                    {
                        out[0] = static_cast<uint8_t>(p);
                        out[1] = static_cast<uint8_t>(p >> 8);
                        out[2] = static_cast<uint8_t>(p >> 16);
                        continue;
                    }
                }
            }
            PixelBgr(lock, sx, sy, out);
        }
    surface->Unlock();
    const std::string host = platform::Path::ToHost(fileName, platform::PathOptions{{}, true});
    return !host.empty() && platform::JpegEncoder::WriteBgr(host, w, h, picture.data(), static_cast<size_t>(w) * 3);
}

} // namespace

bool ScreenShot::SaveWithLogo(CSurface* surface, const char* fileName, const ScreenShotLogo* logo)
{
    if (!logo || !logo->pixels || logo->width <= 0 || logo->height <= 0)
        return false; // the logo is part of the picture: no logo, no file
    return Save(surface, fileName, RECT{0, 0, INT32_MAX, INT32_MAX}, logo);
}

bool ScreenShot::SaveRect(CSurface* surface, const char* fileName, const RECT& rect)
{
    return Save(surface, fileName, rect, nullptr);
}
