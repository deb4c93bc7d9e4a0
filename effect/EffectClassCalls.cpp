#include "effect/EffectClassCalls.h"

#include "effect/CEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/auras/CChargingPierceEffect.h"
#include "effect/classes/auras/CCurseOfCubeEffect.h"
#include "effect/classes/auras/CEnergyOrbEffect.h"
#include "effect/classes/auras/CFallenAngelEffect.h"
#include "effect/classes/auras/CFromTheAbyssEffect.h"
#include "effect/classes/auras/CTetraBallEffect.h"

int CallEffectClass(int ownerId, int effectId, ActorEffectCall call, int a, int b)
{
    CEffect* effect = g_effectMgr ? g_effectMgr->FindEffect(ownerId, effectId) : nullptr;
    if (!effect)
        return 0;
    switch (call)
    {
    case ActorEffectCall::SetOrbCount:
        if (auto* orbs = dynamic_cast<CEnergyOrbEffect*>(effect))
            orbs->SetOrbCount(a);
        return 0;
    case ActorEffectCall::SetChargeCount:
        // A negative status value reads as a count far too large: refused.
        if (auto* charges = dynamic_cast<CChargingPierceEffect*>(effect))
            return charges->SetChargeCount(static_cast<uint64_t>(static_cast<int64_t>(a)));
        return 0;
    case ActorEffectCall::Shock:
        if (auto* cube = dynamic_cast<CCurseOfCubeEffect*>(effect))
            cube->Shock();
        return 0;
    case ActorEffectCall::SetPosition:
        // The message names a cell: the feather goes to its centre on the ground.
        if (auto* feather = dynamic_cast<CFallenAngelEffect*>(effect))
        {
            CEffectEnvironment& environment = CEffectEnvironment::Current();
            float x = 0.0f;
            float z = 0.0f;
            environment.CellToWorld(a, b, &x, &z);
            feather->SetPosition(x, environment.GetGroundHeight(x, z), z);
        }
        return 0;
    case ActorEffectCall::SetBallCount:
        if (auto* abyss = dynamic_cast<CFromTheAbyssEffect*>(effect))
            abyss->SetBallCount(a);
        return 0;
    case ActorEffectCall::AddBall:
        if (auto* balls = dynamic_cast<CTetraBallEffect*>(effect))
            balls->AddBall(a, b);
        return 0;
    case ActorEffectCall::RemoveBall:
        if (auto* balls = dynamic_cast<CTetraBallEffect*>(effect))
            balls->RemoveBall(a);
        return 0;
    case ActorEffectCall::GetBallCount:
        if (auto* balls = dynamic_cast<CTetraBallEffect*>(effect))
            return balls->GetBallCount();
        return 0;
    case ActorEffectCall::MoveToSlot:
        if (auto* balls = dynamic_cast<CTetraBallEffect*>(effect))
            balls->MoveToSlot(a);
        return 0;
    default:
        return 0;
    }
}
