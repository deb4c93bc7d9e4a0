#pragma once

#include "actor/BoundRect.h"
#include "foundation/math/Vec3f.h"
#include "resource/LayerQuad.h"
#include "world/CGameObject.h"

#include <cstdint>
#include <string>

class CActRes;
class CSprRes;
class CTexture;
class Matrix;
struct CSprClip;
struct SprImg;

// The drawable game object: a position in the world, a facing, a sprite with its
// action file, the action and frame shown, a colour and the draw-style requests that
// effects renew every frame. It projects itself through the view, builds one screen
// quad per sprite clip and queues the quads with the renderer.
//
// Quads (LayerQuad) list their corners left-top, right-top, right-bottom, left-bottom
// of the image; mirroring and turning move the corners, never the texture corners.
class CRenderObject : public CGameObject
{
public:
    // Bits of the draw-style word. Effects set them on every frame they want the style;
    // the word is cleared once per tick after the object was drawn.
    enum DrawStyle : uint32_t
    {
        kStyleBright = 0x1,      // bright (additive) blend
        kStyleBlueImages = 0x2,  // two blue copies beside the sprite
        kStyleTranslucent = 0x4, // half transparent
        kStylePulseGlow = 0x8,   // a pulsing glow copy behind the sprite
        kStyleSizePulse = 0x10,  // half size while the size-pulse phase is above 44
        kStyleHop = 0x20,        // rises and lands by the effect timer
        kStyleArcSwing = 0x40,   // rocks about its feet by the effect timer
        kStyleSquash = 0x80,     // flattens and widens by the effect timer
        kStyleLean = 0x100,      // tips over by the effect timer
        kStyleSpin = 0x200,      // faint copies circle it by the clock
        kStyleValue400 = 0x400,
        kStyleFade = 0x800,         // fades by the double-image alpha
        kStyleAfterImages = 0x1000, // fading copies drift behind it by the effect timer
        kStyleShake = 0x2000,       // its corners jump to and fro by the effect timer
        kStyleBlueGlow = 0x4000,    // a blue overlay by the glow level
        kStyleCounter8000 = 0x8000,
        kStyleSidestep = 0x10000,    // sways aside by the effect timer, a faint copy opposite
        kStyleWhiteGlow = 0x20000,   // a white overlay by the glow level
        kStyleRedGlow = 0x40000,     // a red overlay by the glow level
        kStyleGreenImages = 0x80000, // two green copies beside the sprite
        kStyleShadow = 0x100000,     // darkened to a shadow
    };

    // The third argument of SetAction: 0 plays the action once and holds its last frame.
    static constexpr int kPlayOnce = 0;
    // Milliseconds of one frame-delay unit.
    static constexpr uint32_t kDelayUnitMs = 24;
    // Render flags of a plain sprite quad: blended, writing depth.
    static constexpr int kSpriteRenderFlags = 257;

    CRenderObject();
    ~CRenderObject() override;

    // The object's own tick: clears the one-tick draw styles and advances the motion.
    bool OnProcess() override;
    // The scaled sprite drawing with no extra size, while the object is visible.
    void Render(const Matrix& view) override;
    // AngleToScreenDir of the angle, rounded to the nearest sector.
    int GetDirection(float angle) override;
    bool GetPosition(Vec3f& out) const override
    {
        out = position;
        return true;
    }

    // Sprite and action resources, held locked until replaced or the object goes.
    CSprRes* GetSpr() const { return m_spr; }
    CActRes* GetAct() const { return m_act; }
    void SetSpr(const char* name);
    void SetAct(const char* name);
    // Shows the very sprite and action resources another object shows, held here too.
    void ShareSpriteOf(const CRenderObject& other);

    // Starts the action entry index (the direction is added at each motion update)
    // from frame 0 and fixes its frame delay. The second argument has no effect.
    virtual void SetAction(int index, int unused, int playMode);
    // The frame shown now: the time since the action began over the frame delay, held
    // on the last frame for an action played once.
    virtual void UpdateMotion();
    // Shows the action now set at its last frame and keeps it there.
    void HoldLastFrame();
    uint32_t GetMotionStartTime() const { return m_motionStartTime; }
    float GetFrameDelay() const { return m_frameDelay; }
    // Frames of the entry shown now (at least 1).
    int GetMotionCount() const;
    int GetPlayMode() const { return m_playMode; }
    void SetMotionSpeedFactor(float factor) { m_motionSpeedFactor = factor; }
    float GetMotionSpeedFactor() const { return m_motionSpeedFactor; }

    // Colour bytes; -1 keeps a byte.
    void SetArgb(int alpha, int red, int green, int blue);
    uint32_t GetArgb() const { return m_colour; }
    // Puts the colour word back to its default (opaque white); objects may choose theirs.
    virtual void ResetColourWord();

    // Turns the facing angle toward a ground point.
    void FaceTo(float x, float z);
    float GetDistanceTo(float x, float z) const;
    // The screen direction 0..7 of a facing angle at the camera's turn: 0 faces the
    // viewer and the numbers run clockwise on the screen. Round 1 takes the nearest
    // sector, round 0 the one the angle lies in. 0 without a game mode.
    static int AngleToScreenDir(float angle, int round);

