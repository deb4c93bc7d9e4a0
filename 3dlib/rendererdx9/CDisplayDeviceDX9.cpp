#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"

#include "3dlib/DisplaySettings.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/rendererdx9/D3DErrorText.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/gfx/ND3DTypes.h"
#include "platform/time/Clock.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <tuple>

namespace
{

std::vector<DX9AdapterInfo> g_adapters;

std::vector<DX9AdapterInfo> Adapters()
{
    if (!g_adapters.empty())
        return g_adapters;
    return DX9AdaptersFromDisplays(SoftwareDisplays());
}

} // namespace

std::vector<DX9AdapterInfo> DX9AdaptersFromDisplays(const std::vector<platform::DisplayInfo>& displays)
{
    std::vector<DX9AdapterInfo> adapters;
    for (size_t i = 0; i < displays.size(); ++i)
    {
        const platform::DisplayInfo& display = displays[i];
        DX9AdapterInfo adapter;
        adapter.description = display.name.empty() ? "Velkaris Software Adapter" : display.name;
        adapter.deviceIdentifier =
            GUID{0x53524B56, 0x0057, 0x0100, {0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(i + 1)}};
        adapter.deviceName = fmt::format("\\\\.\\DISPLAY{}", i + 1);
        for (const DisplayModeInfo& m : SoftwareDisplayModesFor(display))
            if (m.bitsPerPixel == 32)
                adapter.modes.push_back(m);
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

void SetDX9AdaptersForTest(const std::vector<DX9AdapterInfo>& adapters)
{
    g_adapters = adapters;
}

std::vector<RenderDeviceInfo> ListRenderDevicesDX9()
{
    std::vector<RenderDeviceInfo> out;
    const std::vector<DX9AdapterInfo> adapters = Adapters();
    for (size_t i = 0; i < adapters.size(); ++i)
    {
        RenderDeviceInfo info;
        info.kind = 2;
        info.index = static_cast<int>(i);
        info.name = adapters[i].description;
        info.adapterGuid = adapters[i].deviceIdentifier;
        info.adapterName = adapters[i].deviceName;
        out.push_back(info);
    }
    return out;
}

std::vector<DisplayModeInfo> ListDisplayModesDX9(int adapter)
{
    std::vector<DisplayModeInfo> out;
    const std::vector<DX9AdapterInfo> adapters = Adapters();
    if (adapter < 0 || static_cast<size_t>(adapter) >= adapters.size())
        return out;
    std::vector<std::pair<int, int>> sizes;
    for (const DisplayModeInfo& m : adapters[static_cast<size_t>(adapter)].modes)
        if (m.height >= 664)
            sizes.emplace_back(m.width, m.height);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (const auto& [w, h] : sizes)
        out.push_back({w, h, 32, fmt::format("{} x {}", w, h)});
    return out;
}

HRESULT CDisplayDeviceDX9::Create(HWND window, uint32_t adapter)
{
    if (!window)
        return E_INVALIDARG;
    m_window = window;
    m_adapter = adapter;
    m_fullScreen = g_displaySettings.fullScreen != 0;
    m_width = window->ClientWidth();
    m_height = window->ClientHeight();
    if (m_fullScreen)
    {
        bool offered = false;
        for (const DisplayModeInfo& m : ListDisplayModesDX9(static_cast<int>(adapter)))
            offered = offered || (m.width == m_width && m.height == m_height);
        if (!offered)
            return DEVICE_E_DEVICE;
    }
    if (!m_backBuffer.Create(m_width, m_height, platform::NPixelFormat::X8R8G8B8) ||
        !m_depthBuffer.Create(m_width, m_height, platform::NPixelFormat::D32F))
    {
        Release();
        return DEVICE_E_BACKBUFFER;
    }
    AttachBuffers();
    m_pendingState = 0;
    m_cache.Capture(&m_device);
    SetDefaultStates();
    UpdateMipmapFlag();
    ClipCursorToWindow();
    return S_OK;
}

HRESULT CDisplayDeviceDX9::ClipCursorToWindow()
{
    if (m_fullScreen && m_window)
        m_window->ConfineCursor(true);
    return S_OK;
}

void CDisplayDeviceDX9::SetDefaultStates()
{
    auto& c = m_cache;
    c.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    c.SetRenderState(platform::D3DRS_ZFUNC, platform::D3DCMP_LESSEQUAL);
    c.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 1);
    c.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
    c.SetRenderState(platform::D3DRS_ALPHAREF, 240);
    c.SetRenderState(platform::D3DRS_ZENABLE, 1);
    c.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
    c.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    c.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    c.SetTextureStageState(0, platform::D3DTSS_TEXCOORDINDEX, 0);
    c.SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
    c.SetTextureStageState(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
    c.SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    c.SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
    c.SetTextureStageState(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
    c.SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
    c.SetTextureStageState(1, platform::D3DTSS_TEXCOORDINDEX, 1);
    c.SetTextureStageState(1, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
    c.SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
    c.SetTextureStageState(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
    c.SetTextureStageState(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
    for (uint32_t s = 0; s < 2; ++s)
    {
        c.SetSamplerState(s, platform::D3DSAMP_MINFILTER, platform::D3DTEXF_LINEAR);
        c.SetSamplerState(s, platform::D3DSAMP_MAGFILTER, platform::D3DTEXF_LINEAR);
        c.SetSamplerState(s, platform::D3DSAMP_MIPFILTER, platform::D3DTEXF_LINEAR);
    }
    c.SetSamplerState(0, platform::D3DSAMP_ADDRESSU, platform::D3DTADDRESS_CLAMP);
    c.SetSamplerState(0, platform::D3DSAMP_ADDRESSV, platform::D3DTADDRESS_CLAMP);
    c.SetSamplerState(1, platform::D3DSAMP_ADDRESSU, platform::D3DTADDRESS_BORDER);
    c.SetSamplerState(1, platform::D3DSAMP_ADDRESSV, platform::D3DTADDRESS_BORDER);
    c.SetSamplerState(1, platform::D3DSAMP_BORDERCOLOR, 0xFF000000);
}

void CDisplayDeviceDX9::UpdateMipmapFlag()
{
    m_mipmapFlag = g_displaySettings.trilinear != 0;
}

HRESULT CDisplayDeviceDX9::Release()
{
    ReleaseBuffers();
    m_systemCopy.Release();
    m_cache.Capture(nullptr);
    return S_OK;
}

HRESULT CDisplayDeviceDX9::CheckDeviceState()
{
    if (!m_deviceStates.empty())
    {
        const HRESULT state = m_deviceStates.front();
        m_deviceStates.pop_front();
        return state;
    }
    // A window that cannot be seen takes no frames until it is shown again.
    return m_window && m_window->IsOccluded() ? S_PRESENT_OCCLUDED : S_OK;
}

bool CDisplayDeviceDX9::BeginFrame()
{
    if (!m_created)
        return false;
    if (m_pendingState != 0)
    {
        HRESULT state = CheckDeviceState();
        if (state == S_PRESENT_OCCLUDED)
            platform::Clock::SleepMs(16);
        else if (state == S_PRESENT_MODE_CHANGED)
        {
            // The software device keeps its buffers across a reset.
            ++m_resets;
            state = S_OK;
        }
        else if (Failed(state) && state != g_lastReportedD3DError)
        {
            ShowErrorBox(fmt::format("{} : {}", GetD3DErrorName(state), GetD3DErrorDescription(state)).c_str(), 0);
            g_lastReportedD3DError = state;
        }
        m_pendingState = state;
        if (state != 0)
            return false;
    }
    else
        g_lastReportedD3DError = 0;
    if (!m_device.BeginScene())
        return false;
    m_cache.ResetTextures();
    return true;
}

HRESULT CDisplayDeviceDX9::EndFrame()
{
    if (!m_created)
        return S_OK;
    m_cache.ForgetTextures();
    return m_device.EndScene() ? S_OK : D3DERR_INVALIDCALL;
}

HRESULT CDisplayDeviceDX9::Present()
{
    if (!m_created)
        return DEVICE_E_NODEVICE;
    HRESULT result = S_OK;
    if (!m_presentResults.empty())
    {
        result = m_presentResults.front();
        m_presentResults.pop_front();
    }
    if (result == S_OK && m_window)
    {
        if (m_window->IsOccluded())
            result = S_PRESENT_OCCLUDED;
        else if (!m_window->Show(m_backBuffer, platform::NRect{0, 0, m_width, m_height}))
            result = D3DERR_INVALIDCALL;
    }
    m_pendingState = result;
    return result;
}

bool CDisplayDeviceDX9::SaveBackBuffer()
{
    if (!m_created)
        return false;
    if (!m_systemCopy.IsValid() && !m_systemCopy.Create(m_width, m_height, platform::NPixelFormat::X8R8G8B8))
        return false;
    return m_systemCopy.Blt(nullptr, m_backBuffer, nullptr);
}

bool CDisplayDeviceDX9::RestoreBackBuffer()
{
    if (!m_created || !m_systemCopy.IsValid())
        return false;
    return m_backBuffer.Blt(nullptr, m_systemCopy, nullptr);
}

void CDisplayDeviceDX9::AdjustTextureSize(uint32_t& width, uint32_t& height) const
{
    width = width == 0 ? 0 : std::min(std::bit_ceil(width), m_maxTexW);
    height = height == 0 ? 0 : std::min(std::bit_ceil(height), m_maxTexH);
    LimitAspect(width, height, m_maxAspect);
}

bool CDisplayDeviceDX9::CanAutoGenMipmap(platform::NPixelFormat format) const
{
    return m_created && format != platform::NPixelFormat::Unknown;
}
