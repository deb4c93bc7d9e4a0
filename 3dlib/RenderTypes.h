#pragma once

#include "foundation/text/GuidText.h"
#include "platform/gfx/NPresentTarget.h"

#include <cstdint>
#include <cstring>

// The value types of the render system's interfaces: result codes, rectangles, device
// identifiers and the window the device presents into.

using HRESULT = int32_t;
using DWORD = uint32_t;
// The window a device opens on: whatever presents its frames.
using HWND = platform::NPresentTarget*;

constexpr HRESULT MakeResult(uint32_t code) { return static_cast<HRESULT>(code); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = MakeResult(0x80004005);
constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057);
constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000E);
constexpr HRESULT E_ILLEGAL_METHOD_CALL = MakeResult(0x8000000E);
constexpr HRESULT DDERR_SURFACELOST = MakeResult(0x887601C2);
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = MakeResult(0x8876017C);
constexpr HRESULT D3DERR_DEVICELOST = MakeResult(0x88760868);
constexpr HRESULT D3DERR_DEVICENOTRESET = MakeResult(0x88760869);
constexpr HRESULT D3DERR_NOTAVAILABLE = MakeResult(0x8876086A);
constexpr HRESULT D3DERR_INVALIDCALL = MakeResult(0x8876086C);
constexpr HRESULT S_PRESENT_MODE_CHANGED = MakeResult(0x08760877);
constexpr HRESULT S_PRESENT_OCCLUDED = MakeResult(0x08760878);

// Failure codes of the device objects.
constexpr HRESULT DEVICE_E_CREATE = MakeResult(0x82000000);
constexpr HRESULT DEVICE_E_DEVICE = MakeResult(0x82000004);
constexpr HRESULT DEVICE_E_DEPTH = MakeResult(0x82000005);
constexpr HRESULT DEVICE_E_MODE = MakeResult(0x82000009);
constexpr HRESULT DEVICE_E_BACKBUFFER = MakeResult(0x8200000A);
constexpr HRESULT DEVICE_E_STILLREFERENCED = MakeResult(0x8200000B);
constexpr HRESULT DEVICE_E_NODEVICE = MakeResult(0x8200000E);
constexpr HRESULT RENDER_E_NODEVICES = MakeResult(0x81000004);

inline bool Failed(HRESULT hr) { return hr < 0; }

struct RECT
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A surface's pixels handed out for text drawing between GetDC and ReleaseDC.
struct SurfaceDC
{
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};
using HDC = SurfaceDC*;
