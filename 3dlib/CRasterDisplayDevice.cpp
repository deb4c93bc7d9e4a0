#include "3dlib/CRasterDisplayDevice.h"

void CRasterDisplayDevice::SetProjection(const float matrix[16])
{
    for (int i = 0; i < 16; ++i)
        m_projection[i] = matrix[i];
}

bool CRasterDisplayDevice::SetRenderTarget(platform::NRasterSurface* target)
{
    if (!m_created || !target || !target->IsValid() || m_failTargetSwitch)
    {
        m_failTargetSwitch = false;
        return false;
    }
    m_device.SetRenderTarget(target);
    return true;
}

void CRasterDisplayDevice::AttachBuffers()
{
    m_device.Reset();
    m_device.SetRenderTarget(&m_backBuffer);
    m_device.SetDepthBuffer(&m_depthBuffer);
    m_created = true;
}

void CRasterDisplayDevice::ReleaseBuffers()
{
    m_backBuffer.Release();
    m_depthBuffer.Release();
    m_device.SetRenderTarget(nullptr);
    m_device.SetDepthBuffer(nullptr);
    m_created = false;
}

void CRasterDisplayDevice::LimitAspect(uint32_t& width, uint32_t& height, uint32_t maxAspect)
{
    if (maxAspect == 0 || width == 0 || height == 0)
        return;
    if (width / height > maxAspect)
        height = width / maxAspect;
    if (height / width > maxAspect)
        width = height / maxAspect;
}

bool CRasterDisplayDevice::DropRepeatedFrame()
{
    if (!m_created || !m_device.RepeatsShownFrame(m_backBuffer))
        return false;
    m_device.DropRepeatedFrame(m_backBuffer);
    m_device.FrameShown(m_backBuffer);
    return true;
}
