#pragma once

#include "actor/CRenderObject.h"
#include "effect/primitive/SPrimFace.h"
#include "effect/primitive/SPrimSegment.h"
#include "effect/primitive/SPrimTrailRecord.h"
#include "foundation/math/Matrix.h"
#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <vector>

class CGameActor;
class CSprRes;
class CTexture;
struct CSprClip;
struct SprImg;
class IPrimLauncher;

// One drawable primitive of a launcher effect: a ring, a band, a billboard, a sprite, a
// burst of segments, chosen by its primitive id 0..173. The launcher makes it, binds it
// to itself and files it in its own list and in the world's game-object list; the world
// then advances it once per logic pass (OnProcess) and draws it once per frame (Render).
// The routine that launched it fills its fields at once and may change them later.
//
// The launcher code of the different effect families knows these fields by other names
// too; each field's comment gives them (older launchers' m_ names, then the element and
// helper names of the later ones). The traps: `scale` is the forward speed, not a size;
// `height` is the scale of sprite primitives and the colour mode of the band quads;
// `spreadAngle` is the arc step.
class CEffectPrim : public CRenderObject
{
public:
    static constexpr int kMaxPrimId = 173;
    static constexpr int kSegmentCount = 4;
    static constexpr int kTrailCapacity = 50;
    static constexpr int kFaceCapacity = 512;
    // The quad operations stop adding faces once this many are used.
    static constexpr int kQuadFaceLimit = 510;
    // A switch value that holds this means "not set".
    static constexpr float kUnset = 0.0001f;
    // The first segment's state marking a status icon (the character b) and a streak that
    // also moves on frames without a tick.
    static constexpr uint8_t kRunStatusIcon = 98;
    static constexpr uint8_t kRunAlways = 99;
    // A screen vertex before projection: everything 0 but the specular colour.
    static constexpr SPrimVertex kClearVertex{0.0f, 0.0f, 0.0f, 0.0f, 0u, 0xFF000000u, 0.0f, 0.0f};

    CEffectPrim();
    ~CEffectPrim() override;

    // The per-frame step; false asks the world to take the primitive out and delete it.
    bool OnProcess() override;
    // Draws the primitive with the frame's view matrix.
    void Render(const Matrix& view) override;
    // The launcher's messages; IPrimLauncher::kMsgDetach makes the primitive forget its
    // launcher, so that it ends at its next step. Every other message is ignored.
    virtual void HandleMsg(CGameObject* sender, int64_t msg, int64_t a, int64_t b, int64_t c);

    // Binds the primitive to its launcher: adds offset to bindOffset, sets the id, and
    // puts basePos and the position at the launcher's position. variant goes back to 0.
    void Bind(IPrimLauncher* master, int32_t id, const Vec3f& offset);
    // Folds the live trail onto the current state.
    void ResetSegments();
    // Moves the trail one step older and records the current state as the newest entry.
    // (Launchers also call it ShiftSegments.)
    void ShiftTrail();
    void ShiftSegments() { ShiftTrail(); }

    // Makes the texture array of count entries (at least 1), all null, and sets
    // textureCount; the textures themselves belong to the texture manager.
    void AllocTextures(int32_t count);
    // Entry index of textures, or null past textureCount or the array.
    CTexture* TextureAt(int32_t index) const;

    // ---- Shared services --------------------------------------------------------------
    // The alpha step every fading primitive runs once per frame: key frames, bounce, the
    // fade with the launcher's end and at fadeOutFrame, clamp, repack argb.
    void UpdateFade();
    // Step the sprite's motion or the texture index on frames that are multiples of
    // frameInterval; false once a sequence that does not loop has played out.
    bool AdvanceSpriteFrame();
    bool AdvanceTextureFrame();
    // Overwrites each colour byte for which the launcher has an override.
    void GetColorOverride(uint8_t* red, uint8_t* green, uint8_t* blue) const;
    // One step of a wandering angle (whole degrees 0..359): the current angle walks toward
    // its target, up by `up` (at most 359) or down by `down` (at least 0); once it passes
    // the target a new one is drawn at random on the far side of it.
    static void WanderAngle(float& current, float& target, float up, float down);
    // Whether the primitive may be drawn this frame (effects switched off, hidden
    // carriers). Launchers also call it IsVisible.
    bool IsDrawable() const;
    bool IsVisible() const { return IsDrawable(); }

