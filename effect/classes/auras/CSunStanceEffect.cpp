#include "effect/classes/auras/CSunStanceEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

namespace
{

constexpr const char* kSunEmblem = "effect\\sun_stance\\sun_stance.tga";
constexpr const char* kMoonEmblem = "effect\\sun_stance\\lunar_stance.tga";
constexpr const char* kStarEmblem = "effect\\sun_stance\\star_stance.tga";
constexpr float kStanceApart = 2.0943947f; // 120 degrees
constexpr float kStanceTurnPerTick = 0.02f;
constexpr float kStanceOrbit = 8.0f;
constexpr float kStanceLift = -10.0f; // negative y is up

const char* EmblemTexture(int effectId, int emblem)
{
    switch (effectId)
    {
    case CSunStanceEffect::kMoonId:
        return kMoonEmblem;
    case CSunStanceEffect::kStarId:
        return kStarEmblem;
    case CSunStanceEffect::kAllId:
        return emblem == 0 ? kSunEmblem : emblem == 1 ? kMoonEmblem : kStarEmblem;
    default:
        return kSunEmblem;
    }
}

} // namespace

bool CSunStanceEffect::Init()
{
    for (int i = 0; i < kEmblems; ++i)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->SetTexture(EmblemTexture(m_effectId, i));
        particle->index = 1;
        particle->group = 0;
        particle->alpha = 255;
        particle->size = 3.0f;
        particle->angle = static_cast<float>(i) * kStanceApart;
        CParticle::SetUnitQuad(particle->corners);
        m_emblems.push_back(particle);
    }
    return true;
}

void CSunStanceEffect::Update()
{
    const float latitude = EffectRadians(CEffectEnvironment::Current().GetCameraLatitude());
    for (CParticle* particle : m_emblems)
    {
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.AppendRotateX(latitude);
        particle->angle += kStanceTurnPerTick;
        particle->position = {m_position.x + SinF(particle->angle) * kStanceOrbit, m_position.y + kStanceLift,
                              m_position.z + CosF(particle->angle) * kStanceOrbit};
    }
}

void CSunStanceEffect::Render()
{
    for (CParticle* particle : m_emblems)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSunStanceEffect::Release()
{
    FreeParticles(m_emblems);
}
