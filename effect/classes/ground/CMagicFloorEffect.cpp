#include "effect/classes/ground/CMagicFloorEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

constexpr const char* kLayerTextures[CMagicFloorEffect::kLayers] = {
    "effect\\hero_011.tga", "effect\\hero_001.tga", "effect\\hero_021.tga",
    "effect\\hero_002.tga", "effect\\hero_031.tga", "effect\\hero_003.tga"};
// Degrees a layer turns a tick, by layer.
constexpr int kLayerTurn[CMagicFloorEffect::kLayers] = {1, 1, 2, 2, -1, -1};
// The parameter words the floor reads.
constexpr int kFloorWordRadius = 1;
constexpr int kGlowCycle = 300;

} // namespace

CMagicFloorEffect::CMagicFloorEffect() : CEffect(kEffectId) {}

bool CMagicFloorEffect::Init()
{
    for (int layer = 0; layer < kLayers; ++layer)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->ownerEffectId = m_effectId;
        particle->state = 1;
        particle->index = layer;
        particle->group = 0;
        particle->SetTexture(kLayerTextures[layer]);
        particle->alpha = 255;
        particle->angle = 0.0f;
        particle->iparam1 = 0;
        particle->size = 30.0f;
        CParticle::SetUnitQuad(particle->corners);
        m_floorLayers.push_back(particle);
    }
    for (int set = 0; set < 2; ++set)
        for (int ring = 0; ring < kRings; ++ring)
        {
            const int base = platform::Random::Next() % 360;
            for (int segment = 0; segment < kSegments; ++segment)
            {
                CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
                if (!particle)
                    continue;
                particle->ownerEffectId = m_effectId;
                particle->state = 1;
                particle->index = segment;
                particle->group = ring;
                particle->SetTexture("effect\\cloud11.tga");
                particle->alpha = 200;
                particle->iparam2 = 30;
                particle->angle = static_cast<float>(base);
                particle->iparam1 = 80 + platform::Random::Next() % 21;
                particle->fparam[0] = 1.0f;
                particle->SetColor(255, 100, 100);
                CParticle::SetUnitQuad(particle->corners);
                particle->scalar = static_cast<float>((set == 0 ? 48 : 28) - 5 * ring);
                particle->size = set == 0 ? 11.0f : 22.0f;
                m_swirls.push_back(particle);
            }
        }
    return true;
}

void CMagicFloorEffect::Reset()
{
    for (CParticle* particle : m_floorLayers)
        ResetFloorQuad(*particle);
}

void CMagicFloorEffect::Update()
{
    for (CParticle* particle : m_floorLayers)
    {
        const int layer = std::clamp(particle->index, 0, kLayers - 1);
        const int turned = (static_cast<int>(particle->angle) + kLayerTurn[layer] + 360) % 360;
        particle->angle = static_cast<float>(turned);
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.AppendRotateZ(EffectRadians(static_cast<float>(turned)));
        particle->transform.AppendRotateX(kEffectLieFlat);
        ++particle->age;
    }
    for (CParticle* particle : m_swirls)
        UpdateSwirl(*particle);
}

void CMagicFloorEffect::UpdateSwirl(CParticle& particle)
{
    particle.position = m_position;
    particle.angle = static_cast<float>((static_cast<int>(particle.angle) + 5) % 360);
    particle.iparam2 = std::min(particle.iparam2 + 3, 180);
    // The glow cycle: dimmed at its start, a quick rise, a hold, then a slow fade.
    const int phase = particle.age % kGlowCycle;
    if (phase == 0)
        particle.alpha = 50;
    else if (phase > 100)
        particle.alpha = std::max(0, particle.alpha - 1);
    if (phase < 12)
        ++particle.alpha;
    const float radius = ParamFloat(kFloorWordRadius);
    const float width = particle.fparam[0];
    const float height = particle.scalar;
    const int tilt = particle.iparam1;
    const int around = (particle.index * static_cast<int>(static_cast<float>(particle.iparam2) / 20.0f) +
                        static_cast<int>(particle.angle)) %
                       360;
    const Vec3f outer{CosDeg(tilt) * width * CosDeg(around) + radius * CosDeg(around),
                      -height - width * SinDeg(tilt),
                      CosDeg(tilt) * width * SinDeg(around) + radius * SinDeg(around)};
    const Vec3f inner{radius * CosDeg(around), -height, radius * SinDeg(around)};
    m_bandJoint.Join(particle, outer, inner, particle.index > 0);
    ++particle.age;
}

void CMagicFloorEffect::Render()
{
    for (CParticle* particle : m_floorLayers)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    // Segment 0 only starts its band.
    for (CParticle* particle : m_swirls)
        if (particle->index > 0)
            particle->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(particle->index - 1) / kSegments,
                                static_cast<float>(particle->index) / kSegments, 0, true);
}

void CMagicFloorEffect::Release()
{
    FreeParticles(m_floorLayers);
    FreeParticles(m_swirls);
}
