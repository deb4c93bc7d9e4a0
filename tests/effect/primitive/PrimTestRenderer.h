#pragma once

#include "3dlib/renderer/CRenderer.h"

#include <vector>

// A camera looking along +z from depth units in front of the origin.
inline Matrix PrimViewAt(float depth)
{
    Matrix view;
    view.m[3][2] = depth;
    return view;
}

// Every primitive queued on a renderer this frame, whichever list its flags chose.
inline std::vector<const RenderPrimitive*> QueuedOn(const CRenderer& r)
{
    std::vector<const RenderPrimitive*> out;
    for (const auto* list :
         {&r.opaqueList, &r.groundList, &r.lightmapList, &r.opaqueWrapList, &r.customBlendList, &r.customBlendEarlyList})
        for (const RenderPrimitive* p : *list)
            out.push_back(p);
    for (const auto* list : {&r.alphaZWriteList, &r.twoPassList, &r.overlayList, &r.alphaList, &r.twoPassWrapList,
                             &r.additiveZWriteList, &r.additiveList, &r.additiveOverlayList, &r.overlayEarlyList,
                             &r.alphaTestList, &r.customBlendOverlayList})
        for (const CRenderer::KeyedEntry& e : *list)
            out.push_back(e.second);
    return out;
}

// A renderer that draws nothing: it projects and queues as the real one does, so tests
// can read what the primitives queued. Installed as g_renderer for its lifetime.
class PrimTestRenderer : public CRenderer
{
public:
    explicit PrimTestRenderer(int width = 640, int height = 480) : m_saved(g_renderer)
    {
        Init(width, height);
        g_renderer = this;
    }
    ~PrimTestRenderer() override { g_renderer = m_saved; }

    std::vector<const RenderPrimitive*> Queued() const { return QueuedOn(*this); }
    size_t QueuedCount() const { return Queued().size(); }

    void SetBackgroundColor(uint32_t) override {}
    void SetFog(bool) override {}
    void ClearZBuffer(bool) override {}
    void ClearBackground() override {}
    bool DrawScene() override
    {
        ClearRenderLists();
        return true;
    }
    void Flip(bool) override {}
    float GetFPS() override { return 0.0f; }
    void BackupScreen() override {}
    void RestoreScreen() override {}
    void DrawLmPrimitive(const LmRenderPrimitive&) override {}
    void DrawPrimitive(const RenderPrimitive&) override {}
    bool LockBackBuffer() override { return false; }
    void UnlockBackBuffer() override {}

protected:
    void ApplyFog() override {}
    void SetRS(uint32_t, uint32_t) override {}
    uint32_t GetRS(uint32_t) override { return 0; }
    void SetTSS(uint32_t, uint32_t, uint32_t) override {}
    void SetAddress(uint32_t, uint32_t) override {}
    void BindTexture(uint32_t, CTexture*) override {}

private:
    CRenderer* m_saved;
};
