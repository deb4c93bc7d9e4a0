#pragma once

// Scale values the view shares with the sprite drawing. The renderer resets them when its
// screen size is set; the view recomputes the two factors from the camera every frame.
extern float g_spriteHeightScale;
extern float g_spriteFactorBase;
extern float g_spriteFactorX;
extern float g_spriteFactorY;

// The fixed camera ("/camera"): while set the view's focus jumps to its target on every
// update instead of closing a tenth of the gap.
extern bool g_isFixedCamera;

// The farthest the camera may pull back: wider with the zoom-out option on.
extern float g_maxCameraDistance;

inline constexpr float kSpriteFactorBase = 0.16f;
inline constexpr float kMaxCameraDistanceZoomOut = 480.0f;
inline constexpr float kMaxCameraDistanceNormal = 400.0f;

// Puts the sprite scale back to the values of a screen of this height in pixels
// (768 pixels is scale 1.34, 480 pixels is the base factor unchanged).
void ResetSpriteGlobals(int screenHeight);

void SetCameraZoomOut(bool zoomOut);
