#include "effect/classes/auras/CFriggSongEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr float kRadius = 2.5f;
constexpr float kHeight = 120.0f;
constexpr int kTilt = 90;
constexpr int kSweep = 360;
constexpr int kStartAngle = 0;
// The particle word that keeps its band height while the band sinks.
constexpr int kHeightWord = 0;
constexpr int kDefaultDuration = 350;

} // namespace

CFriggSongEffect::CFriggSongEffect()
    : CEffect(kEffectId)
{
    m_duration = CEffectEnvironment::Current().GetEffectDuration(kEffectId);
    // Without the launcher's table the effect keeps its own play time.
    if (m_duration <= 0)
        m_duration = kDefaultDuration;
}

bool CFriggSongEffect::Init()
{
    for (int i = 0; i < kSegments; ++i)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!particle)
            continue;
        particle->SetTexture("effect\\ring_blue.tga");
        particle->ownerEffectId = m_effectId;
        particle->index = i;
        particle->group = 0;
        particle->state = 1;
        BuildSegment(*particle, i);
        m_particles.push_back(particle);
    }
    return true;
}

void CFriggSongEffect::BuildSegment(CParticle& particle, int segment)
{
    particle.alpha = 50;
    particle.SetColor(50, 200, 50);
    particle.fparam[kHeightWord] = kHeight;
    const int angle = segment == 20 ? kStartAngle : (segment * (kSweep / 20) + kStartAngle) % 360;
    const float c = CosDeg(angle);
    const float s = SinDeg(angle);
    const float ct = CosDeg(kTilt);
    const float st = SinDeg(kTilt);
    // y grows downwards: the top stands the band's height above the bottom.
    const Vec3f bottom{kRadius * c, 0.0f, kRadius * s};
    const Vec3f top{kHeight * ct * c + kRadius * c, -kHeight * st, kHeight * ct * s + kRadius * s};
    if (segment >= 1 && segment <= 20)
    {
        const Vec3f corners[4] = {m_prevTop, top, m_prevBottom, bottom};
        for (int k = 0; k < 4; ++k)
        {
            particle.corners[k].x = corners[k].x;
            particle.corners[k].y = corners[k].y;
            particle.corners[k].z = corners[k].z;
        }
    }
    m_prevBottom = bottom;
    m_prevTop = top;
}

float CFriggSongEffect::HeightFactor(CParticle& particle)
{
    const int age = particle.age;
    float& height = particle.fparam[kHeightWord];
    if (age < 20)
        return 1.0f;
    if (age <= 140)
        return std::max(0.0f, SinDeg(age - 20) * height);
    height = std::max(0.0f, height - 0.5f - height * 0.01f);
    return height;
}

void CFriggSongEffect::Update()
{
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        const float factor = HeightFactor(*particle);
        Matrix stretch;
        stretch.MakeScale(1.0f, factor / 100.0f * 1.1f, 1.0f);
        particle->transform.MakeRotateY(EffectRadians(static_cast<float>(-particle->age)));
        particle->transform.Multiply(particle->transform, stretch);
        ++particle->age;
    }
}

void CFriggSongEffect::Render()
{
    // Each segment shows one of 21 vertical strips of the texture.
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(particle->index - 1) / 21.0f,
                            static_cast<float>(particle->index) / 21.0f, 0, true);
}

void CFriggSongEffect::Release()
{
    for (CParticle* particle : m_particles)
        FreeParticle(particle);
    m_particles.clear();
}

void CFriggSongEffect::InitSound()
{
    AddCue(kCueSound, "effect\\wm_frigg_song.wav", 0, 0.0f);
}
