#include "actor/CAbleToMakeEffect.h"

#include "actor/ActorHooks.h"
#include "actor/IVelEffect.h"
#include "app/CUnhandledExceptionHandler.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/math/DegreeTables.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace
{

// The session's scripts name the effects drawn even with effects switched off.
bool IsForceRenderEffect(int effectId)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    bool on = false;
    return lua && lua->IsOpen() && lua->CallFunc("IsForceRenderEffect", "d>b", effectId, &on) && on;
}

} // namespace

void RecordEffectLaunch(int effectId)
{
    constexpr int kSize = static_cast<int>(sizeof(g_effectLaunchInfo) / sizeof(g_effectLaunchInfo[0]));
    for (int i = 0; i + 1 < kSize; ++i)
        g_effectLaunchInfo[i] = g_effectLaunchInfo[i + 1];
    g_effectLaunchInfo[kSize - 1] = effectId;
}

CAbleToMakeEffect::~CAbleToMakeEffect()
{
    // No effect may keep a master that is gone.
    ReleaseAll();
}

IVelEffect* CAbleToMakeEffect::FindEffect(int effectId) const
{
    for (IVelEffect* effect : m_effects)
        if (effect->GetEffectId() == effectId)
            return effect;
    return nullptr;
}

IVelEffect* CAbleToMakeEffect::FindByObject(const CGameObject* object) const
{
    if (!object)
        return nullptr;
    for (IVelEffect* effect : m_effects)
        if (&effect->Object() == object)
            return effect;
    for (IVelEffect* slot : {castEffect, targetEffect})
        if (slot && &slot->Object() == object)
            return slot;
    return nullptr;
}

bool CAbleToMakeEffect::Unlink(const IVelEffect* effect)
{
    if (!effect)
        return false;
    bool held = false;
    const auto it = std::find(m_effects.begin(), m_effects.end(), effect);
    if (it != m_effects.end())
    {
        m_effects.erase(it);
        held = true;
    }
    for (IVelEffect** slot : {&castEffect, &targetEffect})
        if (*slot == effect)
        {
            *slot = nullptr;
            held = true;
        }
    OnEffectUnlinked(effect);
    return held;
}

void CAbleToMakeEffect::ReleaseAll()
{
    std::vector<IVelEffect*> effects;
    effects.swap(m_effects);
    castEffect = targetEffect = nullptr;
    for (IVelEffect* effect : effects)
    {
        OnEffectUnlinked(effect);
        effect->HandleMsg(this, kEffectMsgRelease, 0, 0, 0);
    }
}

template <typename Match> void CAbleToMakeEffect::ReleaseFirst(Match match)
{
    for (IVelEffect* effect : m_effects)
        if (match(*effect))
        {
            Unlink(effect);
            effect->HandleMsg(this, kEffectMsgRelease, 0, 0, 0);
            return;
        }
}

void CAbleToMakeEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                                const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_EFFECT_ENDED:
        Unlink(FindByObject(sender));
        return;
    case MSG_RELEASE_EFFECTS:
        ReleaseAll();
        return;
    case MSG_REMOVE_EFFECT:
    {
        const int effectId = static_cast<int>(a);
        if (sender && g_actorHooks.isRegisteredEffect && g_actorHooks.isRegisteredEffect(effectId))
        {
            if (g_actorHooks.removeEffect)
                g_actorHooks.removeEffect(aid, effectId);
            return;
        }
        ReleaseFirst([effectId](const IVelEffect& e) { return e.GetEffectId() == effectId; });
        return;
    }
    case MSG_REMOVE_KEYED_EFFECT:
    {
        const int64_t key = a;
        const int effectId = static_cast<int>(b);
        if (g_actorHooks.isRegisteredEffect && g_actorHooks.isRegisteredEffect(effectId))
        {
            if (g_actorHooks.removeEffectByKey)
                g_actorHooks.removeEffectByKey(aid, key, effectId);
            return;
        }
        ReleaseFirst([&](const IVelEffect& e) {
            return e.GetEffectId() == effectId && e.GetInstanceKey() == key;
        });
        return;
    }
    default:
        CRenderObject::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

