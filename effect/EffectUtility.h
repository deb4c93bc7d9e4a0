#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>

class CAbleToMakeEffect;
class CTexture;
class Matrix;

// The free functions effects use while they run: their owner and target by id, the
// player's position, screen and vector angles and the random draws of the effect
// formulas (the C run-time's 15-bit generator, drawn in the order each formula gives).

// The object carrying id gid in the game mode's world: the player for the session's own
// account id (no other lookup then), else an actor, else a skill object; null for id 0,
// for an unknown id and while no game mode runs.
CAbleToMakeEffect* FindEffectOwner(int gid);

// The point effects measure their distance from: the player object's position, or
// without one the centre of the cell the session recorded for the player at ground
// height; (0, 0, 0) without a world.
Vec3f GetPlayerPosition(Vec3f& out);

// The value times the owner's body-size scale while its body-size flag (0x10) is set.
float ApplyOwnerBodyScale(const CAbleToMakeEffect& owner, float value);
// The owner's flag word bit that marks a body-size class.
inline constexpr uint32_t kBodySizeFlag = 0x10;

// The direction of (x, y) in degrees, 0 <= angle < 360, computed with pi as 3.141592;
// 0 for the zero vector.
float GetVectorAngle(float x, float y);
// The on-screen direction from the projection of from to the projection of to through the
// camera's current view matrix, 0 <= angle < 360 (y grows downwards: 90 is down); 0 when
// both project to one point or no renderer is there.
float GetViewScreenAngle(const Vec3f& from, const Vec3f& to);
// The same through a given view matrix.
float GetScreenAngle(const Vec3f& a, const Vec3f& b, const Matrix* view);
// The screen angle seen by the camera built at longitude 0, snapped to a quarter turn,
// less the camera's longitude and taken into 0..360 upwards.
float GetSnappedScreenAngle(const Vec3f& a, const Vec3f& b);

// Whole degrees taken into 0..359 (-5 is 355, 365 is 5).
inline int WrapWholeDegrees(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

// One draw of the C run-time generator taken modulo n (the C remainder, its sign that of
// the draw); 0 for n 0 (the draw is still taken, so the order of later draws holds).
int RandomModulo(int n);
// A random value on a grid of 0.1 from a upward over the width |b - a|: for a above b it
// lies between a and a + (a - b), not between b and a. a itself when the bounds are equal.
float RandomRange(float a, float b);
// A random point spread evenly over the disc of that radius around the centre, on the
// ground plane: (x, z).
void RandomPointInDisc(float centreX, float centreZ, int64_t radius, float& x, float& z);

// The texture window of a texture's image part, widened by the renderer's texel offsets:
// u from ou / W to (w + ou) / W and v from ov / H to (h + ov) / H, with W x H the texture
// and w x h its image. False (nothing to draw) without a texture or its sizes.
struct ImageWindow
{
    float uLeft = 0.0f, uRight = 1.0f, vTop = 0.0f, vBottom = 1.0f;
};
bool GetImageWindow(const CTexture* texture, ImageWindow& window);

// A script's number as a whole number (taken through a float, as the scripts' setters
// store it), 0 when it does not fit.
int ScriptValueToInt(double value);

// Queues a rectangle of that colour over the screen, blended by its alpha, on the
// screen list; nothing for alpha 0.
void DrawScreenFill(int x, int y, int width, int height, uint32_t argb);

// A quarter turn about x as the effect formulas write it: a quad turned by it lies flat.
inline constexpr float kEffectLieFlat = 1.5707915f;

// Degrees to radians with the constant the effect formulas use.
inline constexpr float kEffectPi = 3.141592f;
inline float EffectRadians(float degrees)
{
    return degrees * kEffectPi / 180.0f;
}
