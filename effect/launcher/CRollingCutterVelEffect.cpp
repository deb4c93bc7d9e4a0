#include "effect/launcher/CRollingCutterVelEffect.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"

namespace
{

// The actor's state values the spins share: the saved facing and the spins running.
constexpr int kSavedFacingKey = 0;
constexpr int kRunningKey = 1;

} // namespace

bool CRollingCutterVelEffect::OnProcess()
{
    CRenderObject* master = GetMaster();
    if (!master)
        return false;
    // The world passes every frame; the spin and its count advance with the game ticks
    // only, so that it turns as far at any frame rate.
    const int ticks = g_actorHooks.elapsedTicks ? g_actorHooks.elapsedTicks() : 1;
    if (ticks == 0)
        return true;
    master->EndTickStyles(ticks);
    position = master->position;
    if (m_tickCount == 0)
        PlayEffectSound("effect\\EF_BeginSpell.wav", -100.0f);
    master->angle += kTurnPerTick;
    if (master->angle >= 360.0f)
        master->angle -= 360.0f;
    if (++m_tickCount < GetParam())
        return true;
    auto* actor = dynamic_cast<CGameActor*>(master);
    if (!actor)
        return false;
    actor->SetStateValue(kRunningKey, static_cast<int64_t>(actor->GetStateValue(kRunningKey)) - 1);
    if (actor->GetStateValue(kRunningKey) < 1)
        actor->angle = static_cast<float>(actor->GetStateValue(kSavedFacingKey)) / 1000.0f;
    return false;
}
