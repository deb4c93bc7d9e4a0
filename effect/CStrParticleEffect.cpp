#include "effect/CStrParticleEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"

CStrParticleEffect::CStrParticleEffect()
    : CEffect(-1)
{
}

CStrParticleEffect::~CStrParticleEffect() = default;

void CStrParticleEffect::Release()
{
    FreeParticle(m_particle);
    m_particle = nullptr;
}

void CStrParticleEffect::SetPlayTime(int ms)
{
    if (m_particle)
        m_particle->timeBudget = ms;
}

void CStrParticleEffect::SetAngle(float degrees)
{
    if (m_particle)
        m_particle->rotation = degrees;
}

void CStrParticleEffect::SetScale(float zoom)
{
    if (m_particle)
        m_particle->zoom = zoom;
}

void CStrParticleEffect::SetAlpha(float factor)
{
    if (m_particle)
        m_particle->alphaFactor = factor;
}

bool CStrParticleEffect::IsHiddenByOwner() const
{
    const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    return owner && HidesEffects(*owner);
}
