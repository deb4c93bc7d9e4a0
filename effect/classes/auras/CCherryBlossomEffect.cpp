#include "effect/classes/auras/CCherryBlossomEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int kSide = 4;
constexpr float kDriftSpeed = 0.15f;
constexpr float kPetalSize = 0.55f;
// Heights above the owner's feet (y grows downwards): the drift ends 30 up and the petal
// fades from 20 up.
constexpr float kRestartBelow = -30.0f;
constexpr float kFadeBelow = -20.0f;

// One wander angle a step toward its target: up by 3 or down by 2. Near the target a new
// target is drawn, above the old angle's range when it was climbing and below it
// otherwise. The angle is kept within a turn so the sine table is read inside its range.
void Wander(float& current, float& target)
{
    const int c = static_cast<int>(current);
    const int diff = static_cast<int>(target) - c;
    int next = diff > 0 ? c + 3 : c - 2;
    if (std::abs(diff) < 3)
    {
        if (diff > 0)
            target = c == 0 ? 0.0f : static_cast<float>(platform::Random::Next() % c);
        else
            target = c == 0 ? 359.0f : static_cast<float>(359 - platform::Random::Next() % c);
    }
    next = (next % 360 + 360) % 360;
    current = static_cast<float>(next);
}

} // namespace

CCherryBlossomEffect::CCherryBlossomEffect() : CEffect(kEffectId) {}

Vec3f& CCherryBlossomEffect::PetalOffset(const CParticle& particle)
{
    const int slot = std::clamp(particle.index + kSide * particle.group, 0, kPetals - 1);
    return m_petalOffsets[static_cast<size_t>(slot)];
}

void CCherryBlossomEffect::StartOver(CParticle& particle)
{
    PetalOffset(particle) = {0.0f, static_cast<float>(platform::Random::Next() % 100), 0.0f};
    for (int word = 0; word < 4; ++word)
        particle.fparam[word] = static_cast<float>(platform::Random::Next() % 360);
}

bool CCherryBlossomEffect::Init()
{
    for (int group = 0; group < kSide; ++group)
        for (int index = 0; index < kSide; ++index)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
            if (!particle)
                continue;
            particle->SetTexture("effect\\cherry_circle.bmp");
            particle->ownerEffectId = m_effectId;
            particle->index = index;
            particle->group = group;
            particle->state = 2;
            particle->scalar = kDriftSpeed;
            particle->size = kPetalSize;
            particle->alpha = 0;
            StartOver(*particle);
            m_particles.push_back(particle);
        }
    return true;
}

void CCherryBlossomEffect::StepPetal(CParticle& particle)
{
    Vec3f& offset = PetalOffset(particle);
    const float speed = particle.scalar;
    if (offset.y < kRestartBelow)
    {
        StartOver(particle);
        particle.alpha = 0;
    }
    else if (offset.y < 0.0f)
    {
        Wander(particle.fparam[0], particle.fparam[2]);
        Wander(particle.fparam[1], particle.fparam[3]);
        offset.x += SinDeg(static_cast<int>(particle.fparam[0])) * speed;
        offset.z += SinDeg(static_cast<int>(particle.fparam[1])) * speed;
        if (offset.y < kFadeBelow)
            particle.alpha = std::max(0, particle.alpha - 4);
        else
            particle.alpha = 255;
    }
    // A waiting petal (at or below the owner's feet) stays dark and only rises.
    offset.y -= speed;
    particle.transform.MakeScale(particle.size, particle.size, 1.0f);
    particle.transform.AppendRotateX(kEffectPi);
    particle.transform.AppendRotateX(EffectRadians(CEffectEnvironment::Current().GetCameraLatitude()));
    particle.transform.AppendTranslate(offset);
}

void CCherryBlossomEffect::Update()
{
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        StepPetal(*particle);
        ++particle->age;
    }
}

void CCherryBlossomEffect::Render()
{
    // Every petal twice: the additive blend doubles its light.
    for (CParticle* particle : m_particles)
        for (int pass = 0; pass < 2; ++pass)
            particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCherryBlossomEffect::Release()
{
    FreeParticles(m_particles);
}