    // ---- Quad operations (launchers also call them PushQuad, PushPresetQuad and
    // RotateCorners) ----------------------------------------------------------------------
    // Adds one textured quad as two faces (p1 p2 p3, then p4 p3 p1) from *faceCount on and
    // queues each; nothing once the count reached kQuadFaceLimit. The texture maps
    // (uLeft, vTop) at p1, (uRight, vTop) at p2, (uRight, vBottom) at p3 and (uLeft, vBottom)
    // at p4. Points are relative to the position unless worldSpace is set.
    void AddQuad(int* faceCount, int16_t alpha, Vec3f p1, Vec3f p2, Vec3f p3, Vec3f p4, const Matrix& view,
                 int16_t blendKind, int8_t textureIndex, bool worldSpace, uint8_t red, uint8_t green,
                 uint8_t blue, float vBottom, float vTop, float uLeft, float uRight, uint8_t depthMode);
    // The later launchers' name; the v arguments keep their places.
    void PushQuad(int* faceCount, int16_t alpha, Vec3f p1, Vec3f p2, Vec3f p3, Vec3f p4, const Matrix& view,
                  int16_t blendKind, int8_t textureIndex, bool worldSpace, uint8_t red, uint8_t green,
                  uint8_t blue, float vFirst, float vSecond, float uLeft, float uRight, uint8_t depthMode)
    {
        AddQuad(faceCount, alpha, p1, p2, p3, p4, view, blendKind, textureIndex, worldSpace, red, green, blue,
                vFirst, vSecond, uLeft, uRight, depthMode);
    }
    // A quad in the given colour showing frame `frame` of a column of 21 frames of texture
    // slot 0 (v from frame / 21 at p1 and p4 to (frame + 1) / 21 at p2 and p3, u 1 at p1
    // and p2, 0 at p3 and p4); alpha-blended or additive. Points are relative to the
    // position.
    void PushColoredFrameQuad(int* faceCount, int32_t frame, int16_t alpha, Vec3f p1, Vec3f p2, Vec3f p3, Vec3f p4,
                              const Matrix& view, bool alphaBlend, uint8_t red, uint8_t green, uint8_t blue);
    // Clears a screen vertex (specular 0xff000000), projects the point into it with the
    // matrix and returns it.
    static SPrimVertex& MakeScreenVertex(SPrimVertex& out, const Matrix& view, const Vec3f& point);
    // The same, coloured by the colour mode `height` (its whole part) and showing column
    // frameIndex of a texture of 21 columns; the points are relative to the position.
    void AddQuadByColorMode(int* faceCount, int32_t frameIndex, int16_t alpha, int32_t ignored, Vec3f p1,
                            Vec3f p2, Vec3f p3, Vec3f p4, const Matrix& view, int8_t textureIndex);
    void PushPresetQuad(int* faceCount, int32_t frameIndex, int16_t alpha, Vec3f p1, Vec3f p2, Vec3f p3,
                        Vec3f p4, const Matrix& view, int8_t textureIndex)
    {
        AddQuadByColorMode(faceCount, frameIndex, alpha, alpha, p1, p2, p3, p4, view, textureIndex);
    }
    // Turns four points about the origin: about X by angleX, then about Y by angleY (whole
    // degrees 0..360).
    static void RotateQuadPoints(Vec3f* p1, Vec3f* p2, Vec3f* p3, Vec3f* p4, int16_t angleY, int16_t angleX);
    static void RotateCorners(Vec3f* p1, Vec3f* p2, Vec3f* p3, Vec3f* p4, int16_t yaw, int16_t pitch)
    {
        RotateQuadPoints(p1, p2, p3, p4, yaw, pitch);
    }

    // An angle in degrees with its fraction dropped, as every table lookup takes it.
    static int Whole(float degrees) { return static_cast<int>(degrees); }
    // The radians of an angle's whole degrees, as the matrix steps take them.
    static float WholeRadians(float degrees);

    // The primitive ids whose process routine's false result ends the primitive.
    static bool ResultCounts(int32_t id);
    // The pre-check class of an id (0..3) on frames without a tick.
    static int TickClass(int32_t id);

