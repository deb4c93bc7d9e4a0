#include "3dlib/rendererdx9/CRendererDX9.h"

#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CTextureDX9.h"
#include "platform/gfx/ND3DTypes.h"
#include "platform/time/Clock.h"

#include <memory>

CRendererDX9::CRendererDX9(CDisplayDeviceDX9* device) : m_device(device)
{
    m_blocks.reserve(4);
}

void CRendererDX9::ClearZBuffer(bool alsoTarget)
{
    if (!m_device || !m_device->HasDevice())
        return;
    m_device->Device().Clear(nullptr,
                             platform::D3DCLEAR_ZBUFFER | platform::D3DCLEAR_STENCIL |
                                 (alsoTarget ? static_cast<uint32_t>(platform::D3DCLEAR_TARGET) : 0u),
                             0xFF000000, 1.0f);
}

void CRendererDX9::ClearBackground()
{
    if (!m_device || !m_device->HasDevice())
        return;
    m_device->Device().Clear(
        nullptr, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER | platform::D3DCLEAR_STENCIL,
        ClearColour(backgroundColor), 1.0f);
}

bool CRendererDX9::DrawScene()
{
    return DrawListsInScene(
        "3dlib/rendererdx9", [this] { return m_device && m_device->BeginFrame(); }, [this] { m_device->EndFrame(); });
}

void CRendererDX9::Flip(bool)
{
    const bool maySkip = TakeRepeatSkip();
    ++frameCount;
    ++framesThisSecond;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - lastFpsTick >= 1000)
    {
        fps = static_cast<float>(framesThisSecond) / (static_cast<float>(now - lastFpsTick) / 1000.0f);
        framesThisSecond = 0;
        lastFpsTick = now;
    }
    if (!m_device)
        return;
    if (maySkip && m_device->DropRepeatedFrame())
    {
        ++m_repeatsSkipped;
        return;
    }
    if (m_device->Present() == S_OK)
        m_device->BackBufferShown();
}

void CRendererDX9::BackupScreen()
{
    if (m_device)
        m_device->SaveBackBuffer();
}

void CRendererDX9::RestoreScreen()
{
    if (m_device)
        m_device->RestoreBackBuffer();
}

uint32_t CRendererDX9::PrimitiveCount(uint32_t type, uint32_t count)
{
    switch (type)
    {
    case platform::D3DPT_POINTLIST:
        return count;
    case platform::D3DPT_LINELIST:
        return count / 2;
    case platform::D3DPT_LINESTRIP:
        return count > 0 ? count - 1 : 0;
    case platform::D3DPT_TRIANGLELIST:
        return count / 3;
    case platform::D3DPT_TRIANGLESTRIP:
    case platform::D3DPT_TRIANGLEFAN:
        return count > 1 ? count - 2 : 0;
    default: return 0;
    }
}

void CRendererDX9::Draw(uint32_t type, uint32_t fvf, const void* vertices, int32_t vertexCount,
                        const uint16_t* indices, int32_t indexCount)
{
    if (!m_device || vertexCount < 1)
        return;
    m_device->Cache().SetFVF(fvf);
    const bool indexed = indexCount != 0 && indices;
    const uint32_t count = static_cast<uint32_t>(indexed ? indexCount : vertexCount);
    if (PrimitiveCount(type, count) == 0)
        return;
    m_device->Device().Draw(type, fvf, vertices, static_cast<uint32_t>(vertexCount), indexed ? indices : nullptr,
                            indexed ? count : 0);
}

void CRendererDX9::DrawLmPrimitive(const LmRenderPrimitive& p)
{
    Draw(p.primitiveType, platform::kFvfLmTLVertex, p.vertices, p.vertexCount, p.indices, p.indexCount);
}

void CRendererDX9::DrawPrimitive(const RenderPrimitive& p)
{
    Draw(p.primitiveType, platform::kFvfTLVertex, p.vertices, p.vertexCount, p.indices, p.indexCount);
}

bool CRendererDX9::LockBackBuffer()
{
    return m_device && m_device->HasDevice() && LockTarget(m_device->BackBuffer());
}

void CRendererDX9::UnlockBackBuffer()
{
    if (m_device)
        m_device->BackBuffer().Unlock();
}

