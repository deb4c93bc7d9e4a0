#pragma once

#include "resource/IBodyLayerActor.h"
#include "world/SCharacterLayerNames.h"
#include "world/SCharacterLook.h"

#include <cstdint>
#include <map>
#include <vector>

class CLuaBridge;
class CTexture;
struct TLVertex;

// A character drawn from a look record alone, not from an actor on the map: the
// character previews and the character figures of windows compose it through the
// player characters' layer drawing. Layer files come from the world's names hook; a look
// value the sprite tables do not know names no file, and that layer is left out.
//
// Compose() stands the figure with its feet on a screen point at a scale and answers
// the quads in draw order.
class CLookLayerActor : public IBodyLayerActor
{
public:
    // One drawn quad of the figure.
    struct lcEntry
    {
        int layer = 0;
        LayerQuad quad;
        const SprImg* image = nullptr;
        // The palette of a palette image; null for a 32-bit image.
        const uint32_t* palette = nullptr;
    };

    // The look as given, drawn as its own job unless a sprite job is set.
    explicit CLookLayerActor(const SCharacterLook& look, int spriteJob = -1, bool mounted = false);

    // Action (its low three bits the direction) and motion index.
    void SetPose(int action, int motion);
    void SetFeet(float x, float y, float scale);
    void SetGarmentOnTop(bool onTop) { m_garmentOnTop = onTop; }
    // The animation clock's zero (ms): from it headgear and garment frames follow the
    // head's; without one they keep the pose's frame.
    void SetAnimationStart(uint32_t startTime)
    {
        m_animationStart = startTime;
        m_hasAnimationStart = true;
    }

    // Composes the figure: the quads in draw order. The stacking of equipped layers
    // follows the layer-priority function of lua; without an open one the layers stack
    // body, head, headgear, garment.
    const std::vector<lcEntry>& Compose(CLuaBridge* lua);
    const std::vector<lcEntry>& GetEntries() const { return m_entries; }
    // Moves the composed quads of one layer up by the given pixels (down for negative).
    void RaiseLayer(int layer, float pixels);
    const SCharacterLayerNames& GetNames() const { return m_names; }

    // The motion count of the body for the action; 0 without a body.
    int GetBodyMotionCount(int action) const;
    // The body's frame delay of the action in 24 ms ticks; 0 without a body.
    float GetBodyDelay(int action) const;

    // The renderer's texture and the four screen vertices of an entry (corner order of
    // the quad, a strip); false when the image has no texture to draw with.
    static bool MakeVertices(const lcEntry& entry, TLVertex out[4], CTexture*& texture);

    // ---- IBodyLayerActor
    CSprRes* GetLayerSprRes(int layer) const override;
    CActRes* GetLayerActRes(int layer) const override;
    std::string GetImfName() const override { return m_names.layerOffsets; }
    int GetDisguiseJob() const override { return 0; }
    void DrawAsSingleSprite() override {}
    int GetAction() const override { return m_action; }
    int GetBaseAction() const override { return m_action & ~7; }
    int GetMotion() const override { return m_motion; }
    int GetHeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int motion) const override;
    int GetJob() const override { return m_look.job; }
    int GetSpriteJob() const override { return m_spriteJob; }
    int GetSex() const override { return m_look.sex; }
    int GetHeadgearViewId(int slot) const override;
    int GetGarmentId() const override { return m_look.robe; }
    uint32_t GetStateWord() const override { return 0; }
    int GetTurnState() const override { return 0; }
    int GetStateKind() const override { return 0; }
    bool IsWeaponHidden() const override { return false; }
    bool IsMounted() const override { return m_mounted; }
    // The garment is one of the stacked layers, placed by the priority table.
    bool IsGarmentAsLayer() const override { return true; }
    bool IsGarmentOnTop() const override { return m_garmentOnTop; }
    bool IsTranslucent() const override { return false; }
    int GetBodyPaletteNumber() const override { return m_look.bodyPalette; }
    int GetHeadPaletteNumber() const override { return m_look.hairPalette; }
    const uint32_t* GetBodyPalette() const override { return m_bodyPalette; }
    const uint32_t* GetHeadPalette() const override { return m_hairPalette; }
    bool MakeQuad(int layer, const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                  LayerQuad& out) override;
    void SetBodyRecord(int renderFlags, int x, int y) override;
    bool HasBodyRecord() const override { return m_bodyFlags != -1; }
    int GetBodyRenderFlags() const override { return m_bodyFlags; }
    CSprRes* GetGarmentSprRes() const override { return GetLayerSprRes(8); }
    CActRes* GetGarmentActRes() const override { return GetLayerActRes(8); }
    void SetEventText(const std::string& /*text*/) override {}
    void DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                  int index) override;

private:
    SCharacterLook m_look;
    int m_spriteJob;
    bool m_mounted;
    bool m_garmentOnTop = false;
    SCharacterLayerNames m_names;
    CSprRes* m_spr[SCharacterLayerNames::kLayerCount] = {};
    CActRes* m_act[SCharacterLayerNames::kLayerCount] = {};
    const uint32_t* m_bodyPalette = nullptr;
    const uint32_t* m_hairPalette = nullptr;
    int m_action = 0;
    int m_motion = 0;
    uint32_t m_animationStart = 0;
    bool m_hasAnimationStart = false;
    float m_feetX = 0.0f;
    float m_feetY = 0.0f;
    float m_scale = 1.0f;
    int m_bodyFlags = -1;
    // The layer each image was last made a quad for, to tag the queued quads.
    std::map<const SprImg*, int> m_imageLayers;
    std::vector<lcEntry> m_entries;
};