    // ---- Fields, in declaration order, with their defaults ---------------------------
    int32_t variant = 0;                  // m_mode; set by Bind and by the launcher's message 143
    IPrimLauncher* masterEffect = nullptr; // master: the launcher, null once it detached
    std::vector<CTexture*> textures;      // m_textures: textureCount entries, set by AllocTextures
    int32_t keyAlphaSpeed = 0;            // key frames set alphaSpeed
    int32_t keyAlpha = 0;                 // m_useAlphaKeys: key frames set alpha and maxAlpha
    int32_t keyRadiusSpeed = 0;           // m_useRadiusKeys: key frames set radiusSpeed, radiusAccel
    int32_t fadeOutStarted = 0;           // the fade with the launcher's end has begun
    Matrix transform;                     // m_rotation, rotation: the primitive's orientation
    Matrix auxTransform;                  // m_drawRotation, m_orientation: the drawing matrix of a few ids
    uint32_t argb = 0xFFFFFFFFu;          // packed alpha, red, green, blue
    int32_t renderFlags = 1;              // m_renderFlags: handed to the renderer with every face
    uint8_t useRenderFlags = 0;           // m_useRenderFlags: a few routines pass renderFlags only when set
    int32_t reversePeriod = 0;            // m_pulsePeriod
    int32_t primId = 0;                   // the primitive id, set by Bind
    int32_t stopFrame = 0;                // m_stopFrame, wanderInterval
    int32_t keyIndex = 0;                 // m_alphaKeyIndex
    uint32_t flags = 0;                   // m_primFlags, motionFlags
    int32_t frameCounter = 0;             // m_frame, frameCount
    int32_t duration = 100;               // m_duration, lifeFrames
    int32_t frameInterval = 4;            // m_animDelay, animInterval
    int32_t markFrame = -1;               // moveStartFrame
    int32_t fadeOutFrame = -1;            // m_fadeOutFrame
    int32_t trailLength = 1;              // m_trailCount, segmentCount: live trail records 1..50
    int32_t cycleCount = 0;
    int32_t switchFrame = -1;             // m_switchFrame, velocitySwitchFrame
    int32_t textureCount = 1;             // m_textureCount, texFrameCount
    int32_t auxFlag = 0;                  // m_bounceSound
    int32_t cycleLimit = 0;               // m_colorHoldFrames
    int32_t red = 255, green = 255, blue = 255;           // m_red, m_green, m_blue
    int32_t redSpeed = 0, greenSpeed = 0, blueSpeed = 0;  // m_redStep, m_greenStep, m_blueStep
    uint8_t loopFrames = 1;               // m_animLoop, loopAnim
    std::vector<float> keyTimes;          // m_alphaKeyFrames
    std::vector<float> keyValues;         // m_alphaKeyValues
    std::vector<float> keyValues2;        // m_maxAlphaKeyValues
    float spreadAngle = 36.0f;            // m_arcStep; the later launchers' `radius`
    Vec3f auxPos;                         // m_spiralAxis
    float switchScale = kUnset;           // m_switchSpeed
    float switchScaleSpeed = kUnset;      // m_switchSpeedStep
    Vec3f switchVelocity;                 // m_switchVelocity, nextVelocity; its y is m_lateSpeed
    Vec3f switchAccel;                    // m_switchVelocityStep, nextAcceleration; its y is m_lateSpeedStep
    float scale = 0.0f;                   // the forward speed: m_speed, speed
    float scaleSpeed = 0.0f;              // m_speedStep, speedAccel
    float switchWidthAccel = kUnset;      // m_switchWidthAccel
    float switchWidthSpeed = kUnset;      // m_switchWidthSpeed
    float switchSizeSpeed = kUnset;       // m_switchHeightSpeed
    float switchSizeAccel = kUnset;       // m_switchHeightAccel
    float maxAlpha = 254.0f;              // m_maxAlpha
    float minAlpha = 0.0f;                // m_minAlpha
    float texV0 = 0.0f, texV1 = 1.0f;     // texture v of the top and bottom edges
    float riseSpeed = 0.0f;               // m_fallSpeed
    float riseAccel = 0.0f;               // m_fallAccel
    float extentX = 0.0f, extentY = 0.0f; // m_bottomRadius, m_topRadius
    float extentXSpeed = 0.0f, extentYSpeed = 0.0f; // m_bottomRadiusSpeed, m_topRadiusSpeed
    float extentXAccel = 0.0f, extentYAccel = 0.0f; // m_bottomRadiusAccel, m_topRadiusAccel
    float angle = 0.0f;                   // m_yaw, spin (the later launchers' heading)
    float tilt = 0.0f;                    // m_pitch, pitch
    float spin = 0.0f;                    // m_roll, spriteAngle
    float height = 1.0f;                  // m_scale (a sprite's scale), size; the colour mode of band quads
    float heightSpeed = 0.0f;             // m_scaleStep, sizeSpeed
    float heightAccel = 0.0f;             // sizeAccel
    float alpha = 254.0f;                 // m_alpha
    float alphaSpeed = 0.0f;              // m_alphaStep
    float fadeOutScale = 1.0f;            // m_fadeOutFactor
    float angleSpeed = 0.0f, tiltSpeed = 0.0f, spinSpeed = 0.0f; // m_yawSpeed, m_pitchSpeed, m_rollSpeed (spriteAngleSpeed)
    float angleAccel = 0.0f, tiltAccel = 0.0f, spinAccel = 0.0f; // m_yawAccel, m_pitchAccel, m_rollAccel
    float radius = 0.0f;                  // m_radius; the later launchers' `distance`
    float radiusSpeed = 0.0f, radiusAccel = 0.0f; // m_radiusSpeed, m_radiusAccel
    float width = 0.0f;                   // m_width
    float widthSpeed = 0.0f, widthAccel = 0.0f; // m_widthSpeed, m_widthAccel
    float size = 0.0f;                    // m_height: the height of cylinders
    float sizeSpeed = 0.0f, sizeAccel = 0.0f; // m_heightSpeed, m_heightAccel
    float maxSize = 100.0f;               // m_maxHeight
    Vec3f velocity;                       // m_velocity
    Vec3f basePos;                        // m_basePos, startPosition: the launcher's position at Bind
    Vec3f bindOffset;                     // m_travel, offset: accumulated displacement
    Vec3f relPos;                         // m_offset, followOffset
    Vec3f destPos;                        // m_axis, driftX
    Vec3f accel;                          // m_velocityStep, acceleration
    Vec3f corners[4];                     // the current quad
    SPrimSegment segments[kSegmentCount]; // elements
    SPrimTrailRecord trail[kTrailCapacity]; // segments (of the later launchers)
    SPrimFace faces[kFaceCapacity];
    int64_t screenLift = 0;               // pixels by which a ground sprite is raised: its carrier's drawLift
    // The lightning arc's last drawn tube edge per segment, which its echoes reach back to.
    static constexpr int kArcPoints = 20;
    Vec3f arcEdges[kArcPoints][2];

private:
    template <class> friend struct ::TestAccess;

    // Passes that reached an id without a routine (83, above 173), counted over the run.
    static int64_t& IllegalIdPasses();
    // Whether the id of each slot was reported already: ids 0..255 have a slot each, the
    // last slot stands for every id outside them.
    static constexpr int kIllegalReportSlots = 257;
    static bool* IllegalIdReports();

    using ProcessRoutine = bool (CEffectPrim::*)();
    using RenderRoutine = void (CEffectPrim::*)(const Matrix&);
    static ProcessRoutine ProcessRoutineOf(int32_t id);
    static RenderRoutine RenderRoutineOf(int32_t id);

