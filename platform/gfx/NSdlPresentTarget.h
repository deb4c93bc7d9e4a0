#pragma once

#include "platform/gfx/NPresentTarget.h"

#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform
{

// Presents frames into an SDL window owned by the window code: the frame is uploaded
// to a streaming texture and stretched over the client area.
class NSdlPresentTarget : public NPresentTarget
{
public:
    explicit NSdlPresentTarget(SDL_Window* window) : m_window(window) {}
    ~NSdlPresentTarget() override;
    NSdlPresentTarget(const NSdlPresentTarget&) = delete;
    NSdlPresentTarget& operator=(const NSdlPresentTarget&) = delete;

    int32_t ClientWidth() const override;
    int32_t ClientHeight() const override;
    bool Show(const NRasterSurface& frame, const NRect& source) override;

private:
    SDL_Window* m_window;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int32_t m_textureWidth = 0;
    int32_t m_textureHeight = 0;
    std::vector<uint32_t> m_pixels;
};

} // namespace platform
