#include "effect/classes/particles/CAnimatedEmitterEffect.h"

#include "3dlib/CTexMgr.h"
#include "effect/CParticle.h"
#include "platform/text/Random.h"

#include <algorithm>

CAnimatedEmitterEffect::CAnimatedEmitterEffect()
{
    m_effectId = kEffectId;
    m_velocityMin = {-3.0f, -1.0f, -3.0f};
    m_velocityMax = {3.0f, 1.0f, 3.0f};
    m_acceleration = {0.0f, 0.0f, 0.0f};
    m_spread = {0.0f, 0.0f, 0.0f};
    m_sizeMin = 10.0f;
    m_sizeMax = 20.0f;
    m_lifeMin = 3.0f;
    m_lifeMax = 4.0f;
    m_rateMin = 1.0f;
    m_rateMax = 3.0f;
    m_particleCount = 4;
}

CTexture* CAnimatedEmitterEffect::FrameTexture(int animation, int frame)
{
    CTexture*& texture = m_frameTextures[static_cast<size_t>(animation)][static_cast<size_t>(frame)];
    if (!texture)
        texture = g_texMgr.GetTexture(kFrameNames[animation][frame], false, false, true, false);
    return texture;
}

void CAnimatedEmitterEffect::InitParticle(CParticle* particle)
{
    particle->fparam[0] = static_cast<float>(platform::Random::Next() % 2);
    CEmitterEffect::InitParticle(particle);
}

void CAnimatedEmitterEffect::ProcessParticle(CParticle* particle)
{
    // Every particle, flying or not, shows its animation's frame of its age; a particle
    // started this tick is stepped before it is drawn, so the emitter's own texture never
    // shows.
    const int animation = static_cast<int>(particle->fparam[0]) == 1 ? 1 : 0;
    const int frame = std::max(0, particle->age) / kTicksPerFrame % kFrames;
    particle->texture = FrameTexture(animation, frame);
    CEmitterEffect::ProcessParticle(particle);
}
