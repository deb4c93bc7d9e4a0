#include "effect/CWarningPlaneEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "platform/time/Clock.h"

void CWarningPlaneEffect::AddPlane(const Vec3f& point)
{
    CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
    if (!particle)
        return;
    particle->SetTexture("warning_plane.tga");
    particle->ownerEffectId = m_effectId;
    particle->index = 0;
    particle->group = 0;
    particle->state = 1;
    particle->size = 2.5f;
    particle->alpha = 150;
    particle->SetColor(255, 0, 0);
    particle->position = point;
    CParticle::SetUnitQuad(particle->corners);
    m_particles.push_back(particle);
}

void CWarningPlaneEffect::Update()
{
    const float turn = -EffectRadians(CEffectEnvironment::Current().GetCameraLongitude());
    for (CParticle* particle : m_particles)
    {
        if (m_endTime != 0)
        {
            // Laid flat: with the quad builder's turn it lies on the ground, one cell.
            particle->transform.MakeScale(particle->size, particle->size, 1.0f);
            particle->transform.AppendRotateX(1.570796f);
            particle->transform.AppendRotateY(turn);
            // One direction for all squares: it flips as soon as one reaches a bound.
            if (m_pulseRising)
            {
                particle->alpha += 2;
                if (particle->alpha >= 250)
                    m_pulseRising = false;
            }
            else
            {
                particle->alpha -= 2;
                if (particle->alpha <= 50)
                    m_pulseRising = true;
            }
        }
        ++particle->age;
    }
}

void CWarningPlaneEffect::Render()
{
    if (m_endTime == 0)
        return;
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CWarningPlaneEffect::Release()
{
    for (CParticle* particle : m_particles)
        FreeParticle(particle);
    m_particles.clear();
}

bool CWarningPlaneEffect::IsAlive()
{
    // Compared as a difference, so that the end stays right across the tick's wrap.
    if (m_endTime != 0 && static_cast<int32_t>(platform::Clock::Milliseconds() - m_endTime) > 0)
        return false;
    return IsOwnerAlive();
}
