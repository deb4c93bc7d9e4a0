#include "effect/classes/auras/CLevel150SubEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// The weaker channels of the pairs: the strong ones stay 255.
constexpr uint8_t kPairShade[CLevel150SubEffect::kPairs] = {105, 5, 55, 155};
constexpr float kStartWidth = 10.0f;
constexpr float kFadeWidth = 20.0f;
constexpr int kStartAlpha = 200;

} // namespace

void CLevel150SubEffect::ColourOf(int effectId, int pair, uint8_t out[3])
{
    const uint8_t shade = kPairShade[std::clamp(pair, 0, kPairs - 1)];
    switch (effectId)
    {
    case kBlueId:
        out[0] = shade, out[1] = shade, out[2] = 255;
        break;
    case kYellowId:
        out[0] = 255, out[1] = 255, out[2] = shade;
        break;
    case kRedId:
        out[0] = 255, out[1] = shade, out[2] = shade;
        break;
    case kOrangeId:
        out[0] = 255, out[1] = 155, out[2] = 0;
        break;
    default:
        out[0] = 255, out[1] = 255, out[2] = 255;
        break;
    }
}

CLevel150SubEffect::CLevel150SubEffect() : CEffect(kBlueId) {}

bool CLevel150SubEffect::Init()
{
    for (int pair = 0; pair < kPairs; ++pair)
        for (int n = 0; n < 2; ++n)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsFloor);
            if (!particle)
                continue;
            particle->ownerEffectId = m_effectId;
            particle->state = 1;
            particle->index = n;
            particle->group = pair;
            particle->SetTexture("effect\\emp shock.tga");
            particle->angle = static_cast<float>(platform::Random::Next() % 360);
            particle->alpha = kStartAlpha;
            particle->fparam[0] = kStartWidth;
            particle->fparam[1] = 10.0f;
            uint8_t colour[3];
            ColourOf(m_effectId, pair, colour);
            particle->SetColor(colour[0], colour[1], colour[2]);
            // A delay: each pair starts 20 ticks after the one before.
            particle->age = -20 * pair;
            m_particles.push_back(particle);
        }
    return true;
}

void CLevel150SubEffect::Update()
{
    const int longitude = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude());
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        if (particle->age > 0)
        {
            float width = particle->fparam[0] * 1.02f;
            if (width > kFadeWidth)
            {
                if (particle->alpha >= 4)
                    particle->alpha -= 3;
                else
                {
                    particle->angle = static_cast<float>(platform::Random::Next() % 360);
                    particle->alpha = kStartAlpha;
                    width = kStartWidth;
                }
            }
            particle->fparam[0] = width;
            particle->transform.MakeScale(width * 0.5f, width * 0.5f, 1.0f);
            particle->transform.AppendRotateY(
                EffectRadians(static_cast<float>(static_cast<int>(particle->angle) - longitude)));
            particle->transform.AppendTranslate({0.0f, -particle->fparam[1], 0.0f});
        }
        ++particle->age;
    }
}

void CLevel150SubEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150SubEffect::Release()
{
    FreeParticles(m_particles);
}

void CLevel150SubEffect::SetColor(int r, int g, int b)
{
    for (CParticle* particle : m_particles)
        particle->SetColor(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
}

void CLevel150SubEffect::SetBlendMode(int mode)
{
    if (mode == -1)
        return;
    for (CParticle* particle : m_particles)
        particle->destBlend = mode;
}
