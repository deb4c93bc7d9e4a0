// Skills an actor uses: on a target (message 37) and on a ground cell (message 38).
#include "actor/ActorEffectHooks.h"
#include "actor/CGameActor.h"
#include "actor/SGroundSkillInfo.h"
#include "actor/SSkillUseInfo.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace GameActorSkillUse
{

// The hit counts a notification may carry; any other count is one hit.
constexpr int kMinHits = 1;
constexpr int kMaxHits = 36;
// The skill whose second hit effect grows with its level: 186 at level 1, then 187..190.
constexpr int kLevelledHitSkill = 171;
constexpr int kLevelledHitEffect = 186;
// The longest motion a record may ask for, and the one played when it gives none.
constexpr int32_t kMaxSkillMotionMs = 10000;
constexpr uint32_t kDefaultSkillMotionMs = CGameActor::kMotionSpeedLimit;
// The pose a ground skill holds at its last frame when its user keeps facing.
constexpr int kGroundPoseAction = 88;

uint32_t MotionMs(int32_t ms)
{
    return ms > 0 ? static_cast<uint32_t>(std::min(ms, kMaxSkillMotionMs)) : kDefaultSkillMotionMs;
}

} // namespace GameActorSkillUse

int CGameActor::SkillHitCount(int count)
{
    using namespace GameActorSkillUse;
    return count >= kMinHits && count <= kMaxHits ? count : kMinHits;
}

int CGameActor::SkillHitEffectB(int skillId, int level)
{
    using namespace GameActorSkillUse;
    const int effect = g_sessionMgr.GetSkillHitEffectB(skillId);
    if (skillId == kLevelledHitSkill && effect == kLevelledHitEffect && level >= 2 && level <= 5)
        return kLevelledHitEffect + level - 1;
    return effect;
}

void CGameActor::OnSkillUsed(const SSkillUseInfo& use)
{
    using namespace GameActorSkillUse;
    const ActorEffectHooks& hooks = g_actorEffectHooks;
    CWorld* world = ActorWorld();
    CGameActor* target = world ? world->GetGameActorByAID(use.targetId) : nullptr;

    const bool keepsState = hooks.keepsUserState && hooks.keepsUserState(use.skillId, use.hitType);
    if (!hooks.keepsMotionSpeed || !hooks.keepsMotionSpeed(use.skillId))
        SetMotionSpeed(use.attackMotionTime);
    if (!keepsState && m_stateKind != STATE_DEAD)
    {
        ChangeState(STATE_STAND, 0);
        if (target && target != this)
        {
            FaceTo(target->position.x, target->position.z);
        }
        else if (use.cellX != -1 && use.cellY != -1)
        {
            float x = 0, z = 0;
            CellToWorldPos(static_cast<float>(use.cellX), static_cast<float>(use.cellY), x, z);
            FaceTo(x, z);
        }
        PlayMotion(MOTION_SKILL, kPlayOnce, MotionMs(use.attackMotionTime));
    }
    if (!hooks.showsSkillUseEffect || hooks.showsSkillUseEffect(use.skillId))
    {
        int effectId = -1;
        g_sessionMgr.GetSkillUseEffect(use.skillId, &effectId, nullptr);
        if (effectId >= 0)
            LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
    }

    const int hits = SkillHitCount(use.count);
    g_sessionMgr.LaunchSkillTargetEffects(use.skillId, hits, this, target);
    if (!target)
        return;
    SHitInfo hit;
    hit.time = LocalTimeOfServerTick(use.startTime) + MotionMs(use.attackMotionTime);
    hit.sourceId = aid;
    hit.skillId = use.skillId;
    hit.action = use.hitType;
    hit.damage = use.damage;
    hit.hitCount = hits;
    hit.motionTime = use.damageMotionTime;
    hit.effectA = g_sessionMgr.GetSkillHitEffectA(use.skillId);
    hit.effectB = SkillHitEffectB(use.skillId, use.level);
    target->SendMsg(this, MSG_QUEUE_HIT, 0, 0, 0, 0, &hit);
}

void CGameActor::OnGroundSkillUsed(const SGroundSkillInfo& use)
{
    using namespace GameActorSkillUse;
    const ActorEffectHooks& hooks = g_actorEffectHooks;
    float x = 0, z = 0;
    CellToWorldPos(static_cast<float>(use.cellX), static_cast<float>(use.cellY), x, z);
    CWorld* world = ActorWorld();
    const float y = world ? world->GetGroundHeight(x, z) : position.y;
    if (m_stateKind != STATE_DEAD)
    {
        if (hooks.keepsFacingOnGround && hooks.keepsFacingOnGround(use.skillId))
        {
            SetAction(kGroundPoseAction, 0, kPlayOnce);
            HoldLastFrame();
        }
        else
        {
            ChangeState(STATE_STAND, 0);
            FaceTo(x, z);
            PlayMotion(MOTION_SKILL, kPlayOnce, kDefaultSkillMotionMs);
        }
    }
    // The skill-effect data show the ground effects of the skills they know; the actor
    // has no ground effects of its own to add for the others.
    g_sessionMgr.LaunchSkillGroundEffectInfo(use.skillId, x, y, z);
}

void CGameActor::ShowSkillHit(const SHitInfo& hit)
{
    // White digits of the ordinary kind.
    constexpr uint32_t kSkillDamageColour = 0xFFFFFFFFu;
    CWorld* world = ActorWorld();
    CGameActor* attacker = world ? world->GetGameActorByAID(hit.sourceId) : nullptr;
    const auto& onHit = g_actorEffectHooks.onHit;
    // A skill action that shows the hit itself replaces the hit's own effects.
    if (!(onHit && onHit(attacker, *this, hit.skillId)))
        for (int effectId : {hit.effectA, hit.effectB})
            if (effectId > 0)
                LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
    if (hit.damage > 0)
        ShowNumber(hit.damage, kSkillDamageColour, 0);
}