    // The scaled sprite drawing: projects the object, computes its bounds and queues
    // the clips of the motion shown, scaled by (scale + extraSize).
    void RenderScaled(const Matrix& view, float extraSize);
    // Projects the position; false behind the camera.
    bool ProjectScreenPoint(const Matrix& view, float extraSize = 0.0f);
    // The screen rectangle the sprite covers; stores the screen point.
    virtual void ComputeBounds();
    // The pick box of what the object drew in the world's current drawing pass: its
    // bounds and the depth of its point. False when it was not drawn in the pass or
    // drew nothing with an area.
    bool FillPickBox(CActorPickNode::lcPick& out) const;
    // A box of the given half sizes around the screen point the object was drawn at in
    // the current pass, for objects that draw no sprite of their own.
    bool FillPickBoxAround(float halfWidth, float halfHeight, CActorPickNode::lcPick& out) const;
    virtual void SetScreenPoint(float x, float y);
    // The screen quad of one clip at the projected point, offset by (offsetX, offsetY)
    // sprite pixels; false when nothing is to be drawn.
    bool RenderSprite(const SprImg& image, const CSprClip& clip, float offsetX, float offsetY,
                      LayerQuad& out) const;
    // Queues one quad of an image (a palette image through the palette, null for the
    // sheet's own) moved by (offsetX, offsetY) pixels; index counts the object's quads
    // of the frame, later ones in front.
    void DrawQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                  float offsetX, float offsetY, int index);
    // The same mirrored about the screen point (the screen wave).
    void DrawQuadWave(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                      float offsetX, float offsetY, int index);
    // Queues a quad with the copies and overlays the draw-style word asks for.
    void DrawStyledQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                        int index);

    // Per tick: with at least one tick advanced and the object drawn since the last
    // clearing, the one-tick draw-style word and the drawn flag are cleared.
    void EndTickStyles(int elapsedTicks);

    Vec3f position;          // y is the height, negative up
    float angle = 0.0f;      // facing in degrees, 0..360
    int32_t actionIndex = 0; // entry of the action file shown (base + direction)
    int32_t motionIndex = 0; // frame of that entry
    int32_t baseAction = 0;  // entry the last SetAction chose
    int32_t direction = 0;   // taken modulo 8
    uint8_t isVisible = 1;   // drawn only while set
    uint8_t isVisible2 = 1;  // cleared while a hiding state is on
    int64_t drawLift = 0; // pixels the drawing is raised by
    int32_t screenOffsetX = 0;
    int32_t screenOffsetY = 0;
    float screenX = 0.0f; // where the object was last projected
    float screenY = 0.0f;
    float zoom = 1.0f; // sprite zoom at that depth
    float scale = 1.0f;
    float sizeFactor = 1.0f;
    float drawSizeBonus = 0.0f; // added to the scale: size effects and bonuses of the moment
    uint8_t colourLock = 0;     // colour changes through the actor's colour adder are ignored
    uint32_t drawStyle = 0;     // the one-tick draw-style word
    uint16_t effectTimer = 0;
    uint8_t glowLevel = 0;
    uint8_t doubleImageAlpha = 0;
    uint8_t sizePhase = 0;
    uint8_t value400 = 0;
    uint8_t counter8000 = 0;
    uint8_t drawnSinceTick = 1;
    BoundRect bounds;

protected:
    // The texture of an image drawn through a palette, and its corners' coordinates.
    static CTexture* ResolveTexture(const SprImg& image, const uint32_t* palette, float& u0, float& v0,
                                    float& u1, float& v1);
    // 0.5 while the size-pulse style shrinks the sprite, else 1.
    float StyleSizeFactor() const;
    // A sprite quad moved and coloured as the draw-style word asks, about the screen point.
    LayerQuad StyledShape(const LayerQuad& quad) const;
    // Pixels the sidestep style moves the sprite by now (right is positive).
    float SidestepShift() const;
    // The corner shake's pose of a quad at the effect timer, about the screen point.
    LayerQuad ShakeQuad(const LayerQuad& quad) const;
    // Queue the after-images and the rotating copies of a styled quad, behind it.
    void RenderAfterImages(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int index);
    void RenderSpin(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int index);
    // Queues a quad of the styled drawing in a depth slot of the object's quad index;
    // the screen wave mirrors it.
    void QueueStyled(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                     int index, int slot);
    const uint32_t* SheetPalette() const;

    float m_rhw = 0.0f;        // reciprocal depth of the projected point
    float m_projectedX = 0.0f; // the projected point, before ComputeBounds stores it
    float m_projectedY = 0.0f;
    float m_extraSize = 0.0f;

private:
    void QueueQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int renderFlags,
                   float offsetX, float offsetY, int index, bool mirrored);

    CSprRes* m_spr = nullptr;
    CActRes* m_act = nullptr;
    uint32_t m_colour = 0xFFFFFFFFu;
    float m_frameDelay = 4.0f;
    float m_motionSpeedFactor = 1.0f;
    uint32_t m_motionStartTime = 0;
    int32_t m_playMode = 1;
    bool m_motionDone = false; // an action played once reached its last frame
};
