// Effects and statuses on an actor: the cast and target slots, floating numbers, the
// status changes, the sphere and ball effects, the job auras, the tint and the smoke.
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/CNumEffect.h"
#include "actor/IVelEffect.h"
#include "actor/SGroundSkillInfo.h"
#include "actor/SSkillUseInfo.h"
#include "actor/ScreenWave.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace GameActorEffects
{

// Statuses with a handling of their own.
constexpr int kStatusScreenWave = 34;
constexpr int kStatusDancingKnife = 1193;
constexpr int kStatusEternalSlash = 1196;
constexpr int kStatusOrbanet = 1050;
constexpr int kStatusFullScreen = 1208;
constexpr int kStatusChargingPierce = 1175;
constexpr int kTransformStatuses[3] = {621, 651, 665}; // slots 0, 1, 2

// Their effects.
constexpr int kDancingKnifeEffect = 1829;
constexpr int kEternalSlashEffect = 1913;
constexpr int kOrbanetEffect = 1201;
constexpr int kFullScreenEffect = 2272;
constexpr int kChargingPierceEffect = 1764;
constexpr int kChargingPierceHitEffect = 1767;
constexpr int kFallenAngelEffect = 1140;
constexpr const char* kChargingPierceSound = "effect\\DK_CHARGINGPIERCE3.wav";

// Sphere effects by kind 1..5; kinds 1..4 share the ids that a new sphere removes.
constexpr int kSphereEffects[6] = {0, 737, 738, 735, 736, 228};
constexpr int kSphereFirstId = 735;
constexpr int kSphereLastId = 738;
constexpr int kSphereKindOther = 5;

// Ball effects by element (code & 3): fire, wind, water, earth.
constexpr int kBallEffects[4] = {1262, 1264, 1263, 1265};
constexpr int kBallFirstId = 1262;
constexpr int kBallLastId = 1265;

// The job effects, removed together.
constexpr int kJobEffects[] = {976, 977, 978, 979, 1022, 1023, 1226, 1227};

// Launcher effects that write their master's colour every pass.
constexpr int kColourWriterEffects[] = {617, 752, 809};

// The puff of smoke (message-effect kind 5: type 6, action 0).
constexpr int kSmokeKind = 5;

constexpr int kHudEffect = 164;
constexpr int kSpherePoseMsg = 143;


// Message arguments are 64 bits wide; the values they carry here are 32-bit ones.
int Narrow32(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool LaunchManaged(int ownerId, int effectId, const Vec3f& at, int colourParam = -1)
{
    const auto& launch = g_actorEffectHooks.launchEffect;
    return launch && launch(ownerId, effectId, at, 0, colourParam);
}

bool HasManaged(int ownerId, int effectId)
{
    const auto& has = g_actorEffectHooks.hasEffect;
    return has && has(ownerId, effectId);
}

void RemoveManaged(int ownerId, int effectId)
{
    if (g_actorHooks.removeEffect)
        g_actorHooks.removeEffect(ownerId, effectId);
}

void KillManaged(int ownerId, int effectId)
{
    if (g_actorEffectHooks.killEffect)
        g_actorEffectHooks.killEffect(ownerId, effectId);
}

int CallEffect(int ownerId, int effectId, ActorEffectCall call, int a = 0, int b = 0)
{
    const auto& fn = g_actorEffectHooks.effectCall;
    return fn ? fn(ownerId, effectId, call, a, b) : 0;
}

// A new object filed in the world, which owns it; null without a world.
template <typename Object> Object* NewInWorld(CWorld* world)
{
    if (!world)
        return nullptr;
    auto* object = new Object;
    if (!world->AddGameObject(object))
    {
        delete object;
        return nullptr;
    }
    return object;
}

} // namespace GameActorEffects

// ---- Slots and numbers -----------------------------------------------------------------------

void CGameActor::FillEffectSlot(bool targeted, int effectId, int frames)
{
    constexpr int kEffectMsgDuration = CAbleToMakeEffect::kEffectMsgParam;
    IVelEffect*& slot = targeted ? targetEffect : castEffect;
    // A running one is replaced.
    ReleaseEffect(slot);
    slot = LaunchOwn(effectId);
    if (slot)
        slot->HandleMsg(this, kEffectMsgDuration, frames, 0, 0);
}

void CGameActor::ShowNumber(int value, uint32_t argb, int kind)
{
    auto* number = GameActorEffects::NewInWorld<CNumEffect>(ActorWorld());
    if (!number)
        return;
    number->SendMsg(this, CNumEffect::kMsgShowNumber, value, argb, kind);
}

void CGameActor::ShowSmoke()
{
    // The puff is the game mode's message effect of the smoke kind.
    if (g_actorHooks.newMsgEffect)
        g_actorHooks.newMsgEffect(GameActorEffects::kSmokeKind, 0, this, 0);
}

void CGameActor::LaunchEffect164()
{
    effect164 = LaunchOwn(GameActorEffects::kHudEffect);
}

void CGameActor::RelaunchHudEffect()
{
    ReleaseEffect(effect164);
    LaunchEffect164();
}

void CGameActor::UpdateDrawSizeBonus()
{
    // The size effect and a champion's bonus both add to the drawing scale.
    const ActorEffectHooks& hooks = g_actorEffectHooks;
    float bonus = 0.0f;
    if (hooks.sizeFactor)
        bonus += hooks.sizeFactor(aid);
    if (hooks.championSizeBonus)
        bonus += hooks.championSizeBonus(m_job);
    drawSizeBonus = std::isfinite(bonus) ? bonus : 0.0f;
}

// ---- Tint ------------------------------------------------------------------------------------

void CGameActor::SetTint(int red, int green, int blue)
{
    if (!m_tintMark)
    {
        // The own colour is kept once: a second tint must not save the first one's.
        m_savedColour = GetArgb();
        m_tintMark = 1;
    }
    m_tintRed = static_cast<uint8_t>(red & 0xFF);
    m_tintGreen = static_cast<uint8_t>(green & 0xFF);
    m_tintBlue = static_cast<uint8_t>(blue & 0xFF);
    SetArgb(255, m_tintRed, m_tintGreen, m_tintBlue);
}

void CGameActor::ClearTint()
{
    if (m_tintMark)
        SetArgb(static_cast<int>(m_savedColour >> 24), static_cast<int>(m_savedColour >> 16 & 0xFF),
                static_cast<int>(m_savedColour >> 8 & 0xFF), static_cast<int>(m_savedColour & 0xFF));
    m_tintMark = 0;
    m_tintRed = m_tintGreen = m_tintBlue = 0;
    m_savedColour = 0;
}

void CGameActor::OnEffectUnlinked(const IVelEffect* effect)
{
    if (!effect)
        return;
    if (effect == effect164)
        effect164 = nullptr;
    // An effect that wrote the colour every pass leaves it as it last wrote it.
    for (int id : GameActorEffects::kColourWriterEffects)
        if (effect->GetEffectId() == id)
        {
            if (m_tintMark)
                SetArgb(255, m_tintRed, m_tintGreen, m_tintBlue);
            else
                ResetColourWord();
            return;
        }
}

// ---- Statuses --------------------------------------------------------------------------------

void CGameActor::OnStatusChange(int statusId, bool on, int value1, int value2)
{
    using namespace GameActorEffects;
    switch (statusId)
    {
    case kStatusScreenWave:
        if (on)
        {
            if (g_screenWave.counter < 1)
                g_screenWave.counter = 1;
            g_screenWave.mode = 2;
        }
        else
        {
            g_screenWave = ScreenWave{};
        }
        return;
    case kStatusDancingKnife:
        if (!on)
            KillManaged(aid, kDancingKnifeEffect);
        else if (!HasManaged(aid, kDancingKnifeEffect))
            LaunchManaged(aid, kDancingKnifeEffect, position);
        return;
    case kStatusEternalSlash:
        if (on)
            LaunchManaged(aid, kEternalSlashEffect, position, value1);
        else
            RemoveManaged(aid, kEternalSlashEffect);
        return;
    case kStatusOrbanet:
        if (HasManaged(aid, kOrbanetEffect))
            RemoveManaged(aid, kOrbanetEffect);
        if (on)
            LaunchManaged(aid, kOrbanetEffect, position);
        return;
    case kStatusFullScreen:
        if (!IsLocalPlayer())
            return;
        if (!on)
            RemoveManaged(aid, kFullScreenEffect);
        else if (!HasManaged(aid, kFullScreenEffect))
            LaunchManaged(aid, kFullScreenEffect, position);
        return;
    case kStatusChargingPierce:
        if (value2 != 0)
        {
            // The charge is spent on the target.
            RemoveManaged(aid, kChargingPierceEffect);
            CWorld* world = ActorWorld();
            CGameActor* target = world ? world->GetGameActorByAID(value2) : nullptr;
            if (!target)
                return;
            LaunchManaged(target->aid, kChargingPierceHitEffect, target->position);
            if (g_actorEffectHooks.playSound)
                g_actorEffectHooks.playSound(kChargingPierceSound, target->position);
            return;
        }
        if (!on)
        {
            RemoveManaged(aid, kChargingPierceEffect);
            return;
        }
        if (!HasManaged(aid, kChargingPierceEffect))
            LaunchManaged(aid, kChargingPierceEffect, position);
        CallEffect(aid, kChargingPierceEffect, ActorEffectCall::SetChargeCount, value1);
        return;
    default:
        break;
    }
    for (int slot = 0; slot < 3; ++slot)
        if (statusId == kTransformStatuses[slot])
        {
            SetTransformJob(on ? value1 : -1, slot);
            OnTransformChanged();
            return;
        }
    // Statuses come from the server with any id: the skill actions know the rest.
    if (g_actorEffectHooks.onStatus)
        g_actorEffectHooks.onStatus(statusId, on, value1, *this);
}

// ---- Spheres and balls -----------------------------------------------------------------------

void CGameActor::SetElementSpheres(int kind, int count)
{
    using namespace GameActorEffects;
    for (int id = kSphereFirstId; id <= kSphereLastId; ++id)
        SendMsg(this, MSG_REMOVE_EFFECT, id);
    // The fifth kind's effect is none of those: it goes as well, or a new sphere would
    // run beside it.
    if (orbKind == kSphereKindOther)
        SendMsg(this, MSG_REMOVE_EFFECT, kSphereEffects[kSphereKindOther]);
    SetOrbs(0, 0);
    if (count < 1)
        return;
    SetOrbs(kind, count);
    if (kind < 1 || kind > kSphereKindOther)
        return;
    const int effectId = kSphereEffects[kind];
    LaunchManaged(aid, effectId, position);
    CallEffect(aid, effectId, ActorEffectCall::SetOrbCount, count);
}

void CGameActor::SetBallSlot(int slot, int code)
{
    using namespace GameActorEffects;
    if (slot < 0 || slot >= kBallSlots)
        return;
    const int old = m_ballSlots[slot];
    m_ballSlots[slot] = code;
    if (old == code || (old != 0 && code != 0 && (old & 3) == (code & 3)))
        return;
    // One effect holds every ball; it was launched with the id of its first ball.
    int held = 0;
    for (int id = kBallFirstId; id <= kBallLastId && held == 0; ++id)
        if (HasManaged(aid, id))
            held = id;
    if (code != 0)
    {
        const int ballId = kBallEffects[code & 3];
        if (held == 0)
        {
            if (LaunchManaged(aid, ballId, position))
                CallEffect(aid, ballId, ActorEffectCall::MoveToSlot, slot);
        }
        else
        {
            CallEffect(aid, held, ActorEffectCall::AddBall, ballId, slot);
        }
        return;
    }
    if (held == 0)
        return;
    if (CallEffect(aid, held, ActorEffectCall::GetBallCount) < 2)
        KillManaged(aid, held);
    else
        CallEffect(aid, held, ActorEffectCall::RemoveBall, slot);
}

// ---- Job effects -----------------------------------------------------------------------------

CGameActor::LevelAura CGameActor::ChooseLevelAura(int job, int level, bool boss, int maxBaseLevel,
                                                  int homunMaxLevel)
{
    constexpr int kCountedLevel = 99;
    if (CSessionMgr::IsHomunculusJob(job))
    {
        if (homunMaxLevel > 0 && level >= homunMaxLevel)
            return {"HomunMaxLvAura", "HomunMaxLvAura_sub"};
        if (level >= kCountedLevel)
            return {"Homun99LvAura", "Homun99LvAura_sub"};
        return {};
    }
    if (maxBaseLevel > kCountedLevel && level >= maxBaseLevel)
    {
        const char* tier = CSessionMgr::MaxBaseLevelKey(job);
        if (std::strcmp(tier, "BaseLevel4th") == 0)
            return {"MaxLevelEffect4th", "MaxLevelEffect4th_sub"};
        if (std::strcmp(tier, "BaseLevelUpperJob") == 0)
            return {"UpperJobMaxLvAura", "UpperJobMaxLvAura_sub"};
        switch (maxBaseLevel)
        {
        case 150:
            return {"Default150LvAura", "Default150LvAura_sub"};
        case 160:
            return {"Default160LvAura", "Default160LvAura_sub"};
        case 185:
            return {"Default185LvAura", "Default185LvAura_sub"};
        default:
            break;
        }
    }
    if (level < kCountedLevel)
        return {};
    if (boss)
        return {nullptr, "Boss99LvAura_sub"};
    if (CSessionMgr::IsBabyJob(job))
        return {"Baby99LvAura", "Baby99LvAura_sub"};
    if (CSessionMgr::IsHighJob(job))
        return {"SecondHigh99LvAura", "SecondHigh99LvAura_sub"};
    return {"Default99LvAura", "Default99LvAura_sub"};
}

void CGameActor::ApplyJobEffect()
{
    using namespace GameActorEffects;
    const CSessionMgr& session = g_sessionMgr;
    const LevelAura aura = ChooseLevelAura(m_job, level, bossType != 0, session.GetMaxBaseLevel(m_job),
                                           session.GetExternalSetting("BaseLevelHomun"));
    bool started = false;
    for (const char* key : {aura.main, aura.sub})
    {
        const int effectId = key ? session.GetExternalSetting(key) : 0;
        if (effectId <= 0)
            continue;
        started = true;
        if (!HasManaged(aid, effectId))
            LaunchManaged(aid, effectId, position);
    }
    if (!started)
        jobEffectRefresh = 0;
}

void CGameActor::ClearJobEffects()
{
    for (int effectId : GameActorEffects::kJobEffects)
        SendMsg(this, MSG_REMOVE_EFFECT, effectId);
    // The fourth jobs' aura pair is the service's to choose: it goes with the others.
    for (const char* key : {"MaxLevelEffect4th", "MaxLevelEffect4th_sub"})
    {
        const int effectId = g_sessionMgr.GetExternalSetting(key);
        if (effectId > 0)
            SendMsg(this, MSG_REMOVE_EFFECT, effectId);
    }
}

// ---- Messages --------------------------------------------------------------------------------

bool CGameActor::OnEffectMessage(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                                 const CMsgPayload* payload)
{
    (void)sender;
    switch (msg)
    {
    case MSG_SKILL_USED:
        if (const auto* use = CMsgPayload::As<SSkillUseInfo>(payload))
            OnSkillUsed(*use);
        return true;
    case MSG_GROUND_SKILL_USED:
        if (const auto* use = CMsgPayload::As<SGroundSkillInfo>(payload))
            OnGroundSkillUsed(*use);
        return true;
    case MSG_SMOKE:
        ShowSmoke();
        return true;
    case MSG_FALLEN_ANGEL_POSITION:
        GameActorEffects::CallEffect(aid, GameActorEffects::kFallenAngelEffect, ActorEffectCall::SetPosition,
                                     GameActorEffects::Narrow32(a), GameActorEffects::Narrow32(b));
        return true;
    case MSG_SET_CAST_TARGET:
        castTarget = GameActorEffects::Narrow32(a);
        return true;
    case MSG_CAST_EFFECT:
    case MSG_TARGET_EFFECT:
        FillEffectSlot(msg == MSG_TARGET_EFFECT, GameActorEffects::Narrow32(a), GameActorEffects::Narrow32(b));
        return true;
    case MSG_CLEAR_TARGET_EFFECT:
        ReleaseEffect(targetEffect);
        return true;
    case MSG_SHOW_NUMBER:
        ShowNumber(GameActorEffects::Narrow32(a), static_cast<uint32_t>(b), GameActorEffects::Narrow32(c));
        return true;
    case MSG_STATUS_CHANGE:
        OnStatusChange(GameActorEffects::Narrow32(a), b != 0, GameActorEffects::Narrow32(c), GameActorEffects::Narrow32(d));
        return true;
    case MSG_TINT:
        SetTint(GameActorEffects::Narrow32(a), GameActorEffects::Narrow32(b), GameActorEffects::Narrow32(c));
        return true;
    case MSG_TINT_OFF:
        ClearTint();
        return true;
    case MSG_SPHERE_POSE:
        SendToEffects(GameActorEffects::kSpherePoseMsg, a, b, 0);
        return true;
    default:
        return false;
    }
}
