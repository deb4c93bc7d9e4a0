#include "effect/classes/auras/CRichsCoinEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr float kCoinTurnPerTick = 0.015f; // radians
constexpr float kCoinOrbit = 7.0f;
constexpr float kCoinLift = -10.0f; // negative y is up
constexpr float kCoinAngleShift = 10.0f;

float CoinRadians(int degrees)
{
    return static_cast<float>(degrees) * 3.141592f / 180.0f;
}

} // namespace

void CRichsCoinEffect::SetCount(int count)
{
    m_count = std::clamp(count, 0, kMaxCount);
}

bool CRichsCoinEffect::Init()
{
    // A second Init (the count written again) shows the new count, not both.
    Release();
    const int coins = std::min(m_count, kMaxCoins);
    for (int i = 0; i < coins; ++i)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->SetTexture("effect\\rl_richs_coin_b\\rcoin1.bmp");
        particle->angle = CoinRadians(i * (360 / coins)) - kCoinAngleShift;
        CParticle::SetUnitQuad(particle->corners);
        m_coins.push_back(particle);
    }
    for (int j = 0; j <= m_count - 6; ++j)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->SetTexture("effect\\rl_richs_coin_b\\light.bmp");
        particle->angle = CoinRadians(72 * j) - kCoinAngleShift;
        particle->size = 1.5f;
        particle->transform.MakeScale(1.5f, 1.5f, 1.0f);
        particle->alpha = 70;
        CParticle::SetUnitQuad(particle->corners);
        m_glows.push_back(particle);
    }
    return true;
}

int CRichsCoinEffect::CoinPicture(float angle, float cameraLongitude)
{
    float d = angle / 3.141592f * 180.0f - cameraLongitude;
    if (d > 360.0f)
        d = static_cast<float>(static_cast<int>(d) % 360);
    while (d < 0.0f)
        d += 360.0f;
    return static_cast<int>(d / 36.0f) % 5 + 1;
}

void CRichsCoinEffect::Update()
{
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    auto orbit = [this](CParticle& particle)
    {
        particle.angle += kCoinTurnPerTick;
        particle.position = {m_position.x + SinF(particle.angle) * kCoinOrbit, m_position.y + kCoinLift,
                             m_position.z + CosF(particle.angle) * kCoinOrbit};
    };
    for (CParticle* particle : m_coins)
    {
        orbit(*particle);
        const int picture = CoinPicture(particle->angle, longitude);
        CTexture*& texture = m_pictures[static_cast<size_t>(picture - 1)];
        if (!texture)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "effect\\rl_richs_coin_b\\rcoin%d.bmp", picture);
            particle->SetTexture(name);
            texture = particle->texture;
        }
        particle->texture = texture;
        ++particle->age;
    }
    for (CParticle* particle : m_glows)
    {
        orbit(*particle);
        ++particle->age;
    }
}

void CRichsCoinEffect::Render()
{
    for (CParticle* particle : m_coins)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    for (CParticle* particle : m_glows)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRichsCoinEffect::Release()
{
    FreeParticles(m_coins);
    FreeParticles(m_glows);
}