    // The packed colour of an alpha and the colour fields.
    uint32_t PackArgb(float alphaValue) const;
    // Writes the current position, corners, sizes, angle, transform and alpha into a
    // trail record (not its colour integers).
    void CaptureState(SPrimTrailRecord& record) const;
    // Fills one face of a quad: projects three points, sets colour, uv, texture, blends.
    // Adds the two faces of a quad (p1 p2 p3, p4 p3 p1) with uv[i] at point i, in depth
    // mode depthMode, and queues each with renderFlags.
    struct QuadLook
    {
        uint32_t colour;
        CTexture* texture;
        uint32_t srcBlend;
        uint32_t destBlend;
        uint8_t depthMode;
    };
    void PushQuadFaces(int* faceCount, const Vec3f (&points)[4], const float (&uv)[4][2], const Matrix& view,
                       const QuadLook& look);
    void ApplyDepthMode(SPrimFace& face, uint8_t depthMode, bool secondFace, const Matrix& view) const;
    // Hands a filled face to the renderer for this frame.
    static void QueueFace(SPrimFace& face, int32_t flags);
    // The destination blend after the launcher's override.
    uint32_t ResolveDestBlend(uint32_t own) const;
    // Stub routines of ids built elsewhere: they step without effect and draw nothing.
    bool ProcessNothing() { return true; }
    void RenderNothing(const Matrix&) {}
    // Whether an actor lets its effects show (the carrier and effect 232's target).
    static bool ActorShowsEffects(const CGameObject* actor);

    // The flat square of id 172, turned by the first two segments' angles.
    void RenderPrim172(const Matrix& view);

    // Screen-space primitives: their position holds screen pixels.
    bool ProcessPrim0();
    bool ProcessPrim1();
    bool ProcessPrim3();
    bool ProcessPrim4();
    bool ProcessPrim19();
    void StepWedge();
    // Puts the position at the launcher's screen point plus relPos.
    void FollowScreenPoint();
    // The seconds left of the status shown, in the first segment's frameCounter (999 for
    // none or no end).
    void ApplyStatusCountdown();
    // The playback position of a replay being played.
    static uint32_t ReplayClock();
    void RenderPrim0(const Matrix& view);
    void RenderPrim2(const Matrix& view);
    void RenderPrim3(const Matrix& view);
    void RenderPrim4(const Matrix& view);
    // The cool-time gauge over a status icon.
    void DrawStatusGauge();
    // Whether textures holds an entry at index.
    bool HasTextureSlot(int32_t index) const;

    // Fills a face from three points projected with the view: colour, texture coordinates
    // and texture as given, the usual alpha blend.
    static void ProjectFace(SPrimFace& face, const Vec3f (&points)[3], const float (&uv)[3][2], uint32_t colour,
                            CTexture* texture, const Matrix& view);
    // A point of the primitive's own frame placed in the world by a matrix and a base.
    static Vec3f Place(const Matrix& frame, const Vec3f& local, const Vec3f& base)
    {
        return frame.TransformPoint(local) + base;
    }

    // Segment quads: level squares by colour mode, camera-facing squares by kind.
    void RenderPrim26(const Matrix& view);
    void RenderPrim29(const Matrix& view);
    // World meshes: rings along the trail, a cone side, crossed planes.
    void RenderPrim12(const Matrix& view);
    void RenderPrim13(const Matrix& view);
    void RenderPrim16(const Matrix& view);
    // Direct faces: marker, screen sprite, standing rectangle, trail ribbon, pyramid,
    // sphere.
    void RenderPrim9(const Matrix& view);
    void RenderPrim10(const Matrix& view);
    void RenderPrim14(const Matrix& view);
    void RenderPrim15(const Matrix& view);
    void RenderPrim20(const Matrix& view);
    void RenderPrim22(const Matrix& view);
    // The sprite's current motion at every live trail record.
    void RenderPrim5(const Matrix& view);

