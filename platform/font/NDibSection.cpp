#include "platform/font/NDibSection.h"

namespace platform
{

std::unique_ptr<NDibSection> NDibSection::Create(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    return std::unique_ptr<NDibSection>(new NDibSection(width, height));
}

NDibSection::NDibSection(int32_t width, int32_t height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u)
{
}

} // namespace platform
