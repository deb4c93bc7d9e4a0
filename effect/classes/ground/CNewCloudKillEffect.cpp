#include "effect/classes/ground/CNewCloudKillEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace
{

constexpr const char* kCloudRingTexture = "effect\\new_cloud_kill\\ef_cloud_circle.tga";
// Puffs, smoke and drift share an atlas of 4 x 4 cells; the lightning one of 2 x 2.
constexpr const char* kCloudAtlasTexture = "effect\\new_cloud_kill\\ef_cloud_kill.tga";
constexpr const char* kCloudLightningTexture = "effect\\new_cloud_kill\\ef_comm_lightning_cloud.tga";
constexpr int kCloudRingShowTicks = 60;
constexpr float kCloudRingFade = 4.25f; // 255 / 60
constexpr float kCloudQuarterTurn = 1.570796f;

int CloudRand(int n)
{
    return platform::Random::Next() % n;
}

float CloudRadians(float degrees)
{
    return degrees / 180.0f * 3.141592f;
}

// One whole degree more of spin, kept within a turn.
float CloudSpinOn(float degrees)
{
    return static_cast<float>(static_cast<int>(degrees + 1.0f) % 360);
}

CParticle* StampCloudParticle(CParticle* particle, int effectId, int index, const char* texture)
{
    if (!particle)
        return nullptr;
    particle->ownerEffectId = effectId;
    particle->state = 1;
    particle->index = index;
    particle->group = 0;
    particle->SetTexture(texture);
    return particle;
}

// Scaled to the particle's size, spun about z by its angle when spin is set, then leaned.
void SetCloudQuadTransform(CParticle& particle, bool spin, const Matrix& lean)
{
    particle.transform.MakeScale(particle.size, particle.size, 1.0f);
    if (spin)
        particle.transform.AppendRotateZ(CloudRadians(particle.angle));
    particle.transform.Multiply(particle.transform, lean);
}

} // namespace

void CNewCloudKillEffect::SeedPuff(CParticle& p)
{
    p.variantByte = static_cast<uint8_t>(CloudRand(2));
    const int a = CloudRand(360);
    p.offset = {18.0f * CosDeg(a), 0.0f, 18.0f * SinDeg(a)};
    p.alpha = 255;
    p.size = static_cast<float>(CloudRand(31)) * 0.1f + 2.0f;
    p.phaseByte = 0;
    p.scalar = static_cast<float>(CloudRand(31)) * 0.01f + 0.05f;
    CParticle::SetUnitQuad(p.corners);
}

void CNewCloudKillEffect::SeedSmoke(CParticle& p)
{
    p.alpha = 0;
    p.phaseByte = 0;
    p.age = 0;
    CParticle::SetUnitQuad(p.corners);
    p.size = static_cast<float>(CloudRand(51)) * 0.1f + 7.0f;
    const int r = CloudRand(13);
    const int a = CloudRand(360);
    p.offset = {static_cast<float>(r + 2) * CosDeg(a), -0.5f * p.size, static_cast<float>(r + 2) * SinDeg(a)};
    p.variantByte = static_cast<uint8_t>(CloudRand(4));
    p.iparam0 = CloudRand(151) + 50;
    p.scalar = static_cast<float>(CloudRand(10)) * 0.01f + 0.05f;
}

void CNewCloudKillEffect::SeedLightning(CParticle& p)
{
    p.size = static_cast<float>(CloudRand(5) + 10);
    p.phaseByte = 10;
    p.variantByte = static_cast<uint8_t>(CloudRand(4));
    p.iparam1 = CloudRand(50) + 10;
    p.angle = static_cast<float>(CloudRand(360));
    const int r1 = CloudRand(10);
    const int r2 = CloudRand(10);
    p.offset = {static_cast<float>(r2 - 5), -10.0f, static_cast<float>(r1 - 5)};
    p.age = 0;
    CParticle::SetUnitQuad(p.corners);
}

