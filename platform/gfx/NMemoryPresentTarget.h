#pragma once

#include "platform/gfx/NPresentTarget.h"

#include <vector>

namespace platform
{

// A present target without a display: it keeps the last presented frame, which tests
// read back. A frame presented again after a few draws costs only the blocks they wrote.
class NMemoryPresentTarget : public NPresentTarget
{
public:
    // Square blocks compared and copied, in pixels: the drawing's own tiles.
    static constexpr int32_t kBlock = 64;

    NMemoryPresentTarget(int32_t width, int32_t height) : m_width(width), m_height(height) {}

    int32_t ClientWidth() const override { return m_width; }
    int32_t ClientHeight() const override { return m_height; }
    bool Show(const NRasterSurface& frame, const NRect& source) override;
    bool IsOccluded() const override { return m_occluded; }
    // As a window that is minimised, or shown again.
    void SetOccluded(bool occluded) { m_occluded = occluded; }
    void ConfineCursor(bool confine) override { m_cursorConfined = confine; }
    bool CursorConfined() const { return m_cursorConfined; }

    void Resize(int32_t width, int32_t height)
    {
        m_width = width;
        m_height = height;
    }

    // The last frame as 0xAARRGGBB rows, FrameWidth() x FrameHeight().
    const std::vector<uint32_t>& Frame() const { return m_frame; }
    int32_t FrameWidth() const { return m_frameWidth; }
    int32_t FrameHeight() const { return m_frameHeight; }
    uint32_t PresentCount() const { return m_presents; }
    // The blocks the last Show changed in the kept frame, relative to it.
    const std::vector<NRect>& LastChanged() const { return m_changed; }

private:
    int32_t m_width;
    int32_t m_height;
    std::vector<uint32_t> m_frame;
    int32_t m_frameWidth = 0;
    int32_t m_frameHeight = 0;
    uint32_t m_presents = 0;
    // The frame surface the kept frame holds (by serial), the part of it shown and its
    // write count when it was shown.
    uint64_t m_frameSerial = 0;
    uint64_t m_frameWrites = 0;
    NRect m_source;
    std::vector<NRect> m_changed;
    bool m_occluded = false;
    bool m_cursorConfined = false;
};

} // namespace platform
