#include "effect/classes/auras/CSoulCollectEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr const char* kSoulCollectTexture = "effect\\soul_collect\\soul_collect.bmp";
constexpr int kSoulBody = 0;
constexpr int kSoulCore = 1;
constexpr float kSoulOrbit = 10.0f;
constexpr float kSoulLift = -10.0f;    // negative y is up
constexpr float kSoulOrbitStep = 0.5f; // degrees a tick

struct SoulTier
{
    float size;
    int16_t red, green, blue;
    int alphaCap;
};
// Tiers of five souls; the fifth and later keep the look of the fourth (left to themselves,
// a core would lose half its size on every tick and vanish).
constexpr SoulTier kSoulTiers[] = {
    {2.0f, 0, 255, 0, 150}, {3.5f, 0, 255, 0, 150}, {3.5f, 255, 0, 0, 255}, {5.5f, 255, 0, 0, 255}};

} // namespace

void CSoulCollectEffect::SetSoulCount(int count)
{
    m_colourParam = std::min(count, kMaxSouls);
}

bool CSoulCollectEffect::AddSoul()
{
    const int soul = static_cast<int>(m_souls.size() / 2);
    CParticle* pair[2] = {AllocParticle(m_position, CParticle::kFlagsEffect),
                          AllocParticle(m_position, CParticle::kFlagsEffect)};
    // A soul is a body and a core or nothing, so that the list stays in pairs.
    if (!pair[0] || !pair[1])
    {
        FreeParticle(pair[0]);
        FreeParticle(pair[1]);
        return false;
    }
    for (int part : {kSoulBody, kSoulCore})
    {
        CParticle& particle = *pair[part];
        particle.SetTexture(kSoulCollectTexture);
        particle.index = soul;
        particle.group = part;
        particle.alpha = 0;
        particle.depthBias = part == kSoulBody ? 0.00001f : 0.00002f;
        CParticle::SetUnitQuad(particle.corners);
        m_souls.push_back(&particle);
    }
    return true;
}

bool CSoulCollectEffect::Init()
{
    const int target = m_colourParam;
    if (target < 0)
        return true;
    while (static_cast<int>(m_souls.size() / 2) < target)
        if (!AddSoul())
            break;
    while (static_cast<int>(m_souls.size() / 2) > target)
    {
        FreeParticle(m_souls.back());
        m_souls.pop_back();
        FreeParticle(m_souls.back());
        m_souls.pop_back();
    }
    return true;
}

void CSoulCollectEffect::Place(CParticle& particle, int particles, float latitude) const
{
    const int soul = particle.index;
    if (soul < particles / 2 - kShownSouls)
    {
        particle.alpha = 0;
        return;
    }
    const int tier = soul / kShownSouls;
    const SoulTier& look = kSoulTiers[std::min(tier, 3)];
    float size = look.size;
    int cap = tier >= 4 ? 255 : look.alphaCap;
    if (particle.group == kSoulCore)
    {
        size *= 0.5f;
        particle.SetColor(255, 255, 255);
        cap = 255;
    }
    else
    {
        particle.SetColor(look.red, look.green, look.blue);
    }
    particle.size = size;
    particle.transform.MakeScale(size, size, 1.0f);
    particle.transform.AppendRotateZ(3.141592f);
    particle.transform.AppendRotateX(latitude);
    particle.alpha = std::min(particle.alpha + 2, cap); // fading in
    const int step = particles > 9 ? 72 : 360 / (particles / 2);
    const float turn = EffectRadians(static_cast<float>((soul - kShownSouls * tier) * step) + OrbitAngle());
    particle.position = {m_position.x + SinF(turn) * kSoulOrbit, m_position.y + kSoulLift,
                         m_position.z + CosF(turn) * kSoulOrbit};
}

void CSoulCollectEffect::Update()
{
    const float latitude = EffectRadians(CEffectEnvironment::Current().GetCameraLatitude());
    const int particles = static_cast<int>(m_souls.size());
    for (CParticle* particle : m_souls)
        Place(*particle, particles, latitude);
    float orbit = OrbitAngle() + kSoulOrbitStep;
    if (orbit > 360.0f)
        orbit -= 360.0f;
    SetParamFloat(kOrbitWord, orbit);
}

void CSoulCollectEffect::Render()
{
    for (CParticle* particle : m_souls)
    {
        ImageWindow window;
        if (particle->alpha > 0 && GetImageWindow(particle->texture, window))
            particle->BuildQuad(false, window.vTop, window.vBottom, window.uLeft, window.uRight, 0, true);
    }
}

void CSoulCollectEffect::Release()
{
    FreeParticles(m_souls);
}
