#pragma once

#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "platform/system/TestAccess.h"

#include <cstdint>

template <> struct TestAccess<CDisplayDeviceDX7>
{
    // Texture limits as a video card would report them.
    static void SetTextureLimits(CDisplayDeviceDX7& device, uint32_t minW, uint32_t minH, uint32_t maxW,
                                 uint32_t maxH, uint32_t maxAspect)
    {
        device.m_minTexW = minW;
        device.m_minTexH = minH;
        device.m_maxTexW = maxW;
        device.m_maxTexH = maxH;
        device.m_maxAspect = maxAspect;
    }
};
