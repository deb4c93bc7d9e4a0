#include "effect/classes/ground/CSquareRangeEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

namespace
{

constexpr float kCellSide = 2.5f;

} // namespace

CSquareRangeEffect::CSquareRangeEffect() : CEffect(kRangeId) {}

bool CSquareRangeEffect::Init()
{
    if (m_effectId == kRangeId)
        m_cells = 7.0f;
    CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
    if (!particle)
        return true;
    particle->ownerEffectId = m_effectId;
    particle->state = 1;
    particle->alpha = 255;
    particle->SetColor(255, 255, 255);
    particle->SetTexture("effect\\SquareRange.tga");
    particle->size = m_cells * kCellSide;
    if (m_effectId == kRangeId)
    {
        m_duration = 300;
        particle->SetColor(92, 92, 92);
        particle->destBlend = 6;
    }
    m_particles.push_back(particle);
    return true;
}

void CSquareRangeEffect::Update()
{
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        if (m_resizePending)
            particle->size = m_cells * kCellSide;
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.AppendRotateX(kEffectLieFlat);
        ++particle->age;
    }
    m_resizePending = false;
}

void CSquareRangeEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSquareRangeEffect::Release()
{
    FreeParticles(m_particles);
}

bool CSquareRangeEffect::IsAlive()
{
    if (m_effectId == kRangeId)
        return m_frameCounter < m_duration;
    return IsOwnerAlive();
}
