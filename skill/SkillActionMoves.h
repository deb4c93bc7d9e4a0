#pragma once

#include "foundation/math/Vec3f.h"

#include <utility>
#include <vector>

class CEffect;
class CGameActor;

// The moves the skill, status and ground-unit actions are scripted from: launching named
// (data-driven) and numbered effects on actors or at places, finding and removing them,
// the launcher and cast effects of actors, and the random patterns the scripts scatter
// effects with. A refused launch or a missing effect simply shows nothing.
namespace SkillActionMoves
{

// The id of a data-driven effect's name; -1 when the effect table does not hold it.
int NamedEffectId(const char* name);
// The named effect attached to the actor; null when refused.
CEffect* LaunchNamedEffect(const char* name, const CGameActor& actor);
// The named effect placed at a world position, owned by nobody.
CEffect* PlaceNamedEffect(const char* name, const Vec3f& position);
// A numbered effect attached to the actor, with the fields the scripts may give.
CEffect* LaunchActorEffect(int effectId, const CGameActor& actor, const Vec3f& position = {}, int targetId = 0,
                           int colourParam = -1);
void RemoveNamedEffect(const char* name, const CGameActor& actor);
void RemoveActorEffect(int effectId, const CGameActor& actor);
CEffect* FindNamedEffect(const char* name, const CGameActor& actor);
// The actor's own launcher effect of that id (offset 0, angle 0); false when refused.
bool LaunchLauncherEffect(int effectId, CGameActor& actor);
// The launcher effect with the cast time in 16 ms frames as its parameter.
void LaunchCastEffect(int effectId, int castTimeMs, CGameActor& caster);
// The numbers 0..count-1 in a random order (forward Fisher-Yates); empty for count <= 0.
std::vector<int> MakeShuffledIndices(int count);
// The i-th offset pair of a jittered 2 x 2 grid of spacing s: each axis's base offset
// pulled back by a fresh random 0..s-1.
std::pair<int, int> ScatterPattern(int i, int s);
// The null-safe forms the scripts use: nothing for a missing actor.
void CastEffectOn(CGameActor* caster, int effectId, int castTimeMs);
void NamedEffectOn(CGameActor* actor, const char* name);
// True while effects are to be thinned out.
bool IsMinEffect();
// The on-screen direction from one world point to another, in degrees.
float ScreenAngle(const Vec3f& from, const Vec3f& to);
// The same rounded to quarter turns and corrected by the camera's longitude.
float QuarterTurnAngle(const Vec3f& from, const Vec3f& to);
// A named effect placed at one position and turned by an angle; null when refused.
CEffect* PlaceTurnedEffect(const char* name, const Vec3f& at, float angle);
// A numbered effect on the caster that plays as long as the cast.
void CastLongEffectOn(CGameActor* caster, int effectId, int castTimeMs);

} // namespace SkillActionMoves
