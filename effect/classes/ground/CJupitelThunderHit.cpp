#include "effect/classes/ground/CJupitelThunderHit.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"

namespace
{

constexpr int kThunderDelayTicks = 10;
constexpr float kThunderBallSize = 7.5f;
constexpr float kThunderBallLift = -5.0f; // negative y is up

} // namespace

bool CJupitelThunderHit::Init()
{
    m_textureNames = {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                      "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp",
                      "effect\\thunder_ball_f.bmp"};
    m_textures.assign(m_textureNames.size(), nullptr);
    CParticle* particle = AllocParticle(m_position, kRenderFlags);
    if (!particle)
        return true;
    particle->age = -kThunderDelayTicks;
    particle->size = kThunderBallSize;
    particle->phaseByte = 0;
    particle->SetTexture(m_textureNames.front());
    m_ballQuads.push_back(particle);
    return true;
}

void CJupitelThunderHit::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude() / 180.0f * 3.141592f;
    for (CParticle* particle : m_ballQuads)
    {
        ++particle->age;
        if (particle->age < 0)
            continue;
        size_t next = static_cast<size_t>(particle->phaseByte) + 1;
        if (next >= m_textureNames.size())
            next = 0;
        // Each picture is looked up once, on its first showing.
        if (!m_textures[next])
        {
            particle->SetTexture(m_textureNames[next]);
            m_textures[next] = particle->texture;
        }
        particle->texture = m_textures[next];
        particle->phaseByte = static_cast<uint8_t>(next);
        // The quad leans with the camera's pitch; the quad builder adds its turn.
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.AppendRotateX(latitude);
        particle->position = m_position + Vec3f{0.0f, kThunderBallLift, 0.0f};
    }
}

void CJupitelThunderHit::Render()
{
    for (CParticle* particle : m_ballQuads)
        if (particle->age >= 0)
            particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CJupitelThunderHit::Release()
{
    FreeParticles(m_ballQuads);
}
