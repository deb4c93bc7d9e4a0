#include "effect/classes/auras/CEnergyOrbEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

namespace
{

constexpr int kDestBlendInvSrcAlpha = 6;
// The orbit's radius, height and speed and the orbs' size, as most ids keep them.
constexpr float kOrbitRadius = 8.0f;
constexpr float kOrbitHeight = -12.0f;
constexpr float kOrbitSpeed = 0.15f;
constexpr float kOrbSize = 0.8f;
constexpr int kFadeInTicks = 200;

} // namespace

CEnergyOrbEffect::CEnergyOrbEffect(int effectId) : CEffect(effectId) {}

void CEnergyOrbEffect::SetOrbCount(int count)
{
    if (count == m_orbCount)
        return;
    // The running orbs go first, or a changed count would leave both sets circling.
    Release();
    m_orbCount = count;
    Init();
}

bool CEnergyOrbEffect::Init()
{
    for (int orb = 0; orb < m_orbCount; ++orb)
    {
        const int phase = platform::Random::Next() % 360;
        const int pulseStep = platform::Random::Next() % 3;
        for (int layer = 0; layer < m_layers; ++layer)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
            if (!particle)
                continue;
            particle->ownerEffectId = m_effectId;
            particle->index = layer;
            particle->group = orb;
            particle->state = 1;
            particle->angle = static_cast<float>(orb * (360 / m_orbCount));
            particle->SetTexture("effect\\thunder_center.bmp");
            particle->alpha = 0;
            particle->size = kOrbSize;
            particle->scalar = kOrbitSpeed;
            particle->fparam[0] = kOrbitRadius;
            particle->iparam1 = phase;
            particle->fparam[1] = static_cast<float>(pulseStep);
            particle->fparam[2] = kOrbitHeight;
            if (layer == 0)
                particle->destBlend = kDestBlendInvSrcAlpha;
            ApplyIdStyle(*particle);
            m_particles.push_back(particle);
        }
    }
    return true;
}

void CEnergyOrbEffect::ApplyIdStyle(CParticle& particle) const
{
    switch (m_effectId)
    {
    case kEnergyId:
        if (particle.index == 0)
            particle.SetColor(0, 0, 255);
        else
            particle.SetColor(255, 255, 0);
        break;
    case kFireId:
        particle.SetTexture("effect\\FireOrb.bmp");
        particle.size = 2.3f;
        break;
    case kLightningId:
        particle.SetTexture("effect\\LightningOrb.bmp");
        particle.size = 2.3f;
        break;
    case kWaterId:
        particle.SetTexture("effect\\WaterOrb.bmp");
        particle.size = 1.3f;
        break;
    case kStoneId:
        particle.SetTexture("effect\\StoneOrb.bmp");
        particle.size = 2.3f;
        break;
    case kFogId:
        particle.SetTexture("effect\\fog1.tga");
        particle.size = 6.0f;
        particle.scalar = 0.05f;
        particle.fparam[0] = 4.0f;
        particle.fparam[1] = 0.0f;
        particle.fparam[2] = -8.0f;
        particle.destBlend = kDestBlendInvSrcAlpha;
        break;
    default:
        break;
    }
}

void CEnergyOrbEffect::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude();
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        if (particle->age <= kFadeInTicks)
            ++particle->alpha;
        particle->angle += particle->scalar * 5.0f;
        if (particle->angle > 360.0f)
            particle->angle -= 360.0f;
        if (particle->alpha > 0)
        {
            const int phase = (particle->iparam1 + static_cast<int>(particle->fparam[1])) % 360;
            particle->iparam1 = phase;
            float grow = particle->size * 0.1f * SinDeg(phase);
            // The core is drawn a tenth larger than the glow around it.
            if (particle->index == 0 && m_layers > 1)
                grow += particle->size * 0.1f;
            const float wobble = SinDeg(phase) * 0.6f;
            const int around = static_cast<int>(particle->angle);
            const float scale = particle->size + grow;
            particle->transform.MakeScale(scale, scale, scale);
            particle->transform.AppendRotateX(EffectRadians(latitude));
            particle->transform.AppendRotateX(kEffectPi);
            particle->transform.AppendTranslate({CosDeg(around) * (particle->fparam[0] + wobble),
                                                 particle->fparam[1] * wobble + particle->fparam[2],
                                                 SinDeg(around) * (particle->fparam[0] + wobble)});
        }
        ++particle->age;
    }
}

void CEnergyOrbEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEnergyOrbEffect::Release()
{
    FreeParticles(m_particles);
}
