#include "effect/classes/auras/CStarEmperorEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int kSphereFlags = 1;
constexpr int kRingFlags = 513;
// Where a sphere quad keeps its texture window.
constexpr int kTopV = 0, kBottomV = 1, kLeftU = 2, kRightU = 3;

// The unit vector (0, 0, -1) turned about x by the latitude, then about y by the longitude.
Vec3f SpherePoint(int latitude, int longitude)
{
    Matrix turn;
    turn.MakeRotateX(EffectRadians(static_cast<float>(latitude)));
    turn.AppendRotateY(EffectRadians(static_cast<float>(longitude)));
    return turn.TransformPoint({0.0f, 0.0f, -1.0f});
}

void SetCorner(CParticle& particle, int corner, const Vec3f& point)
{
    particle.corners[corner].x = point.x;
    particle.corners[corner].y = point.y;
    particle.corners[corner].z = point.z;
}

} // namespace

bool CStarEmperorEffect::Init()
{
    m_duration = m_effectId == kCollapseId ? 60 : 30;
    for (int band = 0; band < kBands; ++band)
        for (int sector = 0; sector < kSectors; ++sector)
        {
            CParticle* particle = AllocParticle(m_position, kSphereFlags);
            if (!particle)
                continue;
            particle->SetTexture("effect\\star_emperor\\boom.tga");
            particle->ownerEffectId = m_effectId;
            particle->fparam[kLeftU] = std::clamp(static_cast<float>(sector) / kSectors, 0.0f, 1.0f);
            particle->fparam[kRightU] = std::clamp(static_cast<float>(sector + 1) / kSectors, 0.0f, 1.0f);
            particle->fparam[kTopV] = std::clamp(static_cast<float>(band) / kBands, 0.0f, 1.0f);
            particle->fparam[kBottomV] = std::clamp(static_cast<float>(band + 1) / kBands, 0.0f, 1.0f);
            const int top = 30 * band - 90;
            const int bottom = 30 * (band + 1) - 90;
            SetCorner(*particle, 0, SpherePoint(top, -30 * sector));
            SetCorner(*particle, 1, SpherePoint(top, -30 * (sector + 1)));
            SetCorner(*particle, 2, SpherePoint(bottom, -30 * sector));
            SetCorner(*particle, 3, SpherePoint(bottom, -30 * (sector + 1)));
            m_sphere.push_back(particle);
        }
    for (int j = 0; j < kRingSegments; ++j)
    {
        CParticle* particle = AllocParticle(m_position, kRingFlags);
        if (!particle)
            continue;
        particle->SetTexture("effect\\star_emperor\\ring_white.tga");
        particle->ownerEffectId = m_effectId;
        particle->index = j;
        particle->iparam1 = 36; // the segment's angle in degrees
        m_ring.push_back(particle);
    }
    return true;
}

void CStarEmperorEffect::InitSound()
{
    if (m_effectId != kCollapseId)
        return;
    AddCue(kCueSound, "effect\\wizard_fire_pillar_a.wav", 1, 0.0f);
    AddCue(kCueSound, "effect\\wizard_fire_pillar_b.wav", 31, 0.0f);
}

int CStarEmperorEffect::StepAt(int age) const
{
    return m_effectId == kCollapseId ? std::abs(age - m_duration / 2) : age + 1;
}

float CStarEmperorEffect::SphereScale(int step) const
{
    const int triangle = step * (step + 1) / 2;
    return 1.15f / static_cast<float>(m_duration) * -0.5f * static_cast<float>(triangle) +
           static_cast<float>(step) * 1.15f;
}

float CStarEmperorEffect::RingRadius(int step) const
{
    const int triangle = step * (step + 1) / 2;
    return static_cast<float>(triangle) * (1.75f / static_cast<float>(m_duration) * -0.5f) +
           static_cast<float>(step) * 1.75f;
}

int CStarEmperorEffect::AlphaAt(int age, int step) const
{
    const int d = m_duration;
    int alpha = 0;
    if (m_effectId == kCollapseId)
        alpha = 255 / (d / 4) * (step < d / 4 ? step : d - step);
    else
        alpha = 255 / (d / 2) * (age < d / 2 ? step : d - step);
    // The collapsing form climbs past 255 in its middle; the quad takes it as full.
    return std::clamp(alpha, 0, 255);
}

void CStarEmperorEffect::Update()
{
    for (CParticle* particle : m_sphere)
    {
        const int step = StepAt(particle->age);
        const float scale = SphereScale(step);
        Matrix turn;
        turn.MakeRotateY(EffectRadians(static_cast<float>(3 * step)));
        particle->transform.MakeScale(scale, scale, scale);
        particle->transform.Multiply(particle->transform, turn);
        particle->alpha = AlphaAt(particle->age, step);
        particle->position = m_position;
        ++particle->age;
    }
    for (CParticle* particle : m_ring)
    {
        const int step = StepAt(particle->age);
        const float outer = RingRadius(step);
        const float inner = outer > 12.0f ? outer - 12.0f : 0.0f;
        const int from = particle->iparam1 * particle->index;
        const int to = particle->iparam1 * (particle->index + 1);
        SetCorner(*particle, 0, {CosDeg(from) * outer, SinDeg(from) * outer, 0.0f});
        SetCorner(*particle, 1, {CosDeg(to) * outer, SinDeg(to) * outer, 0.0f});
        SetCorner(*particle, 2, {CosDeg(from) * inner, SinDeg(from) * inner, 0.0f});
        SetCorner(*particle, 3, {CosDeg(to) * inner, SinDeg(to) * inner, 0.0f});
        particle->transform.MakeRotateX(EffectRadians(90.0f)); // the ring lies flat
        particle->alpha = AlphaAt(particle->age, step);
        particle->position = m_position;
        ++particle->age;
    }
}

void CStarEmperorEffect::Render()
{
    for (CParticle* particle : m_sphere)
        particle->BuildQuad(false, particle->fparam[kTopV], particle->fparam[kBottomV], particle->fparam[kLeftU],
                            particle->fparam[kRightU], 0, true);
    for (CParticle* particle : m_ring)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 0.25f, 0, true);
}

void CStarEmperorEffect::Release()
{
    for (CParticle* particle : m_sphere)
        FreeParticle(particle);
    for (CParticle* particle : m_ring)
        FreeParticle(particle);
    m_sphere.clear();
    m_ring.clear();
}
