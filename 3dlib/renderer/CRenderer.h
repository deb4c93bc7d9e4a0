#pragma once

#include "3dlib/CTextureAtlas.h"
#include "3dlib/RenderTypes.h"
#include "3dlib/renderer/RecordPool.h"
#include "3dlib/renderer/RenderPrimitive.h"
#include "foundation/math/Matrix.h"
#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class CTexture;

namespace platform
{
class NRasterSurface;
}

// The frame renderer. Every drawing subsystem queues screen-space primitives on it
// during a frame; DrawScene then draws the nineteen render lists in a fixed order, each
// with its own states, and ClearRenderLists empties the lists and rewinds the pools.
// The two back-ends derive from it and own the device calls.
class CRenderer
{
public:
    using KeyedEntry = std::pair<float, RenderPrimitive*>;

    CRenderer();
    virtual ~CRenderer();
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    // Called by the view after it builds the camera; the renderers need nothing of it.
    virtual void SetCamera(const Vec3f& eye, const Vec3f& target, const Vec3f& up);
    // Light 0: a directional light (the direction negated) with alpha 255.0 in its
    // colours. Pre-transformed vertices never use it; it is kept for the record.
    virtual HRESULT SetLight(const Vec3f& direction, const Vec3f& diffuse, const Vec3f& ambient);
    virtual void SetBackgroundColor(uint32_t argb) = 0;
    virtual void SetFog(bool enable) = 0;
    virtual void ClearZBuffer(bool alsoTarget) = 0;
    virtual void ClearBackground() = 0;
    virtual bool DrawScene() = 0;
    virtual void Flip(bool vsync) = 0;
    // The next Flip may leave out a frame whose drawing repeats the picture on screen: the
    // drawing is dropped undrawn and nothing is shown, the frame counted all the same.
    void AllowRepeatSkip() { m_repeatMaySkip = true; }
    uint64_t RepeatsSkipped() const { return m_repeatsSkipped; }
    virtual float GetFPS() = 0;
    virtual void BackupScreen() = 0;
    virtual void RestoreScreen() = 0;
    virtual void DrawLmPrimitive(const LmRenderPrimitive& primitive) = 0;
    virtual void DrawLmPrimitive2(const LmRenderPrimitive& primitive) { DrawLmPrimitive(primitive); }
    virtual void DrawPrimitive(const RenderPrimitive& primitive) = 0;
    // Render-to-texture is the back-ends' own; the base reports failure.
    virtual bool RenderToTexture(int32_t width, int32_t height, const std::vector<RenderPrimitive*>& primitives,
                                 CTexture*& texture);
    virtual bool SaveScreenShotBmp(const char* fileName, const void* overlay);
    virtual bool SaveScreenShotJpg(const char* fileName, const void* overlay);
    virtual void DrawFPS();
    // The rectangle of the back buffer (clipped to it) as a JPEG file; overlay is not used.
    virtual bool SaveScreenShotRect(const char* fileName, const RECT& rect, const void* overlay, int unused);
    // The whole back buffer as a JPEG file with "scr_logo.bmp" in its bottom-right corner.
    virtual bool SaveScreenShotWithLogo(const char* fileName);
    virtual void BuildScreenQuad();
    virtual void DrawScreenQuad();
    virtual bool LockBackBuffer() = 0;
    virtual void UnlockBackBuffer() = 0;

    // Screen geometry and projection.
    void Init(int32_t width, int32_t height);
    void ProjectVertex(const Vec3f& point, const Matrix& matrix, float& x, float& y, float& rhw) const;
    void ProjectVertexCentered(const Vec3f& point, const Matrix& matrix, float& x, float& y, float& rhw,
                               int32_t width, int32_t height) const;
    void ProjectVertexTL(const Vec3f& point, const Matrix& matrix, TLVertex& out) const;
    void ProjectVertexTL(const float point[3], const Matrix& matrix, TLVertex& out) const;
    // The projection of ProjectVertexTL with the depth-buffer value taken from the view
    // depth w itself: (w - 10) scaled to the 10..1500 range, over w.
    void ProjectPoint(const Vec3f& point, const Matrix& matrix, TLVertex& out) const;
    void ScreenToRay(int32_t sx, int32_t sy, const Vec3f& origin, const Matrix& rotation, Ray& out) const;
    float GetSpriteScale(float rhw) const { return rhw * focalX / 7.0f; }
    float GetScreenXFactor() const { return xFactor; }
    float GetScreenYFactor() const { return yFactor; }

    // Queueing.
    void AddRP(RenderPrimitive* primitive, uint32_t flags);
    void AddFaceRP(RPFace* face, uint32_t flags);
    void AddLmRP(LmRenderPrimitive* primitive);
    void AddMultiTexRP(LmRenderPrimitive* primitive);
    RenderPrimitive* GetPooledRP();
    RenderPrimitive* GetPooledQuad();
    LmRenderPrimitive* GetPooledLmQuad();
    void ClearRenderLists();

    void ApplyTextureBlendMode(uint32_t mode);

    // After the scene and before the flip: the rating mark of the full hour (Korean
    // service) and the battlefield score board.
    void DrawPostSceneOverlays();
    void DrawBattlefieldScore();

    // Read access for the subsystems and tests.
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    size_t PlainPoolSize() const { return m_plainPool.Size(); }
    size_t QuadPoolSize() const { return m_quadPool.Size(); }
    size_t LmQuadPoolSize() const { return m_lmQuadPool.Size(); }

