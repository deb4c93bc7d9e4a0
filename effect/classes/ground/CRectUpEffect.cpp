#include "effect/classes/ground/CRectUpEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr int kWallCorners = 5;
constexpr float kWallBaseHeight = 16.0f;
// The particle words of a wall corner.
constexpr int kWallCornerAngleWord = 0; // fparam: 45, 135, 225, 315, 405 degrees
constexpr int kWallBaseHeightWord = 1;  // fparam
// iparam0: the sway phase, iparam1: the colour phase, iparam2: the blue base.

int NextWallPhase(int phase)
{
    return phase >= 359 ? 0 : phase + 1;
}

} // namespace

CRectUpEffect::CRectUpEffect() : CEffect(kEffectId) {}

bool CRectUpEffect::Init()
{
    if (m_effectId != kEffectId)
        return true;
    m_fadeStartAge = kFadeStartAge;
    for (int z = -5; z <= 5; z += 5)
        for (int x = -5; x <= 5; x += 5)
            for (int k = 0; k < kWallCorners; ++k)
            {
                CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
                if (!particle)
                    continue;
                particle->offset = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
                particle->ownerEffectId = m_effectId;
                particle->index = k;
                particle->group = 0;
                particle->state = 1;
                particle->iparam0 = RandomModulo(360);
                particle->fparam[kWallCornerAngleWord] = static_cast<float>(45 + 90 * k);
                particle->fparam[kWallHeightWord] = 0.0f;
                particle->fparam[kWallBaseHeightWord] = kWallBaseHeight;
                particle->alpha = 120;
                particle->size = 3.5f;
                particle->iparam2 = 100 + RandomModulo(50);
                particle->iparam1 = 0;
                ApplyTexture(*particle);
                CParticle::SetUnitQuad(particle->corners);
                m_particles.push_back(particle);
            }
    return true;
}

void CRectUpEffect::InitSound()
{
    if (m_effectId == kEffectId)
        AddCue(kCueSound, "effect\\EF_FireWall.wav", 0, 0.0f);
}

void CRectUpEffect::ApplyTexture(CParticle& particle)
{
    if (m_effectId == kEffectId)
        particle.SetTexture("effect\\ring_yellow.tga");
}

void CRectUpEffect::UpdateColor(CParticle& particle)
{
    if (m_effectId != kEffectId)
        return;
    particle.iparam1 = NextWallPhase(particle.iparam1);
    particle.SetColor(255, 255, static_cast<int16_t>(SinDeg(particle.iparam1) * 100.0f +
                                                     static_cast<float>(particle.iparam2)));
}

void CRectUpEffect::Update()
{
    const float turn = -EffectRadians(CEffectEnvironment::Current().GetCameraLongitude());
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position + particle->offset;
        particle->iparam0 = NextWallPhase(particle->iparam0);
        if (particle->age > m_fadeStartAge)
            particle->alpha = std::max(0, particle->alpha - 2);
        const float base = particle->fparam[kWallBaseHeightWord];
        float height = SinDeg(particle->iparam0) * base * 0.35f + base * 0.65f;
        // The wall rises out of the ground over its first 90 ticks.
        if (particle->age < 90)
            height *= SinDeg(particle->age);
        particle->fparam[kWallHeightWord] = height;
        UpdateColor(*particle);
        // Undoes the quad builder's turn with the camera: the walls keep their place.
        particle->transform.MakeRotateY(turn);
        ++particle->age;
    }
}

void CRectUpEffect::Render()
{
    // Each wall's corner 0 opens it; corners 1 to 4 draw its four sides.
    for (CParticle* particle : m_particles)
    {
        const int angle = static_cast<int>(particle->fparam[kWallCornerAngleWord]) % 360;
        const float c = CosDeg(angle) * particle->size;
        const float s = SinDeg(angle) * particle->size;
        const float height = particle->fparam[kWallHeightWord];
        const Vec3f top{c, -height, s};
        const Vec3f bottom{c, 0.0f, s};
        const Vec3f corners[4] = {m_prevTop, top, m_prevBottom, bottom};
        m_prevBottom = bottom;
        m_prevTop = top;
        if (particle->index == 0)
            continue;
        for (int k = 0; k < 4; ++k)
        {
            particle->corners[k].x = corners[k].x;
            particle->corners[k].y = corners[k].y;
            particle->corners[k].z = corners[k].z;
        }
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    }
}

void CRectUpEffect::Release()
{
    FreeParticles(m_particles);
}