    // ---- Sprite pieces: the pictures of the sprite primitives stand upright on screen --
    // A projected anchor point of a sprite: screen point, rhw, view depth and zoom.
    struct SpriteAnchor
    {
        float x, y, rhw, depth, zoom;
    };
    // The screen rectangle of one piece; left lies right of right for a mirrored piece.
    struct PieceRect
    {
        float left, top, right, bottom;
    };
    SpriteAnchor ProjectSpriteAnchor(const Vec3f& point, const Matrix& view) const;
    // The rectangle of a piece drawn at scale (the zoom times the drawing's own factor)
    // around the anchor; mirrored pieces swap their edges.
    static PieceRect SpritePieceRect(const CSprClip& clip, const SprImg& image, const SpriteAnchor& a,
                                     float pieceScale);
    // Whether any of a rectangle lies on the screen.
    static bool PieceOnScreen(const PieceRect& r);
    // Queues a piece's rectangle grown by grow pixels on every side as an upright quad:
    // each edge's depth is the anchor's plus slope per pixel below the anchor, its rhw
    // gains rhwBias; the quad turns by angleDegrees about its centre.
    struct UprightLook
    {
        uint32_t colour;
        float angleDegrees;
        float grow;
        float rhwBias;
        float slope;
        int renderFlags;
    };
    // A piece colour with its alpha held within 0..255 (past 255 it would wrap).
    static uint32_t PieceArgb(int alphaByte, int red, int green, int blue);
    void QueueUprightPiece(const PieceRect& rect, const SpriteAnchor& a, const SprImg& image, const CSprRes& spr,
                           const UprightLook& look);
    // The inner and outer point of a preset band at an angle and point index.
    using BandPlace = void (*)(const SPrimSegment& s, int angle, int index, Vec3f& inner, Vec3f& outer);
    // Walks a band of preset quads around an element: points at offsets 0, step, ... up to
    // its sweep (angle2; the sweep itself included when endIncluded), the point index
    // stopping at 20 and the point of index 20 of a full circle back at the start angle.
    // Each point goes into corners 0 and 1; from the second on, the quad from the last
    // point (corners 2 and 3) shows column index - 1 of the texture.
    void SweepPresetBand(int* faceCount, SPrimSegment& s, const Matrix& view, int step, bool endIncluded,
                         BandPlace place);
    // Oriented plates: a chain of growing plates toward a point (133), four sprites
    // circling the primitive (35) and a coloured plate at a spherical offset (43).
    void RenderPrim133(const Matrix& view);
    void RenderPrim35(const Matrix& view);
    void RenderPrim43(const Matrix& view);
    // Swept bands: a pentagonal band (66), a ring sector in the colour preset (73), a
    // rainbow arch (93) and a ribbon of changing width (121).
    void RenderPrim66(const Matrix& view);
    void RenderPrim73(const Matrix& view);
    void RenderPrim93(const Matrix& view);
    void RenderPrim121(const Matrix& view);
    // Calls draw (clip, image, sprite, anchor, rectangle) for every piece of the current
    // motion at a world point that names an image and lies on the screen, its rectangle at
    // pieceSize times the zoom (defined in render/SpritePieceWalk.h).
    template <typename Draw>
    void ForEachShownPiece(const Matrix& view, const Vec3f& at, float pieceSize, Draw&& draw);
    // Spheres, scales and wings: sphere bands (104), scales in three layers on a patch of
    // a sphere (61) and two wings of ten feathers (76).
    void RenderPrim104(const Matrix& view);
    void RenderPrim61(const Matrix& view);
    void RenderPrim76(const Matrix& view);
    // Tubes along paths: an arc (100), a bouncing path (70) and a growing beam (38).
    void RenderPrim100(const Matrix& view);
    void RenderPrim70(const Matrix& view);
    void RenderPrim38(const Matrix& view);
    // Boxes and walls: an enclosure with a floor (37), coloured walls (64), a spinning cube
    // (114) and a fence with a running piece (90).
    void RenderPrim37(const Matrix& view);
    void RenderPrim64(const Matrix& view);
    void RenderPrim114(const Matrix& view);
    void RenderPrim90(const Matrix& view);
    // Tilted bands, tubes and strips: a lifted profile band (62), a ring band in a tilted
    // plane (77, 91), a tube between two points (69) and a scrolling strip (79).
    void RenderPrim62(const Matrix& view);
    void RenderPrim77(const Matrix& view);
    void RenderPrim69(const Matrix& view);
    void RenderPrim79(const Matrix& view);
    // The ground target grid (112), the effect spawners (120, 151, 109) and the facing
    // sparks (111, 115, 130).
    void RenderPrim112(const Matrix& view);
    void RenderPrim120(const Matrix& view);
    bool ProcessPrim151();
    void RenderPrim151(const Matrix& view);
    void RenderPrim109(const Matrix& view);
    void RenderPrim111(const Matrix& view);
    void RenderPrim130(const Matrix& view);
    // Whether the drawing may start effects now: once per game tick at most.
    bool TakeSpawnTurn();
    // The actor a spawner starts its effects on: the launcher's integer id when it has
    // one, else the id the element holds as a float.
    uint32_t SpawnActorId(float floatId) const;
    // The frame count at which the drawing last started effects.
    int32_t m_spawnedAtFrame = -1;
    // The ground target grid's picture, asked for at its first drawing.
    CTexture* m_targetPicture = nullptr;
    bool m_targetPictureAsked = false;
    // The ghosts of id 152 and the haloed picture of id 153 at every live trail record.
    void RenderPrim152(const Matrix& view);
    void RenderPrim153(const Matrix& view);
    // The four spreading copies of id 167, each with a glow, at every trail record.
    void RenderPrim167(const Matrix& view);
    // The ground sprite of id 168.
    void RenderPrim168(const Matrix& view);
    bool ProcessPrim152();
    bool ProcessPrim153();
    bool ProcessPrim167();
    bool ProcessPrim168();

    // Layered rings and domes: each of the four segments is a layer whose 21-point
    // profile rises or ripples while the layer turns and fades.
    bool ProcessPrim23();
    bool ProcessPrim24();
    bool ProcessPrim25();
    bool ProcessPrim30();
    bool ProcessPrim31();
    bool ProcessPrim36();
    bool ProcessPrim50();
    bool ProcessPrim60();
    bool ProcessPrim108();
    bool ProcessPrim113();
    bool ProcessPrim118();
    bool ProcessPrim169();
    // The domes of ids 23 and 25; sway lets id 25's crown ripple once risen.
    void StepDome(int crownFadeInCap, int crownFadeOut, bool sway, bool angleOneHoldsFadeIn);
    // The wave rings of ids 30, 36 and 169: their radius grows, their tilt falls, they fade
    // once wide enough and start again from restartScale.
    void StepWaveCycle(SPrimSegment& s, float threshold, float growth, int fadeIn, int fadeInCap, int fadeOut,
                       float restartScale, int16_t restartParam, bool needsLifeLeft);

    // Layer columns, fans and ribbons: outlines of 21 points per layer that rise and fall
    // together, fans laid out on their first frame, ribbons shifted along their points.
    bool ProcessPrim102();
    bool ProcessPrim101();
    bool ProcessPrim100();
    bool ProcessPrim70();
    bool ProcessPrim65();
    bool ProcessPrim107();
    bool ProcessPrim34();
    bool ProcessPrim37();
    bool ProcessPrim129();
    bool ProcessPrim66();

