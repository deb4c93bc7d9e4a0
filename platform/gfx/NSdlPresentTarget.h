#pragma once

#include "platform/gfx/NPresentTarget.h"

#include <atomic>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace platform
{

// Presents frames into an SDL window owned by the window code, through the window's own
// surface in memory (no GL driver). A frame of the window's size is written straight into
// that surface, and only the blocks that differ from the frame shown before are written
// and sent to the display, so a map at rest with a little water moving costs the water
// and not the whole screen. Of those, only the blocks the frame's surface wrote since it
// was last shown are compared at all. A frame of another size is stretched over the client area.
class NSdlPresentTarget : public NPresentTarget
{
public:
    // Square blocks compared and sent, in pixels: the drawing's own tiles.
    static constexpr int32_t kBlock = 64;

    explicit NSdlPresentTarget(SDL_Window* window);
    ~NSdlPresentTarget() override;
    NSdlPresentTarget(const NSdlPresentTarget&) = delete;
    NSdlPresentTarget& operator=(const NSdlPresentTarget&) = delete;

    int32_t ClientWidth() const override;
    int32_t ClientHeight() const override;
    bool Show(const NRasterSurface& frame, const NRect& source) override;
    bool IsOccluded() const override;
    void ConfineCursor(bool confine) override;

    // The blocks the last Show sent to the display, relative to the client area.
    const std::vector<NRect>& LastSent() const { return m_changed; }

private:
    static int WatchEvent(void* self, SDL_Event* event);
    bool ShowStretched(const NRasterSurface& frame, const NRect& r, SDL_Surface* surface);

    SDL_Window* m_window;
    // The window surface the last frame was written into, and its size; another one
    // (the window was resized) holds nothing shown yet.
    SDL_Surface* m_surface = nullptr;
    int32_t m_surfaceWidth = 0;
    int32_t m_surfaceHeight = 0;
    // The frame surface the window surface holds (by serial), the part of it shown and its
    // write count when it was shown.
    uint64_t m_frameSerial = 0;
    uint64_t m_frameWrites = 0;
    NRect m_source;
    // The display lost the window's pixels (uncovered, resized, shown again): the next
    // frame is sent whole. Set from the event watch.
    std::atomic<bool> m_sendWhole{true};
    std::vector<uint32_t> m_pixels;
    std::vector<NRect> m_changed;
};

} // namespace platform
