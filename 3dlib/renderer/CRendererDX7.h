#pragma once

#include "3dlib/renderer/CRenderer.h"

class CDisplayDeviceDX7;

// The frame renderer of the DirectX 7 back-end.
class CRendererDX7 : public CRenderer
{
public:
    explicit CRendererDX7(CDisplayDeviceDX7* device);

    void SetBackgroundColor(uint32_t argb) override { backgroundColor = argb; }
    void SetFog(bool enable) override;
    void ClearZBuffer(bool alsoTarget) override;
    void ClearBackground() override;
    bool DrawScene() override;
    void Flip(bool vsync) override;
    float GetFPS() override { return static_cast<float>(fps); }
    void BackupScreen() override;
    void RestoreScreen() override;
    void DrawLmPrimitive(const LmRenderPrimitive& primitive) override;
    void DrawPrimitive(const RenderPrimitive& primitive) override;
    bool LockBackBuffer() override;
    // Draws the primitives into texture (made as a width x height A8R8G8B8 texture when
    // null; the caller owns it either way). False when nothing could be drawn.
    bool RenderToTexture(int32_t width, int32_t height, const std::vector<RenderPrimitive*>& primitives,
                         CTexture*& texture) override;
    void UnlockBackBuffer() override;

    // Stages 0 and 1 go through the texture caches.
    void SetTexture(uint32_t stage, CTexture* texture);

    int32_t pixelFormatCode = 0;
    int32_t framesThisSecond = 0;
    uint32_t lastFpsTick = 0;
    int32_t fps = 0;
    CTexture* boundTexture0 = nullptr;
    CTexture* boundTexture1 = nullptr;
    uint32_t backgroundColor = 0;


protected:
    void ApplyFog() override;
    void SetRS(uint32_t state, uint32_t value) override;
    uint32_t GetRS(uint32_t state) override;
    void SetTSS(uint32_t stage, uint32_t type, uint32_t value) override;
    void SetAddress(uint32_t stage, uint32_t mode) override;
    void BindTexture(uint32_t stage, CTexture* texture) override { SetTexture(stage, texture); }
    void OnListsBegin() override;
    void OnListsEnd() override;
    void SetColorKeying(bool on) override;
    void AfterMultiTexList() override { SetTexture(1, nullptr); }

private:
    CDisplayDeviceDX7* m_device;
};
