#include "3dlib/renderer/CRendererDX7.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CTextureDX7.h"
#include "platform/gfx/ND3DTypes.h"
#include "platform/time/Clock.h"

CRendererDX7::CRendererDX7(CDisplayDeviceDX7* device) : m_device(device)
{
    lastFpsTick = platform::Clock::Milliseconds();
}

void CRendererDX7::SetFog(bool enable)
{
    SetFogCommon(enable);
    if (m_device)
        m_device->Device().SetRenderState(platform::D3DRS_FOGENABLE, enable ? 1 : 0);
}

void CRendererDX7::ClearZBuffer(bool alsoTarget)
{
    if (!m_device)
        return;
    if (alsoTarget)
        m_device->ClearTargetAndDepth(0xFF000000);
    else
        m_device->ClearDepth();
}

void CRendererDX7::ClearBackground()
{
    if (m_device)
        m_device->ClearTargetAndDepth(ClearColour(backgroundColor));
}

bool CRendererDX7::DrawScene()
{
    return DrawListsInScene(
        "3dlib/renderer", [this] { return m_device && m_device->Device().BeginScene(); },
        [this] { m_device->Device().EndScene(); });
}

void CRendererDX7::Flip(bool vsync)
{
    const bool maySkip = TakeRepeatSkip();
    ++frameCount;
    const uint32_t now = platform::Clock::Milliseconds();
    if (static_cast<float>(now - lastFpsTick) < 1000.0f)
        ++framesThisSecond;
    else
    {
        lastFpsTick = now;
        fps = framesThisSecond;
        framesThisSecond = 0;
    }
    if (!m_device)
        return;
    if (m_device->CheckLostAndRestore() == 1)
        return;
    if (maySkip && m_device->DropRepeatedFrame())
    {
        ++m_repeatsSkipped;
        return;
    }
    // Showing the back buffer finishes its queued drawing; no lock that would count as a
    // write of its pixels.
    const HRESULT shown = m_device->Present(vsync);
    if (shown == DDERR_SURFACELOST)
        m_device->MarkLost();
    else if (shown == S_OK)
        m_device->BackBufferShown();
}

void CRendererDX7::BackupScreen()
{
    if (m_device)
        m_device->BackupScreen();
}

void CRendererDX7::RestoreScreen()
{
    if (m_device)
        m_device->RestoreScreen();
}

void CRendererDX7::DrawLmPrimitive(const LmRenderPrimitive& p)
{
    if (!m_device || p.vertexCount < 1)
        return;
    m_device->Device().Draw(p.primitiveType, platform::kFvfLmTLVertex, p.vertices,
                            static_cast<uint32_t>(p.vertexCount), p.indexCount ? p.indices : nullptr,
                            static_cast<uint32_t>(p.indexCount));
}

void CRendererDX7::DrawPrimitive(const RenderPrimitive& p)
{
    if (!m_device || p.vertexCount < 1)
        return;
    m_device->Device().Draw(p.primitiveType, platform::kFvfTLVertex, p.vertices,
                            static_cast<uint32_t>(p.vertexCount), p.indexCount ? p.indices : nullptr,
                            static_cast<uint32_t>(p.indexCount));
}

bool CRendererDX7::LockBackBuffer()
{
    return m_device && LockTarget(m_device->RenderTarget());
}

void CRendererDX7::UnlockBackBuffer()
{
    if (m_device)
        m_device->RenderTarget().Unlock();
}

void CRendererDX7::SetTexture(uint32_t stage, CTexture* texture)
{
    if (!m_device)
        return;
    // The picture the device samples is compared, not the texture object: a texture made
    // again (or a new one at a freed one's address) brings a picture of its own.
    const platform::NRasterSurface* surface = texture ? texture->DeviceSurface() : nullptr;
    if (stage < 2)
    {
        CTexture*& cached = stage == 0 ? boundTexture0 : boundTexture1;
        const bool same = cached == texture && m_device->Device().GetTexture(stage) == surface;
        cached = texture;
        if (same)
            return;
    }
    m_device->Device().SetTexture(stage, surface);
}