    // Camera-facing layer quads: up to four layers (the segments) facing the camera, faded
    // in and out, turned and cycled by the routine of the id.
    bool ProcessPrim68();
    bool ProcessPrim131();
    bool ProcessPrim71();
    bool ProcessPrim55();
    bool ProcessPrim54();
    bool ProcessPrim134();
    bool ProcessPrim43();
    bool ProcessPrim56();
    bool ProcessPrim49();
    bool ProcessPrim58();
    bool ProcessPrim95();
    bool ProcessPrim128();
    bool ProcessPrim133();
    bool ProcessPrim171();
    bool ProcessPrim82();
    bool ProcessPrim47();
    bool ProcessPrim127();
    bool ProcessPrim35();
    bool ProcessPrim32();
    // Segment 0's angle = 360 - the camera longitude, segment 1's = 450 - its latitude
    // (less 360 at 360 or more): the facing the layer quads are drawn with.
    void FaceLayersToCamera();
    // The position = the launcher's position.
    void StandOnLauncher();

    // Flag-driven particles: sprite particles (5, 21), a bouncing coin (6) and textured
    // particles (15, 16, 22), their behaviour chosen by bits of flags.
    bool ProcessPrim5();
    bool ProcessPrim21();
    bool ProcessPrim6();
    bool ProcessPrim15();
    bool ProcessPrim22();
    // The shared steps of ids 5 and 21 after the base is set: switch, motion, drift,
    // random flight and wobble. The position is base + bindOffset afterwards.
    void StepSpriteParticle(const Vec3f& base);
    // The shared steps of ids 15, 16 and 22; false at the homing end. followed: id 15's
    // base refresh and one-shot switch, else id 22's fixed base and kept switch.
    bool StepTexturedParticle(bool followed);
    // The ground distance from the particle to the launcher's target is 3 or less.
    bool NearLauncherTarget() const;

    // Directed motion: cylinders that rise along a tilted axis (13, 18), a growing
    // projectile (12), straight and pulsing flights (9, 117), a sinking point (20), an
    // orbit point (14), a band winding up around the master (10, 11), a climbing orbit
    // (7) and a backward flight circling an axis (8).
    bool ProcessPrim7();
    bool ProcessPrim8();
    bool ProcessPrim9();
    bool ProcessPrim10();
    bool ProcessPrim12();
    bool ProcessPrim13();
    bool ProcessPrim14();
    bool ProcessPrim18();
    bool ProcessPrim20();
    bool ProcessPrim117();
    // basePos = the launcher's position + relPos.
    void FollowLauncher();
    // bindOffset gains velocity; the position is basePos + bindOffset.
    void MoveByVelocity();
    // The cylinders' radii and height grow by their speeds (the height held at maxSize);
    // with flag 0x1 the top radius starts shrinking to 0 at fadeOutFrame.
    void GrowCylinder();

    // Sprite-action primitives: an animated sprite on a circle (84), a rising puff (124),
    // a sprite on a chosen point (46) or on the launcher (51).
    bool ProcessPrim84();
    bool ProcessPrim124();
    bool ProcessPrim46();
    bool ProcessPrim51();
    // With flag 0x20 the sprite's turn follows the facing against the camera.
    void FaceSpriteToCamera();
    // The steps every sprite-action primitive ends with; the sprite frame's result.
    bool FinishSpriteStep();

    // Drifting particle layers: four particles per layer that fall, rise or spread (29),
    // or one per layer that lives, fades and comes back around the primitive (33).
    bool ProcessPrim29();
    bool ProcessPrim33();

    // Layer pulses and turns: the layers' opacity, size or radius pulse and they turn,
    // some toward or away from the carrying actor.
    bool ProcessPrim28();
    bool ProcessPrim39();
    bool ProcessPrim48();
    bool ProcessPrim61();
    bool ProcessPrim67();
    bool ProcessPrim74();
    bool ProcessPrim78();
    bool ProcessPrim81();
    bool ProcessPrim88();
    bool ProcessPrim89();
    bool ProcessPrim98();
    bool ProcessPrim104();
    bool ProcessPrim105();
    bool ProcessPrim106();
    bool ProcessPrim112();
    bool ProcessPrim114();
    bool ProcessPrim132();
    // The actor that carries the launcher; null when it has none or lost it.
    const CGameActor* CarrierActor() const;
    // A layer turned to the carrier's back: angleStep = its facing + 180, and corner 1 a
    // step of reach a quarter turn on from there. Nothing without a carrier.
    void FaceAwayFromCarrier(SPrimSegment& s, float reach);

    // Ring profile animators: bands, rings and domes that turn, fade and shape the heights
    // of their 21 points.
    bool ProcessPrim41();
    bool ProcessPrim57();
    bool ProcessPrim63();
    bool ProcessPrim64();
    bool ProcessPrim90();
    bool ProcessPrim121();

    // Segment fade and turn steps: each segment counts its frames, fades and turns.
    bool ProcessPrim26();
    bool ProcessPrim44();
    bool ProcessPrim62();
    bool ProcessPrim69();
    bool ProcessPrim72();
    bool ProcessPrim73();
    bool ProcessPrim75();
    bool ProcessPrim77();
    bool ProcessPrim79();
    bool ProcessPrim91();
    bool ProcessPrim93();
    bool ProcessPrim103();

