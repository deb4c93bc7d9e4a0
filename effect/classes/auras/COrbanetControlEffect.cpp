#include "effect/classes/auras/COrbanetControlEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"
#include "platform/text/CodePage.h"

#include <algorithm>

COrbanetControlEffect::COrbanetControlEffect() : CEffect(1201) {}

bool COrbanetControlEffect::Init()
{
    m_strParticle = str_steps::Take(m_position, str_steps::kUpper, "WL_TELEKINESIS_INTENSE.str", false, true);
    if (!m_strParticle)
        return true;
    // fparam[0]: the owner's lift so far (negative is up).
    m_strParticle->fparam[0] = 0.0f;
    CParticle::SetUnitQuad(m_strParticle->corners);
    return true;
}

void COrbanetControlEffect::Update()
{
    if (!m_strParticle)
        return;
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    CAbleToMakeEffect* owner = environment.GetWorld() ? FindEffectOwner(m_ownerGid) : nullptr;
    if (owner)
    {
        float& lift = m_strParticle->fparam[0];
        lift = std::max(m_minLift, lift - kLiftStep);
        owner->position.y = environment.GetGroundHeight(owner->position.x, owner->position.z) + lift;
        str_steps::Step(m_strParticle);
        m_strParticle->position = m_position;
    }
    ++m_strParticle->age;
}

void COrbanetControlEffect::Render()
{
    str_steps::Draw(m_strParticle);
}

void COrbanetControlEffect::Release()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    CAbleToMakeEffect* owner = environment.GetWorld() ? FindEffectOwner(m_ownerGid) : nullptr;
    if (owner)
    {
        owner->position.y = environment.GetGroundHeight(owner->position.x, owner->position.z);
        Vec3f player;
        GetPlayerPosition(player);
        environment.PlayWave(platform::AcpLiteral("effect\\t_공격력.wav").c_str(), m_position.x - player.x,
                             0.0f, m_position.z - player.z);
    }
    str_steps::Free(m_strParticle);
}
