#pragma once

#include "3dlib/renderer/RenderPrimitive.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CTexture;

// The part of every window that goes through the graphics card instead of the window's
// canvas: screen quads queued while the window draws (relative to its top-left corner)
// and the texture holding the window's composed or uploaded image.
class UIRPData
{
public:
    UIRPData() = default;
    virtual ~UIRPData();
    UIRPData(const UIRPData&) = delete;
    UIRPData& operator=(const UIRPData&) = delete;

    // The texture at one texel per pixel in (x, y, width, height); width or height 0
    // take the image's own. A larger image is cropped to its top-left part, a smaller
    // one stretched. With stretch set, exactly AddStretchTextureRP.
    void AddTextureRP(int x, int y, CTexture* texture, uint32_t argb, int width, int height, bool stretch);
    // The whole image stretched over (x, y, width, height), 0 sizes included.
    void AddStretchTextureRP(int x, int y, CTexture* texture, uint32_t argb, int width, int height);
    // AddTextureRP of the named texture (the null texture when it cannot be loaded).
    void AddTextureRPByName(int x, int y, const std::string& name, uint32_t argb, int width, int height);
    // The texels [left, right) x [top, bottom) at one texel per pixel; a null texture
    // is drawn as the render system's null texture.
    void AddTextureRPPart(int x, int y, CTexture* texture, int left, int top, int right, int bottom,
                          uint32_t argb);
    // Empties the queue and queues one untextured quad of (0, 0, width, height).
    void SetColorRP(int width, int height, uint32_t argb);
    void DropRenderTarget();

    // The queued quads, in queueing order (owned here, so a composition made frames
    // later still reads what was queued).
    std::vector<RenderPrimitive*> QueuedPrims();
    size_t QueuedCount() const { return m_prims.size(); }
    const RenderPrimitive& QueuedAt(size_t i) const { return m_prims[i].primitive; }

    CTexture* m_renderTarget = nullptr;

protected:
    // Corners top-left, top-right, bottom-left, bottom-right at depth 0.000001 and
    // reciprocal w 0.999999, one colour on all four.
    static void SetQuad(RenderPrimitive& quad, CTexture* texture, float x0, float y0, float x1, float y1,
                        float u0, float v0, float u1, float v1, uint32_t argb);

private:
    struct QueuedQuad
    {
        RenderPrimitive primitive;
        TLVertex vertices[4];
    };
    void Queue(CTexture* texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
               float v1, uint32_t argb);

    std::deque<QueuedQuad> m_prims;
};
