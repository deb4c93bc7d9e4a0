#include "effect/classes/ground/CBindTrapEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

namespace
{

// The quarter turn that lays the trap's ring down.
constexpr float kTrapLieFlat = 1.5707960f;

} // namespace

CBindTrapEffect::CBindTrapEffect() : CEffect(kSmallId)
{
    m_duration = 8000;
}

bool CBindTrapEffect::Init()
{
    if (m_effectId < kSmallId || m_effectId > kLargeId)
        return true;
    CParticle* ring = AllocParticle(m_position, CParticle::kFlagsEffect);
    if (!ring)
        return true;
    ring->ownerEffectId = m_effectId;
    ring->state = 1;
    ring->index = 0;
    ring->group = 0;
    ring->SetTexture("effect\\hero_011.tga");
    ring->alpha = 255;
    ring->angle = 0.0f;
    ring->iparam1 = 0;
    ring->size = static_cast<float>((m_effectId - kSmallId) * 6 + 9);
    CParticle::SetUnitQuad(ring->corners);
    m_rings.push_back(ring);
    return true;
}

void CBindTrapEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    for (CParticle* ring : m_rings)
    {
        ring->position = m_position;
        ring->transform.MakeScale(ring->size, ring->size, 1.0f);
        ring->transform.AppendRotateX(kTrapLieFlat);
        // Undoes the quad builder's turn with the camera: the ring keeps its place on the ground.
        ring->transform.AppendRotateY(-EffectRadians(longitude));
        ++ring->age;
    }
}

void CBindTrapEffect::Render()
{
    for (CParticle* ring : m_rings)
        ring->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CBindTrapEffect::Release()
{
    FreeParticles(m_rings);
}
