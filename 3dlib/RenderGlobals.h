#pragma once

#include "3dlib/RenderTypes.h"
#include "3dlib/SpriteImageView.h"

#include <cstdint>
#include <functional>

// Process-wide values the renderers, textures and drawing code share.

// Added to the texture coordinates of screen quads; measured by the start-up calibration.
extern float g_texelOffsetU;
extern float g_texelOffsetV;
// Extra description flags and caps of DirectX 7 textures when trilinear mipmaps are on.
extern DWORD g_textureMipDescFlags;
extern DWORD g_textureMipCapsFlags;
// The device can add a lightmap to the ground in one pass.
extern bool g_canModulateAlphaAddColor;
// The "/lightmap" option.
extern int32_t g_lightmapOn;

// Fog of the current map: start and end as fractions of the depth range 10..1500.
extern float g_fogStart;
extern float g_fogEnd;
extern uint32_t g_fogColor;
extern float g_fogDensity;
extern uint32_t g_fogMode;
extern uint32_t g_fogRangeEnable;

// The last device error shown to the user.
extern HRESULT g_lastReportedD3DError;

// The content-rating mark of the full hour: 0 idle, 1 fading in, 2 fading out; its
// alpha 0..220, which a map-server change raises to kGradeMarkHold while the mark fades
// out so that it stays up through the change (drawn at most at 220).
extern int8_t g_gradeMarkState;
extern int32_t g_gradeMarkAlpha;
constexpr int32_t kGradeMarkHold = 10001;
constexpr int32_t kGradeMarkMaxAlpha = 220;

class CTexture;

// What the frame overlays ask of the game above the renderer. Empty entries: no
// battlefield map, no score, nothing drawn.
struct FrameOverlayHooks
{
    std::function<bool()> isBattlefieldMap;
    // The two teams' scores; a negative score (the default) shows no score board.
    std::function<void(int32_t& teamA, int32_t& teamB)> battlefieldScore;
    // A texture in a screen rectangle at a depth, tinted by an ARGB colour.
    std::function<void(const RECT& rect, float depth, uint32_t argb, CTexture* texture)> drawTexture;
    // One digit of the score font (its action is the digit) at a screen position.
    std::function<void(int32_t x, int32_t y, int32_t digit, float scale, uint32_t argb)> drawScoreDigit;
};
extern FrameOverlayHooks g_frameOverlayHooks;

// What the renderers ask of the subsystems above them. Each subsystem fills its entry
// when it starts; an empty entry answers the neutral value.
struct RendererHooks
{
    std::function<bool()> isPlayerInState3;        // darkens the scene; empty: false
    std::function<void()> flushDeletedEffects;     // after each frame
    std::function<bool()> worldBackgroundFog;      // the map's sky asks for a fog-tinted clear
    std::function<void(const char* file, int line)> crashBreadcrumb; // before risky steps
};
extern RendererHooks g_rendererHooks;

class CMotion;
class CSprRes;

// One clip of a sprite motion as a canvas draws it: where the clip puts its image and
// the image itself (a palette image's run-length data, or a true-colour image's texture).
struct MotionLayer
{
    const void* image = nullptr; // the image's own record: the texture atlas's key
    SpriteImageView view;        // palette images
    CTexture* texture = nullptr; // true-colour images
    bool paletteImage = false;
    bool halvedWidth = false;    // the image is drawn at twice its stored size
    bool halvedHeight = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t flags = 0;           // bit 0 mirrors
    uint8_t color[4] = {255, 255, 255, 255}; // red, green, blue, alpha
    float xZoom = 1.0f;
    float yZoom = 1.0f;
};

// What a canvas asks of the sprite sheets and motions it draws, which the resource
// layer reads; filled at start-up. Empty entries: motions draw nothing.
struct MotionDrawHooks
{
    // The sheet's own palette (256 A1R5G5B5 entries).
    std::function<const uint32_t*(const CSprRes& sprite)> palette;
    // Calls draw for each clip of the motion, in order, whose image the sheet has.
    std::function<void(const CSprRes& sprite, const CMotion& motion,
                       const std::function<void(const MotionLayer&)>& draw)>
        forEachLayer;
};
extern MotionDrawHooks g_motionDrawHooks;