void CRendererDX9::ApplyFog()
{
    if (!m_device)
        return;
    if (fogDirty)
    {
        float projection[16];
        if (BuildSceneProjection(projection))
            m_device->SetProjection(projection);
        SetRS(platform::D3DRS_FOGCOLOR, g_fogColor);
        SetRS(platform::D3DRS_RANGEFOGENABLE, g_fogRangeEnable);
        SetFogRange();
        if (vertexFogCapable)
        {
            SetRS(platform::D3DRS_FOGTABLEMODE, platform::D3DFOG_NONE);
            SetRS(platform::D3DRS_FOGVERTEXMODE, g_fogMode);
        }
        else
            fogOn = false;
        fogDirty = false;
    }
    SetRS(platform::D3DRS_FOGENABLE, fogOn ? 1 : 0);
}

void CRendererDX9::SetRS(uint32_t state, uint32_t value)
{
    if (m_device)
        m_device->Cache().SetRenderState(state, value);
}

uint32_t CRendererDX9::GetRS(uint32_t state)
{
    return m_device ? m_device->Cache().RenderState(state) : 0;
}

void CRendererDX9::SetTSS(uint32_t stage, uint32_t type, uint32_t value)
{
    // Stage 2 is always off on the software device; the cache holds stages 0 and 1.
    if (m_device && stage < 2)
        m_device->Cache().SetTextureStageState(stage, type, value);
}

void CRendererDX9::SetAddress(uint32_t stage, uint32_t mode)
{
    if (!m_device)
        return;
    m_device->Cache().SetSamplerState(stage, platform::D3DSAMP_ADDRESSU, mode);
    m_device->Cache().SetSamplerState(stage, platform::D3DSAMP_ADDRESSV, mode);
}

void CRendererDX9::BindTexture(uint32_t stage, CTexture* texture)
{
    if (m_device)
        m_device->Cache().SetTexture(stage, texture ? texture->DeviceSurface() : nullptr);
}

void CRendererDX9::BeginStep()
{
    if (!m_device)
        return;
    m_blocks.emplace_back(&m_device->Cache());
    m_blocks.back().CopyFromCache();
}

void CRendererDX9::EndStep()
{
    if (m_blocks.empty())
        return;
    m_blocks.back().Apply();
    m_blocks.pop_back();
}

bool CRendererDX9::RenderToTexture(int32_t w, int32_t h, const std::vector<RenderPrimitive*>& primitives,
                                   CTexture*& texture)
{
    if (!m_device || !m_device->HasDevice() || w <= 0 || h <= 0)
        return false;
    if (!texture)
    {
        auto surface = std::make_unique<platform::NRasterSurface>();
        if (!surface->Create(w, h, platform::NPixelFormat::A8R8G8B8))
            return false;
        texture = new CTextureDX9(m_device, std::move(surface), true);
    }
    auto* destination = dynamic_cast<CTextureDX9*>(texture);
    if (!destination || !destination->Raster())
        return false;
    platform::NRasterDevice& d = m_device->Device();
    platform::NRasterSurface* previous = d.RenderTarget();
    if (!previous)
        return false;
    const platform::NRect previousViewport = d.Viewport();
    if (!m_device->SetRenderTarget(destination->Raster()))
        return false;
    RenderStateBlockDX9 block(&m_device->Cache());
    block.CopyFromCache();
    SetRS(platform::D3DRS_ZENABLE, 0);
    SetRS(platform::D3DRS_FOGENABLE, 0);
    SetRS(platform::D3DRS_ALPHAREF, 1);
    SetRS(platform::D3DRS_ALPHATESTENABLE, 1);
    SetRS(platform::D3DRS_ALPHABLENDENABLE, 1);
    d.Clear(nullptr, platform::D3DCLEAR_TARGET, 0, 1.0f);
    bool drawn = false;
    if (d.BeginScene())
    {
        m_device->Cache().ResetTextures();
        // A window's picture is its texture times its colour, whatever blending the
        // frame's last primitive left on the stages (an additive effect would turn it
        // white).
        ApplyTextureBlendMode(0);
        for (RenderPrimitive* p : primitives)
        {
            if (!p)
                continue;
            BindTexture(0, p->texture);
            DrawPrimitive(*p);
        }
        m_device->Cache().ForgetTextures();
        drawn = d.EndScene();
    }
    block.Apply();
    m_device->SetRenderTarget(previous);
    d.SetViewport(previousViewport);
    if (drawn && destination->Raster()->LevelCount() > 1)
        destination->RegenerateMipmaps();
    return drawn;
}
