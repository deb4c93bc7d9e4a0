#include "3dlib/rendererdx9/D3DErrorText.h"

#include <cstdarg>
#include <cstdio>

namespace
{

struct ErrorText
{
    uint32_t code;
    const char* name;
    const char* description;
};

constexpr ErrorText kErrors[] = {
    {0x00000000, "D3D_OK", "OK"},
    {0x0876086F, "D3DOK_NOAUTOGEN",
     "This is a success code. However, the autogeneration of mipmaps is not supported for this format."},
    {0x08760875, "S_NOT_RESIDENT", "Resource not resident in memory."},
    {0x08760876, "S_RESIDENT_IN_SHARED_MEMORY", "Resource resident in shared memory."},
    {0x08760877, "S_PRESENT_MODE_CHANGED", "The desktop display mode has been changed."},
    {0x08760878, "S_PRESENT_OCCLUDED", "Client window is occluded. (minimized or other fullscreen)"},
    {0x8876017C, "D3DERR_OUTOFVIDEOMEMORY", "Direct3D does not have enough display memory to perform the operation."},
    {0x8876021C, "D3DERR_WASSTILLDRAWING",
     "The previous blit operation that is transferring information to or from this surface is incomplete."},
    {0x88760818, "D3DERR_WRONGTEXTUREFORMAT", "The pixel format of the texture surface is not valid."},
    {0x88760819, "D3DERR_UNSUPPORTEDCOLOROPERATION",
     "The device does not support a specified texture-blending operation for color values."},
    {0x8876081A, "D3DERR_UNSUPPORTEDCOLORARG",
     "The device does not support a specified texture-blending argument for color values."},
    {0x8876081B, "D3DERR_UNSUPPORTEDALPHAOPERATION",
     "The device does not support a specified texture-blending operation for the alpha channel."},
    {0x8876081C, "D3DERR_UNSUPPORTEDALPHAARG",
     "The device does not support a specified texture-blending argument for the alpha channel."},
    {0x8876081D, "D3DERR_TOOMANYOPERATIONS",
     "The application is requesting more texture-filtering operations than the device supports."},
    {0x8876081E, "D3DERR_CONFLICTINGTEXTUREFILTER", "The current texture filters cannot be used together."},
    {0x8876081F, "D3DERR_UNSUPPORTEDFACTORVALUE", "The device does not support the specified texture factor value."},
    {0x88760821, "D3DERR_CONFLICTINGRENDERSTATE", "The currently set render states cannot be used together."},
    {0x88760822, "D3DERR_UNSUPPORTEDTEXTUREFILTER", "The device does not support the specified texture filter."},
    {0x88760826, "D3DERR_CONFLICTINGTEXTUREPALETTE", "The current textures cannot be used simultaneously."},
    {0x88760827, "D3DERR_DRIVERINTERNALERROR", "Internal driver error."},
    {0x88760866, "D3DERR_NOTFOUND", "The requested item was not found."},
    {0x88760867, "D3DERR_MOREDATA", "There is more data available than the specified buffer size can hold."},
    {0x88760868, "D3DERR_DEVICELOST", "The device has been lost but cannot be reset at this time. "},
    {0x88760869, "D3DERR_DEVICENOTRESET", "The device has been lost but can be reset at this time."},
    {0x8876086A, "D3DERR_NOTAVAILABLE", "Not available"},
    {0x8876086B, "D3DERR_INVALIDDEVICE", "The requested device type is not valid."},
    {0x8876086C, "D3DERR_INVALIDCALL", "The method call is invalid."},
    {0x8876086D, "D3DERR_DRIVERINVALIDCALL", "Driver invalid call"},
    {0x88760870, "D3DERR_DEVICEREMOVED", "The hardware adapter has been removed."},
    {0x88760874, "D3DERR_DEVICEHUNG", "Hardware adapter reset by the OS."},
    {0x8876087B, "D3DERR_UNSUPPORTEDOVERLAY",
     "The device does not support overlay for the specified size or display mode."},
    {0x8876087C, "D3DERR_UNSUPPORTEDOVERLAYFORMAT",
     "The device does not support overlay for the specified surface format."},
    {0x8876087D, "D3DERR_CANNOTPROTECTCONTENT", "Contect protection not available."},
    {0x8876087E, "D3DERR_UNSUPPORTEDCRYPTO", "The specified cryptographic algorithm is not supported."},
    {0x88760884, "D3DERR_PRESENT_STATISTICS_DISJOINT", "Presentation statistics are disjoint."},
};

const ErrorText* Find(HRESULT result)
{
    for (const ErrorText& e : kErrors)
        if (e.code == static_cast<uint32_t>(result))
            return &e;
    return nullptr;
}

} // namespace

const char* GetD3DErrorName(HRESULT result)
{
    const ErrorText* e = Find(result);
    return e ? e->name : "Unknown error.";
}

const char* GetD3DErrorDescription(HRESULT result)
{
    const ErrorText* e = Find(result);
    return e ? e->description : "Unknown error.";
}

int FormatDebugText(char* buffer, int count, const char* format, ...)
{
    constexpr int kBufferSize = 1024;
    if (!buffer || !format)
        return -1;
    const size_t size = count < 0 || count > kBufferSize ? kBufferSize : static_cast<size_t>(count);
    if (size == 0)
        return -1;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (n < 0)
        return -1;
    return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}
