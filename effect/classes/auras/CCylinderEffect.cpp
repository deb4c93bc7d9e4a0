#include "effect/classes/auras/CCylinderEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/classes/common/CBandJoint.h"
#include "foundation/math/DegreeTables.h"
#include "platform/time/Clock.h"

namespace
{

// The strip's share of the full turn, 2 pi / 21.
constexpr float kConeStripAngle = 0.29919925332069397f;
constexpr float kConeGroundRadius = 4.5f;
constexpr int kConeWallTilt = 70;
constexpr float kConeWallLength = 25.0f;
constexpr float kConeSpinStep = 0.052359872f; // three degrees a tick

} // namespace

bool CCylinderEffect::Init()
{
    m_startTime = platform::Clock::Milliseconds();
    for (int i = 0; i < kStrips; ++i)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->ownerEffectId = m_effectId;
        particle->state = 1;
        particle->index = i;
        particle->group = 0;
        CParticle::SetUnitQuad(particle->corners);
        particle->angle = 0.0f;
        particle->SetTexture("effect\\nipelheim\\nipelheim_cast\\nip_cast.tga");
        particle->size = kConeGroundRadius;
        particle->iparam1 = kConeWallTilt;
        particle->fparam[0] = kConeWallLength;
        particle->scalar = kConeSpinStep;
        particle->srcBlend = 5;
        particle->destBlend = 6;
        m_strips.push_back(particle);
    }
    return true;
}

void CCylinderEffect::Update()
{
    for (CParticle* particle : m_strips)
    {
        particle->position = m_position;
        const float r = particle->size;
        const float tilt = static_cast<float>(particle->iparam1) / 180.0f * 3.141592f;
        const float length = particle->fparam[0];
        const float rim = r + length * CosF(tilt);
        const float height = -length * SinF(tilt); // negative y is up
        const float a = static_cast<float>(particle->index) * kConeStripAngle + particle->angle;
        const float a2 = a + kConeStripAngle;
        CBandJoint::SetCorner(*particle, 0, {rim * CosF(a), height, rim * SinF(a)});
        CBandJoint::SetCorner(*particle, 1, {rim * CosF(a2), height, rim * SinF(a2)});
        CBandJoint::SetCorner(*particle, 2, {r * CosF(a), 0.0f, r * SinF(a)});
        CBandJoint::SetCorner(*particle, 3, {r * CosF(a2), 0.0f, r * SinF(a2)});
        particle->angle += particle->scalar;
    }
}

void CCylinderEffect::Render()
{
    for (CParticle* particle : m_strips)
    {
        const float left = static_cast<float>(particle->index) / static_cast<float>(kStrips);
        const float right = static_cast<float>(particle->index + 1) / static_cast<float>(kStrips);
        particle->BuildQuad(false, 0.0f, 1.0f, left, right, 0, true);
    }
}

void CCylinderEffect::Release()
{
    FreeParticles(m_strips);
}

bool CCylinderEffect::IsAlive()
{
    // The duration counts milliseconds here; compared as a difference across the wrap.
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_startTime;
    return elapsed <= static_cast<uint32_t>(m_duration);
}
