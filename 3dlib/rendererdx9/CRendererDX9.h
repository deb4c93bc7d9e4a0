#pragma once

#include "3dlib/renderer/CRenderer.h"
#include "3dlib/rendererdx9/RenderStateBlockDX9.h"

#include <vector>

class CDisplayDeviceDX9;

// The frame renderer of the DirectX 9 back-end: every list step runs inside a state
// block that puts the device states back when it ends.
class CRendererDX9 : public CRenderer
{
public:
    explicit CRendererDX9(CDisplayDeviceDX9* device);

    void SetBackgroundColor(uint32_t argb) override { backgroundColor = argb; }
    void SetFog(bool enable) override { SetFogCommon(enable); }
    void ClearZBuffer(bool alsoTarget) override;
    void ClearBackground() override;
    bool DrawScene() override;
    void Flip(bool vsync) override;
    float GetFPS() override { return fps; }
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

    // Primitives a draw of this type and count makes.
    static uint32_t PrimitiveCount(uint32_t type, uint32_t count);

    uint32_t backgroundColor = 0;
    uint32_t lastFpsTick = 0;
    int32_t framesThisSecond = 0;
    float fps = 0.0f;


protected:
    void ApplyFog() override;
    void SetRS(uint32_t state, uint32_t value) override;
    uint32_t GetRS(uint32_t state) override;
    void SetTSS(uint32_t stage, uint32_t type, uint32_t value) override;
    void SetAddress(uint32_t stage, uint32_t mode) override;
    void BindTexture(uint32_t stage, CTexture* texture) override;
    void BeginStep() override;
    void EndStep() override;
    // A missing logo leaves the picture plain.
    bool ScreenShotNeedsLogo() const override { return false; }

private:
    void Draw(uint32_t type, uint32_t fvf, const void* vertices, int32_t vertexCount, const uint16_t* indices,
              int32_t indexCount);

    CDisplayDeviceDX9* m_device;
    std::vector<RenderStateBlockDX9> m_blocks;
};