    // After-image projectiles: segment 0 flies, segments 1 to 3 trail it as fading copies.
    bool ProcessPrim42();
    bool ProcessPrim53();
    bool ProcessPrim87();
    bool ProcessPrim97();
    bool ProcessPrim116();
    // Faces the camera, follows the launcher and counts segment 0's frame while it is on;
    // the new count, or 0 when segment 0 is off.
    int StartFlight();
    // The copies take the look of the segment ahead of them (from frame 2, 3 and 4 on);
    // the first copy is firstLoss dimmer, the others 25.
    void RefreshAfterImages(int c, int firstLoss);
    // The fade-in, after-images, spin and first-frame aim of ids 42 and 97.
    void StartAimedFlight(int c);

    // Heading and homing segments: each segment glides along its heading (angleStep) at
    // its speed (value2); missiles home on a target actor with a trail of three.
    bool ProcessPrim45();
    bool ProcessPrim52();
    bool ProcessPrim59();
    bool ProcessPrim86();
    bool ProcessPrim92();
    bool ProcessPrim119();
    bool ProcessPrim120();
    bool ProcessPrim122();
    bool ProcessPrim125();
    bool ProcessPrim126();
    // The missiles of ids 122 and 125 (the short flight, which gives up once aimed).
    bool StepMissile(bool shortFlight);
    // The thrown objects of ids 119 and 126.
    bool StepThrownObject(int fadeInStep, int fadeInCap, int fadeOutStep);
    // Segments 1 to 3 take the place, spin and 0.8 of the alpha of the one ahead.
    void MoveTrailOfThree();
    // The position of the target actor: the launcher's whole target actor id when it has
    // one, else the id held as a float; the player by the player's own id. False when none
    // is found.
    bool FindTargetActorPosition(float floatId, Vec3f& out) const;

    // Wandering corner particles: the corners of each segment drift as small particles on
    // wandering angles (circling points, a rising point, a falling flake, points flying
    // apart, a swaying point, bubbles in a box, twinkling motes).
    bool ProcessPrim27();
    bool ProcessPrim40();
    bool ProcessPrim80();
    bool ProcessPrim96();
    bool ProcessPrim111();
    bool ProcessPrim123();
    bool ProcessPrim130();

    // Tethers, sparks and hops: a tether to a target actor, petals turned with the player,
    // a rising glow, hops, a point on a wave and sparks on pitched headings.
    bool ProcessPrim38();
    bool ProcessPrim76();
    bool ProcessPrim85();
    bool ProcessPrim94();
    bool ProcessPrim109();
    bool ProcessPrim115();

    // Segment shape quads: a ring band, a standing diamond, a wall panel, ground rectangles
    // and bands, a light wedge, a thin ray, a bordered pad, a tilted square, a rising
    // square and pulsing squares, one or a few quads per segment.
    void RenderPrim129(const Matrix& view);
    void RenderPrim98(const Matrix& view);
    void RenderPrim48(const Matrix& view);
    void RenderPrim55(const Matrix& view);
    void RenderPrim56(const Matrix& view);
    void RenderPrim54(const Matrix& view);
    void RenderPrim89(const Matrix& view);
    void RenderPrim71(const Matrix& view);
    void RenderPrim78(const Matrix& view);
    void RenderPrim132(const Matrix& view);
    void RenderPrim32(const Matrix& view);

    // Pulsing scheme quads: glyph quads, colour layers, a sliding quad with followers,
    // orbiters in three sizes and growing squares, coloured by scheme numbers.
    void RenderPrim33(const Matrix& view);
    void RenderPrim82(const Matrix& view);
    void RenderPrim134(const Matrix& view);
    void RenderPrim99(const Matrix& view);
    void RenderPrim68(const Matrix& view);

    // Colour-mode arcs: a ray fan, a spherical band and a widening arc in the colour mode.
    void RenderPrim74(const Matrix& view);
    void RenderPrim106(const Matrix& view);
    void RenderPrim105(const Matrix& view);

    // Jittered tubes: a wavy bolt and an arch of thin tubes shaken every frame.
    void RenderPrim102(const Matrix& view);
    void RenderPrim101(const Matrix& view);

    // Ring bands: one band of quads per active segment, standing on a circle.
    void RenderPrim23(const Matrix& view);
    void RenderPrim34(const Matrix& view);
    void RenderPrim36(const Matrix& view);
    // The band of RenderPrim23 (quads 20) and RenderPrim36 (quads 10).
    void DrawRingBand(int* faceCount, SPrimSegment& s, int quads, bool markers, const Vec3f& offset,
                      const Matrix& view, int8_t textureIndex = 0);
    // A quad over the whole texture with its alpha held within 0..255 (an alpha past 255
    // would wrap in the packed colour).
    void PushWholeQuad(int* faceCount, int quadAlpha, const Vec3f (&c)[4], const Matrix& view, int16_t blendKind,
                       int textureIndex, bool worldSpace, uint8_t r, uint8_t g, uint8_t b, uint8_t depthMode = 0);

    // Ground squares: a cross-fade of two textures (148), an animated square that may
    // spin and breathe (143).
    bool ProcessPrim143();
    bool ProcessPrim148();
    void RenderPrim143(const Matrix& view);
    void RenderPrim148(const Matrix& view);
    // The breathing square of an element, stored in its corners.
    static void LayGroundSquare(SPrimSegment& s);

