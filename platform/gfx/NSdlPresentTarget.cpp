#include "platform/gfx/NSdlPresentTarget.h"

#include <SDL.h>

#include <algorithm>

namespace platform
{

NSdlPresentTarget::~NSdlPresentTarget()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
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

bool NSdlPresentTarget::Show(const NRasterSurface& frame, const NRect& source)
{
    if (!m_window || !frame.IsValid())
        return false;
    NRect r{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, frame.Width()),
            std::min(source.bottom, frame.Height())};
    if (r.IsEmpty())
        return false;
    if (!m_renderer)
    {
        // The frame is drawn in memory; SDL's software renderer puts it on the window through
        // the X library alone, so a display that goes away reaches the X library's handler
        // (platform::DisplayLoss). A GL driver faults on its own instead.
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_renderer)
            return false;
    }
    if (!m_texture || m_textureWidth != r.Width() || m_textureHeight != r.Height())
    {
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.Width(),
                                      r.Height());
        if (!m_texture)
            return false;
        m_textureWidth = r.Width();
        m_textureHeight = r.Height();
    }
    m_pixels.resize(static_cast<size_t>(r.Width()) * r.Height());
    NRasterSurface::CopyArgbRows(frame, r, m_pixels.data());
    SDL_UpdateTexture(m_texture, nullptr, m_pixels.data(), r.Width() * 4);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
    return true;
}

} // namespace platform
