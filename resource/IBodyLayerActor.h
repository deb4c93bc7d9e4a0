#pragma once

#include "resource/LayerQuad.h"

#include <cstdint>
#include <string>

class CActRes;
class CSprRes;
struct CSprClip;
struct SprImg;

// What the character composition asks of the actor it draws: its layer resources,
// pose and equipment, its quad geometry and the render list. The actor subsystem
// implements it; tests use a recording fake.
class IBodyLayerActor
{
public:
    virtual ~IBodyLayerActor() = default;

    virtual CSprRes* GetLayerSprRes(int layer) const = 0;
    virtual CActRes* GetLayerActRes(int layer) const = 0;
    virtual std::string GetImfName() const = 0;
    // A disguise job of 1 or more replaces the layered character by one sprite.
    virtual int GetDisguiseJob() const = 0;
    virtual void DrawAsSingleSprite() = 0;

    virtual int GetAction() const = 0;
    virtual int GetBaseAction() const = 0;
    virtual int GetMotion() const = 0;
    // The motion of a layer for the actor's pose (per-job overrides).
    virtual int GetLayerMotion(int /*layer*/) const { return GetMotion(); }
    // The motion of an item layer (headgear, garment) kept in step with the head's
    // animation from the actor's animation start: a layer with e times the head's motions
    // plays its e frames while the head shows one. -1 keeps the layer's own motion.
    virtual int GetHeadSyncedMotion(const CActRes& /*head*/, const CActRes& /*layer*/, int /*action*/,
                                    int /*motion*/) const
    {
        return -1;
    }
    virtual int GetJob() const = 0;
    virtual int GetSpriteJob() const = 0;
    virtual int GetSex() const = 0;
    virtual int GetHeadgearViewId(int slot) const = 0; // slots 0..2: layers 2..4
    virtual int GetGarmentId() const = 0;
    virtual uint32_t GetStateWord() const = 0;
    virtual int GetTurnState() const = 0;
    virtual int GetStateKind() const = 0;
    virtual bool IsWeaponHidden() const = 0;
    virtual bool IsMounted() const = 0;
    virtual bool IsGarmentAsLayer() const = 0;
    virtual bool IsGarmentOnTop() const = 0;
    virtual bool IsTranslucent() const = 0;
    virtual int GetBodyPaletteNumber() const = 0;
    virtual int GetHeadPaletteNumber() const = 0;
    // The palettes kept by name for body and head (A1R5G5B5 entries), or null.
    virtual const uint32_t* GetBodyPalette() const = 0;
    virtual const uint32_t* GetHeadPalette() const = 0;

    // Computes the clip's screen quad at the given pixel offset; false: not drawn.
    virtual bool MakeQuad(int layer, const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                          LayerQuad& out) = 0;
    // The actor's final transform of a quad (shake, tint and the like).
    virtual void FinishQuad(int /*layer*/, LayerQuad& /*quad*/) {}
    // Records the body drawn this frame (render flags, clip position).
    virtual void SetBodyRecord(int renderFlags, int x, int y) = 0;
    // False while the record is all -1 (no body drawn yet).
    virtual bool HasBodyRecord() const = 0;
    virtual int GetBodyRenderFlags() const = 0;
    // The garment's sheet and actions for the actor's job, sex and mount; null when
    // the garment has no files.
    virtual CSprRes* GetGarmentSprRes() const = 0;
    virtual CActRes* GetGarmentActRes() const = 0;
    virtual void SetEventText(const std::string& text) = 0;
    // Queues one quad with the image, the palette to draw it through (null for 32-bit
    // images) and its render flags; index counts the queued quads.
    virtual void DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                          int index) = 0;

    // ---- What an actor may add; the defaults draw a plain figure.
    // Called before each layer quad (not the garment's) is queued.
    virtual void BeforeLayerQuad(int /*layer*/) {}
    // Whether the headgear or garment item keeps its unmounted place while the actor
    // rides, and the vertical offset it is drawn at then.
    virtual bool IsRidingIgnoredLayer(int /*itemId*/) const { return false; }
    virtual float GetRidingLayerOffset() const { return 0.0f; }
    // Adds the actor's sway to a layer's pixel offset.
    virtual void ApplySway(int /*layer*/, float& /*x*/, float& /*y*/) const {}
    // The empty screen bounds at the start of the layered drawing, the body and head
    // quads that grow them, and where the head was drawn (clip position plus head offset).
    virtual void ResetBounds() {}
    virtual void ExtendBounds(const LayerQuad& /*quad*/) {}
    virtual void SetHeadAnchor(float /*x*/, float /*y*/) {}
    // After the last quad: whether any quad was queued this frame.
    virtual void FinishRender(bool /*quadQueued*/) {}
    // The garment's alpha (0..255) for a transparent garment, or -1 to keep the clip's.
    virtual int GetGarmentAlpha() const { return -1; }
};