    // Wobbling profile rings: a flame crown (149), a bursting band (144) and the band of
    // changing colour (139, drawn by RenderPrim23).
    bool ProcessPrim139();
    bool ProcessPrim144();
    bool ProcessPrim149();
    void RenderPrim144(const Matrix& view);
    void RenderPrim149(const Matrix& view);
    // The burst of ids 139 and 144: tilt falls, length grows, alpha pulses and restarts.
    void StepBurstingBand(SPrimSegment& s, int fadeIn, int16_t restartTilt);
    // The breathing profile of element k: each point swings by amplitude of the radius.
    static void BreatheProfile(SPrimSegment& s, int k, float amplitude = 0.3f);

    // Rising columns (137) and travelling, leaning ring waves (146).
    bool ProcessPrim137();
    bool ProcessPrim146();
    void RenderPrim137(const Matrix& view);
    void RenderPrim146(const Matrix& view);

    // Facing helices (136), sliding plates (141), a picture sequence (140, drawn by
    // RenderPrim82) and ring pulses (147, drawn by RenderPrim68).
    bool ProcessPrim136();
    bool ProcessPrim140();
    bool ProcessPrim141();
    bool ProcessPrim147();
    void RenderPrim136(const Matrix& view);
    void RenderPrim141(const Matrix& view);
    // The spiral of 36 camera-facing plates of element k, sized by scale.
    void PushHelix(const Matrix& view, int* faceCount, float helixScale, int k, int16_t blendKind, uint8_t r,
                   uint8_t g, uint8_t b);

    // Wandering orbs (145) and rising bubbles (150).
    bool ProcessPrim145();
    bool ProcessPrim150();
    void RenderPrim145(const Matrix& view);
    void RenderPrim150(const Matrix& view);

    // The water column (142): four animated panels.
    bool ProcessPrim142();
    void RenderPrim142(const Matrix& view);

    // Lightning arcs (135): a jittered three-sided tube along a half-circle profile, with
    // three echoes that hang red curtains back to it.
    bool ProcessPrim135();
    void RenderPrim135(const Matrix& view);

    // Flared rings: bubble rings that open and start again (158), a turning cylinder of
    // notes (173), both drawn by RenderPrim158; and two spinning elements that fade (161).
    bool ProcessPrim158();
    bool ProcessPrim161();
    bool ProcessPrim173();
    void RenderPrim158(const Matrix& view);

    // Blades and kite chains: fan blades (154), a wedge (162), a tapered blade (163), a
    // chain of kites (164), two chains along a bending path (165) and a flowing band (166).
    bool ProcessPrim154();
    bool ProcessPrim162();
    bool ProcessPrim163();
    bool ProcessPrim164();
    bool ProcessPrim165();
    bool ProcessPrim166();
    void RenderPrim154(const Matrix& view);
    void RenderPrim162(const Matrix& view);
    void RenderPrim163(const Matrix& view);
    void RenderPrim164(const Matrix& view);
    void RenderPrim165(const Matrix& view);
    void RenderPrim166(const Matrix& view);
    // The texture frame counter in profile[1] steps on and wraps at textureCount.
    void StepTextureCounter(SPrimSegment& s) const;

    // Camera-facing flashes: a flickering square (156), falling squares with a halo (157)
    // and a pulsing square or rectangle (160).
    bool ProcessPrim156();
    bool ProcessPrim157();
    bool ProcessPrim160();
    void RenderPrim156(const Matrix& view);
    void RenderPrim157(const Matrix& view);
    void RenderPrim160(const Matrix& view);

    // Sparks: pairs of sparks on wandering headings (155 within 45 degrees of a base, 170
    // anywhere), drawn by RenderPrim155, and needles that fly in, swirl and drift (159).
    bool ProcessPrim155();
    bool ProcessPrim159();
    bool ProcessPrim170();
    void RenderPrim155(const Matrix& view);
    void RenderPrim159(const Matrix& view);
    // The shared step of ids 155 and 170: new headings within 45 degrees of their base, or
    // anywhere.
    void StepSparkPairs(bool anyHeading);

    // Flat squares and light rays: a square laid on the ground coloured by its slot (119,
    // 122, 125), a green square standing upright (126) and two crossed blades of light
    // reaching out to a pulsing tip (81).
    void RenderPrim119(const Matrix& view);
    void RenderPrim126(const Matrix& view);
    void RenderPrim81(const Matrix& view);

    // Ground plates, blades and plate stacks: a ground square under an anchor (86, 92), a
    // fan of three upright blades (75), an oriented bar (44) and a stack of shrinking,
    // turning plates (103).
    void RenderPrim86(const Matrix& view);
    void RenderPrim75(const Matrix& view);
    void RenderPrim44(const Matrix& view);
    void RenderPrim103(const Matrix& view);

    // Camera-facing square plates: sparks (94, 96), ground-bound plates (27), a glow over
    // a grey under-layer (171), a plate with its echo (52), rings of squares (131) and a
    // wall of tiles (72).
    void RenderPrim94(const Matrix& view);
    void RenderPrim96(const Matrix& view);
    void RenderPrim27(const Matrix& view);
    void RenderPrim171(const Matrix& view);
    void RenderPrim52(const Matrix& view);
    void RenderPrim131(const Matrix& view);
    void RenderPrim72(const Matrix& view);
    // The square of half-diagonal r with its corners at start, start + 90, + 180 and
    // + 270 degrees, turned to face the camera.
    void FacingSquare(Vec3f (&out)[4], float r, int start = 45) const;
};
