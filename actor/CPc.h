#pragma once

#include "actor/CGameActor.h"
#include "world/SCharacterLook.h"

#include <cstdint>
#include <string>

class CActRes;
class CPaletteRes;
class CRes;
class CSprRes;

// A player character: a body drawn in up to nine layers from the look the server gives
// (hair, equipment, palettes, garment), each layer's sprite and action names built from
// the look values they depend on.
class CPc : public CGameActor
{
public:
    // The layers of a composed character, back to front by default.
    enum Layer
    {
        LAYER_BODY = 0,
        LAYER_HEAD = 1,
        LAYER_HEADGEAR2 = 2,
        LAYER_HEADGEAR3 = 3,
        LAYER_HEADGEAR4 = 4,
        LAYER_WEAPON = 5,
        LAYER_WEAPON_GLOW = 6,
        LAYER_SHIELD = 7,
        LAYER_ROBE = 8,
        kLayerCount = 9
    };

    enum PcMessage
    {
        MSG_VALUE4_NEGATIVE = 21,   // (34): sent to itself when value 4 goes below 0
        MSG_VALUE4_SET = 118,       // (0): sent to itself when value 4 is 0 or more
        MSG_MOUNT_ON = 105,         // mount or sprite variant switched on: rebuild the look
        MSG_MOUNT_OFF = 106,        // switched off: rebuild the look
        MSG_LAYER_QUAD = 120,       // (kLayerQuadValue): a layer quad is about to be queued
    };
    // The value message 120 carries.
    static constexpr int kLayerQuadValue = 166;

    // The names a character is drawn with; empty: the layer or palette is not drawn.
    struct SpriteNames
    {
        std::string act[kLayerCount];
        std::string spr[kLayerCount];
        std::string bodyPalette;
        std::string hairPalette;
        std::string layerOffsets;
        bool operator==(const SpriteNames&) const = default;
    };

    CPc();
    ~CPc() override;
    CPc(const CPc&) = delete;
    CPc& operator=(const CPc&) = delete;

    // Whether an object is a player character (a copy of one included) by its
    // player-character mark: an NPC drawn with a player character's body is none.
    static bool IsPlayerCharacter(const CGameObject* object) { return object && object->isPc == 1; }

    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    // Leaves the footprints its state asks for, then draws the character in its layers
    // (a disguised one as its single monster sprite); another player is drawn faded
    // (alpha x 70/255) while the session's notice toggle is on.
    void Render(const Matrix& view) override;

    // The state bit that leaves footprints of kind 1 behind a character; those of kind 2
    // follow the draw style that effect 442 marks it with (kStyleCounter8000).
    static constexpr uint32_t kFootprintStateBit = 0x4000; // in effectStateBits: kind 1
    static constexpr int kFadedAlpha = 70;

    // ---- Look setters: each stores one value and rebuilds the names that depend on it.
    void SetHairStyle(int hairStyle);
    void SetWeaponPair(int weapon, int leftHand);
    void SetWeapon(int weapon, int leftHand = 0) { SetWeaponPair(weapon, leftHand); }
    void SetShield(int shield);
    void SetHeadgearLayer2(int headgear);
    void SetHeadgearLayer3(int headgear);
    virtual void SetHeadgearLayer4(int headgear);
    virtual void SetAuxValue(int value) { m_auxValue = value; }
    void SetLookKind9(int value) { m_look.lookKind9 = value; }
    void SetBodyPalette(int palette);
    void SetHairPalette(int palette);
    void SetRobe(int robe, int unused = 0);
    // With rebuild, the body's sprite and palette names follow the new style.
    void SetBodyStyle(int bodyStyle, bool rebuild = true);
    // The value the sprite-job choice reads; messages 105/106 then rebuild the look.
    void SetSpriteVariant(int value);
    virtual void SetMountFlag(int value);

    // ---- Rebuilders after a job or hair change.
    // Every layer's sprite and action names and the layer offsets (all follow the job);
    // a transformed character loads the monster act and sprite of its look job instead.
    void RebuildBodySpriteName();
    void RebuildHairPalette();
    void RebuildBodyPalette();
    // The headgear layers, which are fitted over the hair.
    void RefreshHairDependentHeadgear();
    // All of the above, as an entry or a mount change needs.
    void RebuildLook();

    // ---- Values read by the snapshot, the character windows and the drawing.
    // The whole look, with the actor's base job and sex.
    SCharacterLook GetLook() const;
    const SpriteNames& GetSpriteNames() const { return m_names; }
    int GetBodyStyle() const { return m_look.bodyStyle; }
    int GetSpriteVariant() const { return m_spriteVariant; }
    int GetMountFlag() const { return m_mountFlag; }
    int GetAuxValue() const { return m_auxValue; }
    int GetValue4() const { return m_value4; }
    // The flag window figures of this character take as their first look flag: the
    // mount flag.
    int GetLookFlag() const { return m_mountFlag; }