void CRendererDX7::ApplyFog()
{
    if (!fogDirty)
        return;
    fogDirty = false;
    if (!fogOn || !m_device)
        return;
    float projection[16];
    if (BuildSceneProjection(projection))
        m_device->SetProjection(projection);
    auto& d = m_device->Device();
    d.SetRenderState(platform::D3DRS_FOGCOLOR, g_fogColor);
    if (!vertexFogCapable)
    {
        d.SetRenderState(platform::D3DRS_FOGENABLE, 0);
        return;
    }
    SetFogRange();
    d.SetRenderState(platform::D3DRS_FOGTABLEMODE, platform::D3DFOG_NONE);
    d.SetRenderState(platform::D3DRS_FOGVERTEXMODE, g_fogMode);
    if (g_fogRangeEnable != 0)
        d.SetRenderState(platform::D3DRS_RANGEFOGENABLE, 1);
}

void CRendererDX7::SetRS(uint32_t state, uint32_t value)
{
    if (m_device)
        m_device->Device().SetRenderState(state, value);
}

uint32_t CRendererDX7::GetRS(uint32_t state)
{
    return m_device ? m_device->Device().GetRenderState(state) : 0;
}

void CRendererDX7::SetTSS(uint32_t stage, uint32_t type, uint32_t value)
{
    if (m_device)
        m_device->SetTextureStageState(stage, type, value);
}

void CRendererDX7::SetAddress(uint32_t stage, uint32_t mode)
{
    SetTSS(stage, platform::D3DTSS_ADDRESS, mode);
}

void CRendererDX7::OnListsBegin()
{
    SetTSS(0, platform::D3DTSS_MIPFILTER, 3); // linear between levels
}

void CRendererDX7::OnListsEnd()
{
    SetTSS(0, platform::D3DTSS_MIPFILTER, 1); // none
}

void CRendererDX7::SetColorKeying(bool on)
{
    SetRS(platform::D3DRS_COLORKEYENABLE, on ? 1 : 0);
}

bool CRendererDX7::RenderToTexture(int32_t w, int32_t h, const std::vector<RenderPrimitive*>& primitives,
                                   CTexture*& texture)
{
    if (!m_device || !m_device->HasDevice() || w <= 0 || h <= 0)
        return false;
    if (!texture)
    {
        texture = CreateRawTexture(w, h, PF_A8R8G8B8, false, false);
        if (!texture)
            return false;
    }
    auto* destination = dynamic_cast<CTextureDX7*>(texture);
    if (!destination)
        return false;
    // The drawing goes to a temporary target that is copied into the texture; it is
    // released on every way out of here.
    platform::NRasterSurface target;
    if (!target.Create(w, h, platform::NPixelFormat::A8R8G8B8))
        return false;
    platform::NRasterDevice& d = m_device->Device();
    platform::NRasterSurface* previous = d.RenderTarget();
    if (!previous)
        return false;
    const platform::NRect previousViewport = d.Viewport();
    const uint32_t zEnable = d.GetRenderState(platform::D3DRS_ZENABLE);
    const uint32_t fogEnable = d.GetRenderState(platform::D3DRS_FOGENABLE);
    if (!m_device->SetRenderTarget(&target))
        return false;
    d.SetRenderState(platform::D3DRS_ZENABLE, 0);
    d.SetRenderState(platform::D3DRS_FOGENABLE, 0);
    d.Clear(nullptr, platform::D3DCLEAR_TARGET, 0, 1.0f);
    bool drawn = false;
    if (d.BeginScene())
    {
        // A window's picture is its texture times its colour, whatever blending the
        // frame's last primitive left on the stages (an additive effect would turn it
        // white).
        ApplyTextureBlendMode(0);
        for (RenderPrimitive* p : primitives)
        {
            if (!p)
                continue;
            SetTexture(0, p->texture);
            DrawPrimitive(*p);
        }
        d.EndScene();
        drawn = destination->CopyFromSurface(RECT{0, 0, w, h}, target);
    }
    m_device->SetRenderTarget(previous);
    d.SetViewport(previousViewport);
    d.SetRenderState(platform::D3DRS_ZENABLE, zEnable);
    d.SetRenderState(platform::D3DRS_FOGENABLE, fogEnable);
    return drawn;
}