void CNewCloudKillEffect::SeedDrift(CParticle& p)
{
    p.alpha = 0;
    p.iparam0 = CloudRand(50) + 150;
    p.phaseByte = 0;
    p.age = 0;
    CParticle::SetUnitQuad(p.corners);
    const int r = CloudRand(15);
    const int a = CloudRand(360);
    p.offset = {static_cast<float>(r + 2) * CosDeg(a), 0.0f, static_cast<float>(r + 2) * SinDeg(a)};
    p.size = static_cast<float>(CloudRand(10)) * 0.1f + 0.5f;
    p.scalar = static_cast<float>(CloudRand(30)) * 0.01f + 0.05f;
}

bool CNewCloudKillEffect::Init()
{
    m_ringTimer = platform::Clock::Milliseconds();
    m_puffTimer = platform::Clock::Milliseconds();
    if (CParticle* p = StampCloudParticle(AllocParticle(m_position, CParticle::kFlagsEffect), m_effectId, 1,
                                          kCloudRingTexture))
    {
        p->size = 20.0f;
        p->alpha = 255;
        p->angle = 0.0f;
        p->age = kCloudRingShowTicks;
        p->phaseByte = 0;
        CParticle::SetUnitQuad(p->corners);
        m_ring.push_back(p);
    }
    for (int i = 0; i < kPuffs; ++i)
        if (CParticle* p = StampCloudParticle(AllocParticle(m_position, CParticle::kFlagsEffect), m_effectId,
                                              i, kCloudAtlasTexture))
        {
            SeedPuff(*p);
            m_puffs.push_back(p);
        }
    for (int i = 0; i < kSmoke; ++i)
        if (CParticle* p = StampCloudParticle(AllocParticle(m_position, CParticle::kFlagsEffect), m_effectId,
                                              i, kCloudAtlasTexture))
        {
            SeedSmoke(*p);
            p->age = -CloudRand(71); // a start delay of 0 .. 70 ticks
            m_smoke.push_back(p);
        }
    if (CParticle* p = StampCloudParticle(AllocParticle(m_position, CParticle::kFlagsEffect), m_effectId, 1,
                                          kCloudLightningTexture))
    {
        p->alpha = 255;
        p->depthBias = 0.035f;
        SeedLightning(*p);
        p->iparam1 = 50; // the first flash shows at once, the next one at age 50
        m_lightning.push_back(p);
    }
    for (int i = 0; i < kDrift; ++i)
        if (CParticle* p = StampCloudParticle(AllocParticle(m_position, CParticle::kFlagsEffect), m_effectId,
                                              i, kCloudAtlasTexture))
        {
            SeedDrift(*p);
            p->age = -CloudRand(80);
            m_drift.push_back(p);
        }
    return true;
}

void CNewCloudKillEffect::Update()
{
    const uint32_t now = platform::Clock::Milliseconds();
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    Matrix lean;
    lean.MakeRotateX(CloudRadians(environment.GetCameraLatitude()));
    Matrix turn;
    turn.MakeRotateY(CloudRadians(environment.GetCameraLongitude()));
    UpdateRing(now);
    UpdatePuffs(now, lean);
    UpdateSmoke(lean);
    UpdateLightning(lean, turn);
    UpdateDrift(lean);
}

void CNewCloudKillEffect::UpdateRing(uint32_t now)
{
    const bool restart = now - m_ringTimer > kCycleMs;
    Matrix flat;
    flat.MakeRotateX(kCloudQuarterTurn);
    for (CParticle* p : m_ring)
    {
        if (restart)
        {
            p->alpha = 255;
            p->angle = 0.0f;
            p->age = kCloudRingShowTicks;
            p->phaseByte = 0;
            CParticle::SetUnitQuad(p->corners);
        }
        if (p->age != 0)
        {
            p->alpha = static_cast<int>(static_cast<float>(p->age) * kCloudRingFade);
            p->angle = CloudSpinOn(p->angle);
            SetCloudQuadTransform(*p, true, flat);
            p->position = m_position;
        }
        else
        {
            p->phaseByte = 1; // hidden until the next restart
        }
        --p->age;
    }
    if (restart)
        m_ringTimer = platform::Clock::Milliseconds();
}

