#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform
{

// A 32-bit top-down pixel buffer that text can be drawn into and that the program also
// writes directly: row 0 at the top, a row is width pixels, every pixel starts at 0.
class NDibSection
{
public:
    // Null for a side that is not above 0 or a picture too large to hold.
    static std::unique_ptr<NDibSection> Create(int32_t width, int32_t height);

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    int32_t Pitch() const { return m_width * 4; }
    uint32_t* Bits() { return m_pixels.data(); }
    const uint32_t* Bits() const { return m_pixels.data(); }

    // Sides above this are refused: a window canvas never comes near it.
    static constexpr int32_t kMaxSide = 16384;

private:
    NDibSection(int32_t width, int32_t height);

    int32_t m_width;
    int32_t m_height;
    std::vector<uint32_t> m_pixels;
};

} // namespace platform
