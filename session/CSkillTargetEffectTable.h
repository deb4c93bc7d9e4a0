#pragma once

#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"

#include <span>

class CEffect;
class CGameActor;
class CSessionHost;
class CSkillEffectHost;
class CVelEffect;

// The built-in effects and sounds shown on the caster and the target when a skill that
// the skill-effect data files do not describe reaches its target. Keyed by skill id;
// several ids share a row. Rows launch launcher effects on an actor (optionally aimed at
// a position or given a count), effect-manager effects, sounds, camera shakes and
// game-mode effects, choosing between alternatives by the minimal-effect flag, the
// viewing direction, effects already present and the hit count.
class CSkillTargetEffectTable
{
public:
    static constexpr int kShakeCameraMsg = 122;
    static constexpr float kArrowSpeed = 18.0f;

    CSkillTargetEffectTable(CSkillEffectHost& effects, CSessionHost& session, bool minEffect);

    // Performs the row of the skill id; an id that is not a key does nothing. Both actors
    // must be given.
    void Launch(int skillId, int hitCount, CGameActor* caster, CGameActor* target);

private:
    template <class> friend struct ::TestAccess;

    // Every skill id the table knows, ascending.
    static const std::span<const int> s_keys;

    CVelEffect* OnActor(CGameActor* actor, int effectId);
    void Aim(CVelEffect* effect, const Vec3f& position);
    CEffect* Managed(CGameActor* owner, int effectId, const Vec3f& position, int targetGid, int parameter);
    void Sound(const char* utf8Name);
    void SoundAt(const char* utf8Name, const Vec3f& position);
    void ShakeCamera();
    void ArrowVolley(CGameActor* caster, CGameActor* target);
    int DirectionVariant(CGameActor* caster);

    CSkillEffectHost& m_effects;
    CSessionHost& m_session;
    bool m_minEffect;
};
