#pragma once

#include "resource/IBodyLayerActor.h"

class CPc;
class Matrix;

// A player character as the layered drawing sees it for one frame: its layer files,
// pose, look and state, its quads computed and queued through the character's own
// sprite drawing (with its draw styles and the screen wave).
class CPcBodyLayer : public IBodyLayerActor
{
public:
    CPcBodyLayer(CPc& pc, const Matrix& view) : m_pc(pc), m_view(view) {}

    CSprRes* GetLayerSprRes(int layer) const override;
    CActRes* GetLayerActRes(int layer) const override;
    std::string GetImfName() const override;
    int GetDisguiseJob() const override;
    void DrawAsSingleSprite() override;

    int GetAction() const override;
    int GetBaseAction() const override;
    int GetMotion() const override;
    int GetHeadSyncedMotion(const CActRes& head, const CActRes& layer, int action, int motion) const override;
    int GetJob() const override;
    int GetSpriteJob() const override;
    int GetSex() const override;
    int GetHeadgearViewId(int slot) const override;
    int GetGarmentId() const override;
    uint32_t GetStateWord() const override;
    int GetTurnState() const override { return 0; }
    int GetStateKind() const override;
    bool IsWeaponHidden() const override;
    bool IsMounted() const override;
    bool IsGarmentAsLayer() const override;
    bool IsGarmentOnTop() const override;
    bool IsTranslucent() const override;
    int GetBodyPaletteNumber() const override;
    int GetHeadPaletteNumber() const override;
    const uint32_t* GetBodyPalette() const override;
    const uint32_t* GetHeadPalette() const override;

    bool MakeQuad(int layer, const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                  LayerQuad& out) override;
    void SetBodyRecord(int renderFlags, int x, int y) override;
    bool HasBodyRecord() const override;
    int GetBodyRenderFlags() const override;
    CSprRes* GetGarmentSprRes() const override;
    CActRes* GetGarmentActRes() const override;
    void SetEventText(const std::string& text) override;
    void DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                  int index) override;

    void BeforeLayerQuad(int layer) override;
    bool IsRidingIgnoredLayer(int itemId) const override;
    float GetRidingLayerOffset() const override;
    void ApplySway(int layer, float& x, float& y) const override;
    void ResetBounds() override;
    void ExtendBounds(const LayerQuad& quad) override;
    void SetHeadAnchor(float x, float y) override;
    void FinishRender(bool quadQueued) override;
    // The garment's pulsing alpha of a transparent item (opaque for the others).
    int GetGarmentAlpha() const override;

private:
    CPc& m_pc;
    const Matrix& m_view;
};
