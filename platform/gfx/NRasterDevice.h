#pragma once

#include "platform/gfx/NRasterSurface.h"
#include "platform/gfx/NRasterizer.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace platform
{

// The software drawing device: render target and depth buffer, the Direct3D render,
// texture-stage and sampler states (numbered as Direct3D numbers them) and the draw
// calls of pre-transformed vertices. Both back-ends drive one of these.
class NRasterDevice
{
public:
    static constexpr int kStages = 8;

    NRasterDevice();

    // Back to Direct3D's default states, no target, no textures.
    void Reset();

    void SetRenderTarget(NRasterSurface* target);
    NRasterSurface* RenderTarget() const { return m_target; }
    void SetDepthBuffer(NRasterSurface* depth) { m_depth = depth; }
    NRasterSurface* DepthBuffer() const { return m_depth; }
    // Drawing is clipped to the viewport; setting a target resets it to the whole target.
    void SetViewport(const NRect& viewport) { m_viewport = viewport; }
    NRect Viewport() const { return m_viewport; }

    // States outside their tables are refused (false) and change nothing.
    bool SetRenderState(uint32_t state, uint32_t value);
    uint32_t GetRenderState(uint32_t state) const;
    bool SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);
    uint32_t GetTextureStageState(uint32_t stage, uint32_t type) const;
    bool SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value);
    uint32_t GetSamplerState(uint32_t sampler, uint32_t type) const;
    bool SetTexture(uint32_t stage, const NRasterSurface* texture);
    const NRasterSurface* GetTexture(uint32_t stage) const;
    void SetFVF(uint32_t fvf) { m_fvf = fvf; }
    uint32_t FVF() const { return m_fvf; }

    bool BeginScene();
    bool EndScene();
    bool InScene() const { return m_inScene; }

    // flags: D3DCLEAR_TARGET / ZBUFFER / STENCIL; rect null clears the viewport.
    bool Clear(const NRect* rect, uint32_t flags, uint32_t argb, float z);

    // Draws vertexCount vertices (or indexCount 16-bit indices into them) of the given
    // primitive type; fvf is 0x1C4 (32-byte vertices) or 0x2C4 (40-byte vertices).
    // Index values past the vertices and unknown formats or types are refused.
    bool Draw(uint32_t primitiveType, uint32_t fvf, const void* vertices, uint32_t vertexCount,
              const uint16_t* indices, uint32_t indexCount);

    // Number of pixels written and draw calls made since construction.
    uint64_t PixelsWritten() const { return m_pixels; }
    uint64_t DrawCalls() const { return m_draws; }

    // Guards texture uploads from a loading thread against drawing.
    std::recursive_mutex& Mutex() { return m_mutex; }

    // Makes the next BeginScene fail, for tests of the recovery paths.
    void FailNextBeginScene() { m_failBeginScene = true; }

private:
    NRasterState BuildState() const;
    static bool ReadVertex(uint32_t fvf, const uint8_t* p, NRasterVertex& out);

    NRasterSurface* m_target = nullptr;
    NRasterSurface* m_depth = nullptr;
    NRect m_viewport;
    std::array<uint32_t, 256> m_renderStates{};
    std::array<std::array<uint32_t, 33>, kStages> m_stageStates{};
    std::array<std::array<uint32_t, 14>, kStages> m_samplerStates{};
    std::array<const NRasterSurface*, kStages> m_textures{};
    uint32_t m_fvf = 0;
    bool m_inScene = false;
    bool m_failBeginScene = false;
    uint64_t m_pixels = 0;
    uint64_t m_draws = 0;
    std::recursive_mutex m_mutex;
};

} // namespace platform