CVelEffect* CAbleToMakeEffect::LaunchEffect(int effectId, float offsetX, float offsetY, float offsetZ,
                                            int angle)
{
    return Launch(effectId, Vec3f{offsetX, offsetY, offsetZ}, angle).effect;
}

VelEffectMade CAbleToMakeEffect::Launch(int effectId, const Vec3f& offset, int angle)
{
    if (effectId < 0 || effectId > kMaxEffectId)
        return {};
    if (effectId == kMarkEffectId)
    {
        launchMark = 1;
        return {};
    }
    RecordEffectLaunch(effectId);
    if (effectId == kGuardedEffectId && !allowsEffect166)
        return {};
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    const auto& make = effectId == kRollingCutterEffectId ? g_actorHooks.makeRollingCutterVelEffect
                                                          : g_actorHooks.makeVelEffect;
    if (!world || !make)
        return {};
    const VelEffectMade made = make();
    if (!made.effect || !made.link)
        return {};
    made.link->SetForceRender(IsForceRenderEffect(effectId));
    // The ground offset turns with the angle, in whole degrees through the tables.
    const float c = CosDeg(angle), s = SinDeg(angle);
    made.link->Init(this, effectId,
                    Vec3f{offset.x * c - offset.z * s, offset.y, offset.z * c + offset.x * s});
    CRenderObject* object = &made.link->Object();
    if (!world->AddGameObject(object))
    {
        // Nobody would own it.
        delete object;
        return {};
    }
    m_effects.push_back(made.link);
    return made;
}

CVelEffect* CAbleToMakeEffect::LaunchEffectWithDuration(int effectId, int frames)
{
    const VelEffectMade made = Launch(effectId, Vec3f{}, 0);
    if (made.link)
        made.link->HandleMsg(this, kEffectMsgParam, frames, 0, 0);
    return made.effect;
}

CVelEffect* CAbleToMakeEffect::LaunchEffectWithParam(int effectId, int param)
{
    return LaunchEffectWithDuration(effectId, param);
}

CVelEffect* CAbleToMakeEffect::LaunchEffectTagged(int effectId, int tag)
{
    const VelEffectMade made = Launch(effectId, Vec3f{}, 0);
    if (made.link)
        made.link->SetTag(tag);
    return made.effect;
}

CVelEffect* CAbleToMakeEffect::LaunchKeyedEffect(int effectId, int64_t key)
{
    const VelEffectMade made = Launch(effectId, Vec3f{}, 0);
    if (made.link)
        made.link->SetInstanceKey(key);
    return made.effect;
}

IVelEffect* CAbleToMakeEffect::LaunchOwn(int effectId)
{
    return Launch(effectId, Vec3f{}, 0).link;
}

void CAbleToMakeEffect::ReleaseEffect(IVelEffect* effect)
{
    if (!effect || !Unlink(effect))
        return;
    effect->HandleMsg(this, kEffectMsgRelease, 0, 0, 0);
}

void CAbleToMakeEffect::SendToEffects(int msg, int64_t a, int64_t b, int64_t c)
{
    // An effect may let go of its master while it handles the message.
    const std::vector<IVelEffect*> effects = m_effects;
    for (IVelEffect* effect : effects)
        if (std::find(m_effects.begin(), m_effects.end(), effect) != m_effects.end())
            effect->HandleMsg(this, msg, a, b, c);
}

void CAbleToMakeEffect::LaunchEffect911()
{
    LaunchEffect(911, 0, 0, 0, 0);
}

void CAbleToMakeEffect::SetOrbs(int kind, int count)
{
    orbKind = kind;
    orbCount = count;
}
