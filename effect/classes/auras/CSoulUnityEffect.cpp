#include "effect/classes/auras/CSoulUnityEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

namespace
{

constexpr float kUnityLift = -15.0f;        // negative y is up
constexpr float kUnityMountedLift = -20.0f; // over a mount

} // namespace

bool CSoulUnityEffect::Init()
{
    CParticle* particle = AllocParticle(m_position, 0);
    if (!particle)
        return true;
    particle->SetTexture("effect\\soul_unity\\soul_unity.bmp");
    particle->index = 1;
    particle->group = 0;
    particle->size = 2.5f;
    particle->depthBias = 0.035f;
    CParticle::SetUnitQuad(particle->corners);
    m_particles.push_back(particle);
    return true;
}

void CSoulUnityEffect::Update()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    float lift = kUnityLift;
    if (const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
        if (environment.GetOwnerFacts(*owner).ridingType != 0)
            lift = kUnityMountedLift;
    // The camera's turn: the soul faces it, lifted along the camera's up direction.
    Matrix facing;
    facing.MakeRotateX(EffectRadians(environment.GetCameraLatitude()));
    facing.AppendRotateY(EffectRadians(environment.GetCameraLongitude()));
    const Vec3f up = facing.GetRow(1);
    for (CParticle* particle : m_particles)
    {
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.Multiply(particle->transform, facing);
        particle->transform.AppendTranslate(m_position + Vec3f{up.x * lift, up.y * lift, up.z * lift});
    }
}

void CSoulUnityEffect::Render()
{
    for (CParticle* particle : m_particles)
    {
        ImageWindow window;
        // The picture is drawn upside up: its v runs from bottom to top.
        if (GetImageWindow(particle->texture, window))
            particle->BuildQuad(true, window.vBottom, window.vTop, window.uLeft, window.uRight, 0, true);
    }
}

void CSoulUnityEffect::Release()
{
    FreeParticles(m_particles);
}
