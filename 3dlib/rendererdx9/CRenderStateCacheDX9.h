#pragma once

#include "3dlib/RenderTypes.h"

#include <array>
#include <cstdint>

namespace platform
{
class NRasterDevice;
class NRasterSurface;
} // namespace platform

// The device's states as last set through this cache: a state, texture or vertex format
// that already has the wanted value is never sent again.
class CRenderStateCacheDX9
{
public:
    static constexpr int kRenderStates = 210;
    static constexpr int kStageStates = 33;
    static constexpr int kSamplerStates = 14;

    void Capture(platform::NRasterDevice* device);
    HRESULT SetRenderState(uint32_t state, uint32_t value);
    HRESULT SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);
    HRESULT SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value);
    HRESULT SetTexture(uint32_t stage, const platform::NRasterSurface* texture);
    HRESULT SetFVF(uint32_t fvf);
    void ResetTextures();
    void ForgetTextures();

    platform::NRasterDevice* Device() const { return m_device; }
    uint32_t RenderState(uint32_t state) const { return state < kRenderStates ? m_renderStates[state] : 0; }

    // Device calls made through the cache, and a way to make the next one fail.
    uint64_t DeviceCalls() const { return m_calls; }
    void FailNextDeviceCall() { m_failNext = true; }

private:
    friend class RenderStateBlockDX9;
    bool DeviceCall(bool ok);

    platform::NRasterDevice* m_device = nullptr;
    uint32_t m_fvf = 0;
    std::array<uint32_t, kRenderStates> m_renderStates{};
    std::array<std::array<uint32_t, kStageStates>, 2> m_stageStates{};
    std::array<std::array<uint32_t, kSamplerStates>, 2> m_samplerStates{};
    std::array<const platform::NRasterSurface*, 2> m_textures{};
    uint64_t m_calls = 0;
    bool m_failNext = false;
};
