#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>
#include <functional>
#include <vector>

class CAbleToMakeEffect;
class CEffect;
class CEZ2STRParticle;

// The steps the STR-animated effect classes share: taking, stepping, drawing and giving
// back their animation particles, and placing points in the camera's view space.
namespace str_steps
{

// Render kinds of the STR pairs: the upper layer and the ground layer drawn under the
// characters.
inline constexpr int kUpper = 5;
inline constexpr int kGround = 13;

// Still playing: an animation is loaded and its life is unlimited (0) or not yet used up.
// A particle without an animation counts as finished, so a missing file never keeps an
// effect alive.
bool IsRunning(const CEZ2STRParticle* particle);
// At least one particle of the list is still playing.
bool AnyRunning(const std::vector<CEZ2STRParticle*>& particles);
// One update with the screen offset (0, 0, 0); nothing for null.
void Step(CEZ2STRParticle* particle);
// Drawn with the frame's view matrix; nothing for null.
void Draw(CEZ2STRParticle* particle);
// Every entry in order: a running particle is stepped, any other is given back and
// erased (the entries behind it move up).
void StepList(std::vector<CEZ2STRParticle*>& particles);
// As StepList, each running particle placed first.
void StepList(std::vector<CEZ2STRParticle*>& particles, const std::function<void(CEZ2STRParticle&)>& place);
void DrawList(const std::vector<CEZ2STRParticle*>& particles);
// Gives back every particle of the list (null entries skipped) and empties it.
void FreeList(std::vector<CEZ2STRParticle*>& particles);
// Gives the particle back and nulls the pointer.
void Free(CEZ2STRParticle*& particle);

// A particle of pool 2 of that render kind at the position with the file loaded
// (LoadStr, with the minimal-effect variant, when minRule; else the path unchanged) and
// the loop flag; null when the pool gives none (nothing is loaded then).
CEZ2STRParticle* Take(const Vec3f& position, int kind, const char* file, bool minRule, bool loop);

// A shot flown straight in a fixed number of steps after an optional start delay.
struct StraightFlight
{
    int32_t tick = 0;
    int32_t startDelay = 0;
    float speedFactor = 1.0f;
    Vec3f current;
    Vec3f step;
    Vec3f base;

    // From `from` toward `to` in `steps` steps, or the length `shortWay` in as many when
    // the way is shorter; the first point `ahead` units along the way. A way of no length
    // keeps the shot at `from`. The delay and the tick start at 0.
    void Aim(const Vec3f& from, const Vec3f& to, int steps, float shortWay, float ahead);
    // One tick: a start delay left waits 16 ms of it out; otherwise the particle (when
    // there is one) and the effect's position go to the tick's point and the particle is
    // stepped, and the tick counts.
    void Advance(CEZ2STRParticle* particle, Vec3f& effectPosition);
    // Still on its way after `steps` ticks at speed 1.
    bool IsFlying(int steps) const
    {
        return static_cast<float>(tick) <= static_cast<float>(steps) / speedFactor;
    }
};

// Where a directed effect aims: its target's place when the target was found at launch,
// otherwise its own place (rather than the world's origin).
Vec3f AimPoint(const CEffect& effect);

// The sound cued for the effect's next tick. Fired sounds leave the list first, so an
// effect that cues one per spawn keeps only what is still to come.
void CueNextTick(CEffect& effect, const char* sound);

// The point moved by the offset in the camera's view space: through the view matrix,
// the offset added there, back through its inverse. The point unchanged when the view
// has no inverse.
Vec3f OffsetInView(const Vec3f& point, const Vec3f& offset);
// The point lifted by h on the screen whatever the camera's angle (view-space y - h).
inline Vec3f LiftInView(const Vec3f& point, float h)
{
    return OffsetInView(point, {0.0f, -h, 0.0f});
}
// The owner of a thrown object, or null when it is gone; the target's place is refreshed
// while the target exists (a gone target leaves it where it was last seen).
CAbleToMakeEffect* FindThrower(int ownerGid, int targetGid, Vec3f& targetPosition);

// The turn in degrees, 0..360, of the line between two points' screen projections:
// fromTarget, the direction from the target's projection back to the point's (the bolts);
// otherwise from the point's to the target's (the arrows), with screen y growing
// downward. 0 when both project to one spot or nothing projects.
float ScreenTurn(const Vec3f& point, const Vec3f& target, bool fromTarget);

// The point in the camera's view space.
Vec3f ToView(const Vec3f& point);

// The quadratic curve through p0 (t 0), bent toward p1, to p2 (t 1).
Vec3f QuadraticCurve(const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float t);
// The vector turned about the vertical axis by the angle in radians, as a row vector:
// (x cos a + z sin a, y, -x sin a + z cos a).
Vec3f RotateAboutY(const Vec3f& v, float radians);

} // namespace str_steps
