#include "platform/gfx/NPixelFormat.h"

namespace platform
{

int NPixel::BytesPerPixel(NPixelFormat format)
{
    switch (format)
    {
    case NPixelFormat::A8R8G8B8:
    case NPixelFormat::X8R8G8B8:
    case NPixelFormat::D32F:
        return 4;
    case NPixelFormat::A1R5G5B5:
    case NPixelFormat::A4R4G4B4:
    case NPixelFormat::R5G6B5:
    case NPixelFormat::X1R5G5B5:
        return 2;
    default:
        return 0;
    }
}

bool NPixel::HasAlpha(NPixelFormat format)
{
    return format == NPixelFormat::A8R8G8B8 || format == NPixelFormat::A1R5G5B5 ||
           format == NPixelFormat::A4R4G4B4;
}

} // namespace platform