void CNewCloudKillEffect::UpdatePuffs(uint32_t now, const Matrix& lean)
{
    const bool reseed = now - m_puffTimer > kCycleMs;
    for (CParticle* p : m_puffs)
    {
        if (reseed)
            SeedPuff(*p);
        p->alpha = std::max(0, p->alpha - 3);
        if (p->alpha == 0)
        {
            p->phaseByte = 1; // hidden until the next seeding
            continue;
        }
        p->size -= p->size / static_cast<float>(p->alpha);
        p->offset.y -= p->scalar; // rising
        p->position = m_position + p->offset;
        p->angle = CloudSpinOn(p->angle);
        SetCloudQuadTransform(*p, true, lean);
    }
    if (reseed)
        m_puffTimer = platform::Clock::Milliseconds();
}

void CNewCloudKillEffect::UpdateSmoke(const Matrix& lean)
{
    for (CParticle* p : m_smoke)
    {
        ++p->age;
        if (p->age <= 0)
            continue;
        if (p->phaseByte == 0)
        {
            p->alpha = std::min(p->iparam0, p->alpha + 2);
            if (p->alpha >= p->iparam0)
                p->phaseByte = 1;
        }
        else
        {
            p->alpha = std::max(0, p->alpha - 1);
            if (p->alpha == 0)
            {
                SeedSmoke(*p);
                continue;
            }
            p->size -= p->size / static_cast<float>(p->alpha);
        }
        p->offset.y -= p->scalar;
        p->position = m_position + p->offset;
        SetCloudQuadTransform(*p, false, lean);
    }
}

void CNewCloudKillEffect::UpdateLightning(const Matrix& lean, const Matrix& turn)
{
    for (CParticle* p : m_lightning)
    {
        if (p->age < p->iparam1)
        {
            p->phaseByte = static_cast<uint8_t>(std::max(0, p->phaseByte - 1));
            p->alpha = p->phaseByte * 25;
            SetCloudQuadTransform(*p, true, lean);
            // The flash keeps its place relative to the screen.
            p->position = m_position + turn.TransformPoint(p->offset);
        }
        else
        {
            SeedLightning(*p); // a new flash at a new place
        }
        ++p->age;
    }
}

void CNewCloudKillEffect::UpdateDrift(const Matrix& lean)
{
    for (CParticle* p : m_drift)
    {
        ++p->age;
        if (p->age <= 0)
            continue;
        if (p->phaseByte == 0)
        {
            p->alpha = std::min(p->iparam0, p->alpha + 5);
            if (p->alpha >= p->iparam0)
                p->phaseByte = 1;
        }
        else
        {
            p->alpha = std::max(0, p->alpha - 2);
            if (p->alpha == 0)
            {
                SeedDrift(*p);
                continue;
            }
            p->size = p->size / static_cast<float>(p->iparam0) * static_cast<float>(p->alpha);
        }
        p->offset.y -= p->scalar;
        p->position = m_position + p->offset;
        SetCloudQuadTransform(*p, false, lean);
    }
}

void CNewCloudKillEffect::Render()
{
    for (CParticle* p : m_ring)
        if (p->phaseByte == 0)
            p->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    for (CParticle* p : m_puffs)
        if (p->phaseByte == 0)
        {
            const float cell = static_cast<float>(p->variantByte);
            p->BuildQuad(false, 0.5f, 0.75f, (cell + 1.0f) * 0.25f, (cell + 2.0f) * 0.25f, 0, true);
        }
    for (CParticle* p : m_smoke)
        if (p->age > 0)
        {
            const float cell = static_cast<float>(p->variantByte);
            p->BuildQuad(false, 0.0f, 0.25f, cell * 0.25f, (cell + 1.0f) * 0.25f, 0, true);
        }
    for (CParticle* p : m_lightning)
        if (p->phaseByte > 0)
        {
            const float column = static_cast<float>(p->variantByte % 2);
            const float row = static_cast<float>(p->variantByte / 2);
            p->BuildQuad(false, row * 0.5f, (row + 1.0f) * 0.5f, column * 0.5f, (column + 1.0f) * 0.5f, 0,
                         true);
        }
    for (CParticle* p : m_drift)
        if (p->age > 0)
            p->BuildQuad(false, 0.5f, 0.75f, 0.0f, 0.25f, 0, true);
}

void CNewCloudKillEffect::Release()
{
    FreeParticles(m_ring);
    FreeParticles(m_puffs);
    FreeParticles(m_smoke);
    FreeParticles(m_lightning);
    FreeParticles(m_drift);
}
