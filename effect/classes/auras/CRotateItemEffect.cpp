#include "effect/classes/auras/CRotateItemEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <string>

namespace
{

constexpr int kOrbitRenderFlags = 5;
constexpr int kOrbitWaitFrames = 4; // frames 0..4 keep the icons still
constexpr float kOrbitSpinSpeed = 0.4f;
constexpr float kOrbitOrbitRadius = 13.0f;
constexpr float kOrbitHeight = 8.0f;
constexpr int kOrbitTrailStep = 5;
constexpr int kOrbitAdditiveBlend = 6;
// The particle words: the spin speed and the orbit radius.
constexpr int kOrbitSpinWord = 0;
constexpr int kOrbitRadiusWord = 1;

} // namespace

bool CRotateItemEffect::Init()
{
    const std::string& texture = platform::AcpLiteral("유저인터페이스\\item\\쿠나이_독.bmp");
    for (int n = 0; n < kParticles; ++n)
    {
        CParticle* particle = AllocParticle(m_position, kOrbitRenderFlags);
        if (!particle)
            continue;
        particle->ownerEffectId = m_effectId;
        particle->index = n;
        particle->group = 0;
        particle->state = 1; // the kind
        particle->SetTexture(texture);
        particle->size = 2.5f;
        particle->SetColor(255, 200, 255);
        particle->angle = 360.0f;
        particle->fparam[kOrbitSpinWord] = kOrbitSpinSpeed;
        particle->alpha = 255;
        particle->fparam[kOrbitRadiusWord] = kOrbitOrbitRadius;
        particle->destBlend = kOrbitAdditiveBlend;
        CParticle::SetUnitQuad(particle->corners);
        m_particles.push_back(particle);
    }
    return true;
}

void CRotateItemEffect::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude();
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        if (m_frameCounter > kOrbitWaitFrames)
        {
            if (particle->index == 0)
                particle->angle = static_cast<float>(WrapWholeDegrees(
                    static_cast<int>(particle->fparam[kOrbitSpinWord] * 45.0f + particle->angle)));
            else
                m_trail.Follow(*particle);
            const int angle = static_cast<int>(particle->angle);
            const float radius = particle->fparam[kOrbitRadiusWord];
            particle->offset = Vec3f{CosDeg(angle) * radius, -kOrbitHeight, SinDeg(angle) * radius};
            // The copy behind sits 5 degrees back, 359 after 0 rather than below it.
            m_trail.Leave(particle->alpha, static_cast<float>(WrapWholeDegrees(angle - kOrbitTrailStep)),
                          particle->offset);
            if (particle->alpha >= 1)
            {
                Matrix turn;
                turn.MakeRotateX(EffectRadians(latitude));
                turn.AppendRotateY(EffectRadians(static_cast<float>(WrapWholeDegrees(angle + 45))));
                particle->transform.MakeScale(particle->size, particle->size, 1.0f);
                particle->transform.Multiply(particle->transform, turn);
                particle->transform.AppendTranslate(particle->offset);
            }
        }
        ++particle->age;
    }
}

void CRotateItemEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRotateItemEffect::Release()
{
    for (CParticle* particle : m_particles)
        FreeParticle(particle);
    m_particles.clear();
}
