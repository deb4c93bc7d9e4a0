#pragma once

#include "resource/CSpriteResPair.h"
#include "resource/LayerQuad.h"

#include <cstdint>
#include <map>

class CImfRes;
class CLuaBridge;
class IBodyLayerActor;
struct SprImg;

// Composes one player character for one frame from up to nine layered sprites: body
// 0, head 1, headgear 2 to 4, weapon 5, weapon glow 6, shield 7, garment 8. It picks
// the stacking order for the direction and pose, asks the data scripts for the
// priority of equipped items, and hands the quads to the actor in priority order.
class FuncRenderBodyLayer
{
public:
    static constexpr int kLayerCount = 9;
    static constexpr int kNoLayer = 9;
    static constexpr int kTopLayerPriority = 400;

    FuncRenderBodyLayer(IBodyLayerActor* actor, CLuaBridge* lua) : m_actor(actor), m_lua(lua) {}
    virtual ~FuncRenderBodyLayer() = default;

    void Render(int copyFlag, int copyKind);

    // The layer drawn at draw position p (8 back to 0 front) for a direction 0..7, from
    // the layer offset file's priorities for the body and head; kNoLayer for none.
    static int GetLayerAtDrawPosition(const CImfRes* imf, int position, int direction, int action, int motion);
    static bool IsSpecialViewId(int viewId) { return viewId == 331 || viewId == 1931 || viewId == 2171; }

private:
    struct DrawEntry
    {
        LayerQuad quad;
        const SprImg* image;
        const uint32_t* palette;
        int renderFlags;
    };

    void LoadLayerPairs();
    void DrawLayer(int layer);
    void GetClipOffset(int layer, int motionIndex, float& x, float& y, float xZoom, float yZoom);
    void QueueQuad(int layer, const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags);
    void DrawGarment(int pass);
    // The actor's head-synchronised motion of an item layer, or fallback without one.
    int HeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int headMotion, int fallback) const;
    int Direction() const;
    int ItemOf(int layer) const;
    void Flush();

    IBodyLayerActor* m_actor;
    CLuaBridge* m_lua;
    int m_copyFlag = 0;
    int m_copyKind = 0;
    const CImfRes* m_imf = nullptr;
    float m_headOffsetX = 0.0f;
    float m_headOffsetY = 0.0f;
    bool m_specialView = false;
    bool m_headHidden = false;
    bool m_quadQueued = false;
    std::map<int, CSpriteResPair> m_pairs;
    std::map<int, int> m_items;
    std::multimap<int, DrawEntry> m_drawList;
    float m_depthSlope = 1.0f;
    float m_depthIntercept = 0.0f;
};