    // ---- What the layered drawing asks of the character.
    // The sprite and action of a layer 0..8, loaded when the layer's names change; null
    // when the layer is not drawn or a file is missing.
    CSprRes* GetLayerSprRes(int layer);
    CActRes* GetLayerActRes(int layer);
    // The body and hair palettes by the names kept, or null (the sheet's own is used).
    const uint32_t* GetBodyPaletteColours();
    const uint32_t* GetHairPaletteColours();
    // The garment over the body (true) or behind it: Lua "_New_DrawOnTop" with the
    // garment, sex and sprite job while the session has the new layer tables, else true.
    bool IsGarmentOnTop() const;
    // While riding, for the stand, walk, sit and one more base action (0, 8, 16, 64):
    // Lua "TB_Layer_Priority" "IsIgnoredRidingState" of the item.
    bool IsRidingIgnoredLayer(int itemId) const;
    // The pixel offset a riding-ignoring layer is drawn at: the mount's height.
    int GetRidingLayerOffset() const;
    // While the sway flag is set: a sine offset, 40 pixels for the head, 10 for others.
    void ApplySway(int layer, float& x, float& y) const;
    // Scales the zoom by the grow and shrink states.
    void AdjustZoom(float& zoom) const;
    // The head's offset from the body in pixels, as the last drawing found it from the
    // attach points.
    float* GetHeadOffset(float* out) const override;
    void SetHeadAnchor(float x, float y);
    // The layered drawing's quads, queued in order.
    void DrawLayerQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                       int index)
    {
        QueueLayerQuad(quad, image, palette, renderFlags, index);
    }
    // A disguised character: its single monster sprite, faded as the layers would be.
    void RenderSingleSprite(const Matrix& view);
    // The bounds the layers grow from (empty at the screen's far corner), and the end of
    // a frame's drawing: without a quad, the bounds are the screen point.
    void ResetDrawBounds();
    void FinishDraw(bool quadQueued);
    // The copy flag and kind the layered drawing is asked with (copies set theirs).
    int GetCopyFlag() const { return m_copyFlag; }
    int GetCopyKind() const { return m_copyKind; }

    // The state bytes the drawing reads; effects and statuses set them.
    uint8_t weaponHidden = 0;  // weapon, glow and shield not drawn even when attacking
    uint8_t swayFlag = 0;      // layers sway
    uint8_t garmentAsLayer = 0; // the garment is drawn as layer 8 in the stacking order
    // The body drawn last (render flags, clip x, y); all -1 before the first body.
    int32_t bodyRecord[3] = {-1, -1, -1};
    // The text of the weapon glow's last event.
    std::string eventText;
    uint32_t GetValue4Bits() const { return effectStateBits; }

    void SetValue4(int value) override;
    void SetValue4AndBits(int value, uint32_t bits) override;

    // The footprint spawner's step counter and where it left the last footprint (both
    // cleared with a new character).
    int32_t footprintCounter = 0;
    Vec3f footprintLastPos;

protected:
    void ApplyLook(const SActorAppearance& appearance) override;
    // The second attack action for the jobs, sexes and weapons that swing it.
    Motion AttackMotion() const override;
    int StrikeWeapon() const override { return m_look.weapon; }
    // A transformation changes the sprite job: the look follows.
    void OnTransformChanged() override;
    // Called after every RebuildLook.
    virtual void OnLookRebuilt() {}
    // Queues one composed quad with the character's draw styles.
    virtual void QueueLayerQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                                int index);
    // Copies draw with their own copy flag and kind.
    void SetCopyKind(int flag, int kind)
    {
        m_copyFlag = flag;
        m_copyKind = kind;
    }

private:
    // The job the layers are named for: the sprite job, with the character's own sex.
    int NameJob() const { return GetSpriteJob(); }
    void RebuildHead();
    void RebuildHeadgear(int layer);
    void RebuildWeapon();
    void RebuildShield();
    void RebuildRobe();
    void RebuildBody();
    void SetLayer(int layer, std::string act, std::string spr);

    // A resource held locked under the name it was loaded by.
    struct HeldRes
    {
        std::string name;
        CRes* res = nullptr;
    };
    static CRes* Hold(HeldRes& held, const std::string& name);

    SCharacterLook m_look;
    SpriteNames m_names;
    int32_t m_spriteVariant = 0;
    int32_t m_mountFlag = 0;
    int32_t m_auxValue = 0;
    int32_t m_value4 = 0;
    int m_copyFlag = 0;
    int m_copyKind = 0;
    float m_headOffset[2] = {0.0f, 0.0f};
    HeldRes m_layerAct[kLayerCount];
    HeldRes m_layerSpr[kLayerCount];
    HeldRes m_bodyPalette;
    HeldRes m_hairPalette;
};
