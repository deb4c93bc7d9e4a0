#include "3dlib/rendererdx9/CRenderStateCacheDX9.h"

#include "platform/gfx/NRasterDevice.h"

using platform::NRasterDevice;
using platform::NRasterSurface;

bool CRenderStateCacheDX9::DeviceCall(bool ok)
{
    ++m_calls;
    if (m_failNext)
    {
        m_failNext = false;
        return false;
    }
    return ok;
}

void CRenderStateCacheDX9::Capture(NRasterDevice* device)
{
    m_device = device;
    if (!device)
        return;
    m_fvf = device->FVF();
    for (uint32_t i = 0; i < kRenderStates; ++i)
        m_renderStates[i] = device->GetRenderState(i);
    for (uint32_t s = 0; s < 2; ++s)
    {
        for (uint32_t t = 0; t < kStageStates; ++t)
            m_stageStates[s][t] = device->GetTextureStageState(s, t);
        for (uint32_t t = 0; t < kSamplerStates; ++t)
            m_samplerStates[s][t] = device->GetSamplerState(s, t);
    }
    m_textures = {};
}

HRESULT CRenderStateCacheDX9::SetRenderState(uint32_t state, uint32_t value)
{
    if (!m_device)
        return DEVICE_E_NODEVICE;
    if (state >= kRenderStates)
        return D3DERR_INVALIDCALL;
    if (m_renderStates[state] == value)
        return S_OK;
    if (!DeviceCall(m_device->SetRenderState(state, value)))
        return D3DERR_INVALIDCALL;
    m_renderStates[state] = value;
    return S_OK;
}

HRESULT CRenderStateCacheDX9::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value)
{
    if (!m_device)
        return DEVICE_E_NODEVICE;
    if (stage > 1 || type >= kStageStates)
        return D3DERR_INVALIDCALL;
    if (m_stageStates[stage][type] == value)
        return S_OK;
    if (!DeviceCall(m_device->SetTextureStageState(stage, type, value)))
        return D3DERR_INVALIDCALL;
    m_stageStates[stage][type] = value;
    return S_OK;
}

HRESULT CRenderStateCacheDX9::SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value)
{
    if (!m_device)
        return DEVICE_E_NODEVICE;
    if (sampler > 1 || type >= kSamplerStates)
        return D3DERR_INVALIDCALL;
    if (m_samplerStates[sampler][type] == value)
        return S_OK;
    if (!DeviceCall(m_device->SetSamplerState(sampler, type, value)))
        return D3DERR_INVALIDCALL;
    m_samplerStates[sampler][type] = value;
    return S_OK;
}

HRESULT CRenderStateCacheDX9::SetTexture(uint32_t stage, const NRasterSurface* texture)
{
    if (!m_device)
        return DEVICE_E_NODEVICE;
    if (stage > 1)
        return D3DERR_INVALIDCALL;
    // The device drops a picture that goes away; the cache's record alone could match
    // a new picture made at the freed one's address.
    if (m_textures[stage] == texture && m_device->GetTexture(stage) == texture)
        return S_OK;
    if (!DeviceCall(m_device->SetTexture(stage, texture)))
        return D3DERR_INVALIDCALL;
    m_textures[stage] = texture;
    return S_OK;
}

HRESULT CRenderStateCacheDX9::SetFVF(uint32_t fvf)
{
    if (!m_device)
        return DEVICE_E_NODEVICE;
    if (m_fvf == fvf)
        return S_OK;
    if (!DeviceCall(true))
        return D3DERR_INVALIDCALL;
    m_device->SetFVF(fvf);
    m_fvf = fvf;
    return S_OK;
}

void CRenderStateCacheDX9::ResetTextures()
{
    for (uint32_t s = 0; s < 2; ++s)
    {
        m_textures[s] = nullptr;
        if (m_device)
            m_device->SetTexture(s, nullptr);
    }
}

void CRenderStateCacheDX9::ForgetTextures()
{
    m_textures = {};
}