    // Screen geometry (set by Init).
    float focalX = 0, focalY = 0, projScaleX = 0, projScaleY = 0, aspect = 0, xFactor = 0, yFactor = 0;
    int32_t centreX = 0, centreY = 0, width = 0, height = 0, halfWidth = 0, halfHeight = 0;
    int32_t frameCount = 0;
    // The back buffer's pixels while LockBackBuffer holds it.
    uint8_t* lockedBits = nullptr;
    int32_t lockedPitch = 0;
    int32_t lockedBitsPerPixel = 0;
    struct Light
    {
        float diffuse[4];
        float ambient[4];
        float direction[3];
        bool enabled;
    } light{};
    uint8_t twoPassAlpha = 0;
    bool fogOn = false;
    bool fogDirty = true;
    bool vertexFogCapable = false;

    // Palette sprite frames drawn as textures share its pages.
    CTextureAtlas textureAtlas;

    // The render lists, in their declared order.
    std::vector<RenderPrimitive*> opaqueList, groundList, lightmapList;
    std::vector<KeyedEntry> alphaZWriteList, twoPassList, overlayList, alphaList;
    std::vector<RenderPrimitive*> opaqueWrapList;
    std::vector<KeyedEntry> twoPassWrapList, additiveZWriteList, additiveList, additiveOverlayList;
    std::vector<RenderPrimitive*> customBlendList;
    std::vector<LmRenderPrimitive*> groundMultiTexList;
    std::vector<RenderPrimitive*> customBlendEarlyList;
    std::vector<KeyedEntry> overlayEarlyList, alphaTestList, customBlendOverlayList;
    std::vector<LmRenderPrimitive*> multiTexList;

protected:
    // The list drawing shared by both renderers, and the device operations it needs.
    void DrawRenderLists();
    void DrawTwoPassLists();
    virtual void ApplyFog() = 0;
    virtual void SetRS(uint32_t state, uint32_t value) = 0;
    virtual uint32_t GetRS(uint32_t state) = 0;
    virtual void SetTSS(uint32_t stage, uint32_t type, uint32_t value) = 0;
    virtual void SetAddress(uint32_t stage, uint32_t mode) = 0;
    virtual void BindTexture(uint32_t stage, CTexture* texture) = 0;
    // A list step's states are scoped between these (the DirectX 9 state blocks).
    virtual void BeginStep() {}
    virtual void EndStep() {}
    virtual void OnListsBegin() {}
    virtual void OnListsEnd() {}
    virtual void SetColorKeying(bool) {}
    virtual void AfterMultiTexList() {}
    // Whether a screenshot without its logo is refused (DirectX 7) or saved plain.
    virtual bool ScreenShotNeedsLogo() const { return true; }
    // Whether the device takes a fog factor per vertex.
    virtual bool DeviceHasVertexFog() const { return true; }

    // The background with the map's fog mixed in when asked.
    uint32_t ClearColour(uint32_t background) const;
    void SetFogCommon(bool enable);
    // The scene's projection, as the fog measures depth: 15 degrees vertical, depth 10
    // to 1500, the screen's aspect. False (out unchanged) on a degenerate screen.
    bool BuildSceneProjection(float out[16]) const;
    // The fog's start, end and density, in the device's depth.
    void SetFogRange();
    // Locks the whole of target and keeps its pixels in the locked fields.
    bool LockTarget(platform::NRasterSurface& target);
    void Breadcrumb(const char* file, int line) const;
    // Draws and empties the lists between the device's begin and end of a scene,
    // leaving crash breadcrumbs under file. A scene that does not begin still empties
    // the lists, and the result is false.
    template <typename Begin, typename End>
    bool DrawListsInScene(const char* file, Begin begin, End end);

    // Whether this Flip may leave out a repeated frame (asked once, for one Flip).
    bool TakeRepeatSkip()
    {
        const bool on = m_repeatMaySkip;
        m_repeatMaySkip = false;
        return on;
    }

    RenderPrimitive m_screenQuad;
    TLVertex m_screenQuadVertices[4] = {};
    uint64_t m_repeatsSkipped = 0;

private:
    struct QuadRecord
    {
        RenderPrimitive primitive;
        TLVertex vertices[4];
    };
    struct LmQuadRecord
    {
        LmRenderPrimitive primitive;
        LmTLVertex vertices[4];
    };

    void DrawPlain(std::vector<RenderPrimitive*>& list, bool sortByTexture);
    void DrawKeyed(std::vector<KeyedEntry>& list, bool sort);
    void DrawCustom(const std::vector<RenderPrimitive*>& list);
    void DrawEntry(RenderPrimitive* primitive);
    void WriteFog(LmRenderPrimitive* primitive) const;
    void DrawGradeMark();

    bool m_repeatMaySkip = false;
    RecordPool<RenderPrimitive> m_plainPool{1024};
    RecordPool<QuadRecord> m_quadPool{512};
    RecordPool<LmQuadRecord> m_lmQuadPool{8192};
};

template <typename Begin, typename End>
bool CRenderer::DrawListsInScene(const char* file, Begin begin, End end)
{
    if (!begin())
    {
        ClearRenderLists();
        return false;
    }
    Breadcrumb(file, 1);
    DrawRenderLists();
    Breadcrumb(file, 2);
    ClearRenderLists();
    Breadcrumb(file, 3);
    end();
    Breadcrumb(file, 4);
    return true;
}

extern CRenderer* g_renderer;

// View depth per screen pixel: a sprite quad's depth grows by this much for every pixel a
// corner lies below its anchor, so the quad stands upright in the depth buffer.
extern float g_spriteDepthSlope;

float CalcZFromRhw(float rhw);
uint32_t FogFactor(float rhw);
uint32_t BlendColor(uint32_t background, uint32_t fog);

// A left-handed perspective projection in Direct3D's row-vector layout. False (matrix
// unchanged) on degenerate input.
bool BuildPerspectiveFovLH(float out[16], float fov, float aspect, float zn, float zf);
