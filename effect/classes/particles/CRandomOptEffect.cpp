#include "effect/classes/particles/CRandomOptEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "world/CWorld.h"

namespace
{

struct PillarTint
{
    int id;
    int16_t red, green, blue;
};
constexpr PillarTint kPillarTints[] = {{1187, 192, 192, 192}, {1188, 0, 100, 150}, {1191, 255, 128, 0}};

} // namespace

bool CRandomOptEffect::Init()
{
    for (int pillar = 0; pillar < kPillars; ++pillar)
    {
        const int alpha = 50 - 10 * pillar;
        const int turn = 120 * pillar;
        const float height = static_cast<float>(100 - 10 * pillar);
        const float radius = 0.5f + 0.2f * static_cast<float>(pillar);
        const int tilt = static_cast<int>(90.0f + 0.5f * static_cast<float>(pillar));
        for (int s = 0; s < kSegments; ++s)
        {
            // The arch rises from the ground to the pillar's height at segment 10 and
            // falls back at segment 20.
            const int a = (s * 18 + turn) % 360;
            const float h = SinDeg(9 * s) * height;
            const float reach = radius + CosDeg(tilt) * h;
            const Vec3f outer{CosDeg(a) * reach, -SinDeg(tilt) * h, SinDeg(a) * reach};
            const Vec3f inner{radius * CosDeg(a), 0.0f, radius * SinDeg(a)};
            if (CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect))
            {
                particle->SetTexture("effect\\alpha_down.tga");
                particle->ownerEffectId = m_effectId;
                particle->index = s;
                particle->group = pillar;
                particle->srcBlend = 5;
                particle->destBlend = 6;
                particle->alpha = alpha;
                particle->SetColor(100, 100, 255);
                for (const PillarTint& tint : kPillarTints)
                    if (tint.id == m_effectId)
                        particle->SetColor(tint.red, tint.green, tint.blue);
                particle->angle = static_cast<float>(turn);
                CParticle::SetUnitQuad(particle->corners);
                m_joint.Join(*particle, outer, inner, s > 0);
                m_particles.push_back(particle);
            }
        }
    }
    return true;
}

void CRandomOptEffect::Update()
{
    for (CParticle* particle : m_particles)
    {
        particle->position = m_position;
        // Pillar p turns by p + 3 whole degrees a tick.
        particle->angle = static_cast<float>(
            static_cast<int>(static_cast<float>(particle->group) + particle->angle + 3.0f));
        particle->transform.MakeRotateY(EffectRadians(particle->angle));
        ++particle->age;
    }
}

void CRandomOptEffect::Render()
{
    // Segment 0 only anchors its strip; the texture runs along the strip.
    for (CParticle* particle : m_particles)
        if (particle->index > 0)
            particle->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(particle->index - 1) / 21.0f,
                                static_cast<float>(particle->index) / 21.0f, 0, true);
}

void CRandomOptEffect::Release()
{
    FreeParticles(m_particles);
}

bool CRandomOptEffect::IsAlive()
{
    const CWorld* world = CEffectEnvironment::Current().GetWorld();
    return m_ownerGid != 0 && world && world->GetItem(m_ownerGid);
}

void CRandomOptEffect::SetColor(int r, int g, int b)
{
    for (CParticle* particle : m_particles)
        particle->SetColor(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
}

void CRandomOptEffect::SetTexture(const std::string& name)
{
    for (CParticle* particle : m_particles)
        particle->SetTexture(name);
}
