#pragma once

#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "platform/system/TestAccess.h"

#include <cstdint>

template <> struct TestAccess<CDisplayDeviceDX9>
{
    // Texture limits as a video card would report them.
    static void SetTextureLimits(CDisplayDeviceDX9& device, uint32_t maxW, uint32_t maxH, uint32_t maxAspect)
    {
        device.m_maxTexW = maxW;
        device.m_maxTexH = maxH;
        device.m_maxAspect = maxAspect;
    }
};
