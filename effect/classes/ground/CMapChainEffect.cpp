#include "effect/classes/ground/CMapChainEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr int kTilts[] = {25, 50, 95, 120, 165};
// The first six rings of a tilt are drawn against the inverse source alpha, the second
// six against the inverse source colour and fade in and out.
constexpr int kFadingRing = 6;
constexpr int kChainFadeCycle = 600;
constexpr int kChainRiseTicks = 251;
constexpr int kChainWordWidth = 0, kChainWordRadius = 1, kChainWordAlpha = 4, kChainWordHeight = 6,
              kChainWordTurnStep = 7;

} // namespace

CMapChainEffect::CMapChainEffect() : CEffect(kEffectId) {}

bool CMapChainEffect::Init()
{
    for (int tilt : kTilts)
        for (int ring = 0; ring < kRingsPerTilt; ++ring)
            for (int segment = 0; segment < kSegments; ++segment)
            {
                CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
                if (!particle)
                    continue;
                particle->ownerEffectId = m_effectId;
                particle->state = 1;
                particle->index = segment;
                particle->group = ring;
                if (ring < kFadingRing)
                    particle->destBlend = 6;
                else
                {
                    particle->srcBlend = 5;
                    particle->destBlend = 7;
                }
                particle->scalar = 10.0f;
                particle->size = 14.0f;
                particle->angle = static_cast<float>(60 * (ring % kFadingRing));
                particle->iparam1 = tilt;
                particle->alpha = 255;
                particle->iparam2 = 60;
                particle->fparam[0] = -14.0f;
                particle->fparam[1] = 1.0f;
                CParticle::SetUnitQuad(particle->corners);
                particle->SetTexture("effect\\hero_005.tga");
                m_particles.push_back(particle);
            }
    return true;
}

void CMapChainEffect::Reset()
{
    for (CParticle* particle : m_particles)
    {
        particle->renderFlags = CParticle::kFlagsEffect;
        particle->position = m_position;
        particle->scalar = ParamFloat(kChainWordWidth);
        particle->size = ParamFloat(kChainWordRadius);
        particle->alpha = ParamInt(kChainWordAlpha);
        particle->fparam[0] = ParamFloat(kChainWordHeight);
        particle->fparam[1] = ParamFloat(kChainWordTurnStep);
        particle->srcBlend = 5;
        particle->destBlend = 7;
        CParticle::SetUnitQuad(particle->corners);
        particle->age = 0;
    }
}

void CMapChainEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        particle->angle += particle->fparam[1];
        if (particle->angle >= 360.0f)
            particle->angle -= 360.0f;
        if (particle->group >= kFadingRing)
        {
            const int step = particle->age % kChainFadeCycle < kChainRiseTicks ? 3 : -3;
            particle->alpha = std::clamp(particle->alpha + step, 0, 255);
        }
        // The quad builder turns the chain by the longitude; this turn undoes it.
        particle->transform.MakeRotateY(-EffectRadians(longitude));
        const float r = particle->size;
        const float w = particle->scalar;
        const int tilt = particle->iparam1;
        const int around =
            (particle->index * static_cast<int>(static_cast<float>(particle->iparam2) / 20.0f) +
             static_cast<int>(particle->angle)) %
            360;
        const float y = r * SinDeg(around) + particle->fparam[0];
        const Vec3f outer{r * SinDeg(tilt) * CosDeg(around) - w * CosDeg(tilt), y,
                          r * CosDeg(tilt) * CosDeg(around) + w * SinDeg(tilt)};
        const Vec3f inner{r * SinDeg(tilt) * CosDeg(around) + w * CosDeg(tilt), y,
                          r * CosDeg(tilt) * CosDeg(around) - w * SinDeg(tilt)};
        m_bandJoint.Join(*particle, outer, inner, particle->index > 0);
        ++particle->age;
    }
}

void CMapChainEffect::Render()
{
    for (CParticle* particle : m_particles)
    {
        if (particle->index == 0)
            continue;
        if (particle->group < kFadingRing)
            particle->destBlend = 6;
        particle->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(particle->index - 1) / kSegments,
                            static_cast<float>(particle->index) / kSegments, 0, true);
    }
}

void CMapChainEffect::Release()
{
    FreeParticles(m_particles);
}
