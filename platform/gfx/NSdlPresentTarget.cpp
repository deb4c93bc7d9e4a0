#include "platform/gfx/NSdlPresentTarget.h"

#include <SDL.h>

#include <algorithm>

namespace platform
{

NSdlPresentTarget::NSdlPresentTarget(SDL_Window* window) : m_window(window)
{
    if (m_window)
        SDL_AddEventWatch(&NSdlPresentTarget::WatchEvent, this);
}

NSdlPresentTarget::~NSdlPresentTarget()
{
    if (m_window)
        SDL_DelEventWatch(&NSdlPresentTarget::WatchEvent, this);
}

int NSdlPresentTarget::WatchEvent(void* self, SDL_Event* event)
{
    auto* target = static_cast<NSdlPresentTarget*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(target->m_window))
        return 0;
    switch (event->window.event)
    {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        target->m_sendWhole = true;
        break;
    default:
        break;
    }
    return 0;
}

int32_t NSdlPresentTarget::ClientWidth() const
{
    int w = 0, h = 0;
    if (m_window)
        SDL_GetWindowSize(m_window, &w, &h);
    return w;
}

int32_t NSdlPresentTarget::ClientHeight() const
{
    int w = 0, h = 0;
    if (m_window)
        SDL_GetWindowSize(m_window, &w, &h);
    return h;
}

bool NSdlPresentTarget::IsOccluded() const
{
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void NSdlPresentTarget::ConfineCursor(bool confine)
{
    if (m_window)
        SDL_SetWindowGrab(m_window, confine ? SDL_TRUE : SDL_FALSE);
}

bool NSdlPresentTarget::Show(const NRasterSurface& frame, const NRect& source)
{
    m_changed.clear();
    if (!m_window || !frame.IsValid())
        return false;
    NRect r{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, frame.Width()),
            std::min(source.bottom, frame.Height())};
    if (r.IsEmpty())
        return false;
    // The window's own surface: the X library's image of it, put on the window without
    // any GL driver (the window code turns SDL's framebuffer acceleration off).
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        return false;
    const uint32_t format = surface->format->format;
    const bool direct = surface->w == r.Width() && surface->h == r.Height() &&
                        (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
    if (!direct)
        return ShowStretched(frame, r, surface);
    const bool whole = m_sendWhole.exchange(false) || surface != m_surface || surface->w != m_surfaceWidth ||
                       surface->h != m_surfaceHeight;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return false;
    // The window holds the frame as this surface's picture stood at its last write count
    // shown: only the blocks written since are compared.
    const bool sameFrame = frame.Serial() == m_frameSerial && r.left == m_source.left && r.top == m_source.top &&
                           r.right == m_source.right && r.bottom == m_source.bottom;
    NRasterSurface::UpdateArgbBlocks(frame, r, static_cast<uint32_t*>(surface->pixels),
                                     static_cast<size_t>(surface->pitch) / 4, kBlock, whole, m_changed,
                                     sameFrame ? m_frameWrites : 0);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    m_frameSerial = frame.Serial();
    m_frameWrites = frame.WriteCount();
    m_source = r;
    m_surface = surface;
    m_surfaceWidth = surface->w;
    m_surfaceHeight = surface->h;
    if (m_changed.empty())
        return true;
    std::vector<SDL_Rect> rects;
    rects.reserve(m_changed.size());
    for (const NRect& c : m_changed)
        rects.push_back(SDL_Rect{c.left, c.top, c.Width(), c.Height()});
    if (SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size())) != 0)
    {
        // What reached the display is not known: the next frame goes whole.
        m_surface = nullptr;
        return false;
    }
    return true;
}

bool NSdlPresentTarget::ShowStretched(const NRasterSurface& frame, const NRect& r, SDL_Surface* surface)
{
    // The surface holds no frame to compare the next one with.
    m_surface = nullptr;
    m_pixels.resize(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    NRasterSurface::CopyArgbRows(frame, r, m_pixels.data());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels.data(), r.Width(), r.Height(), 32,
                                                              r.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!picture)
        return false;
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    const bool drawn = SDL_BlitScaled(picture, nullptr, surface, nullptr) == 0;
    SDL_FreeSurface(picture);
    if (!drawn || SDL_UpdateWindowSurface(m_window) != 0)
        return false;
    m_changed.push_back(NRect{0, 0, surface->w, surface->h});
    return true;
}

} // namespace platform
