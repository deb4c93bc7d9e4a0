#include "effect/classes/particles/CCloud.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kCloudRenderFlags = 1;
// How far a cloud drifts a tick at the top of its walk.
constexpr float kCloudDriftSpeed = 0.05f;
constexpr float kCloudMaxAlpha = 255.0f;

// One random walk: the angle climbs toward its target, then falls back, and once it has
// passed the target again a new target is picked above it.
void WalkCloudAngle(int32_t& angle, int32_t& target)
{
    if (target > angle)
    {
        angle = std::min(angle + 1, 360);
        return;
    }
    angle = std::max(angle - 1, 0);
    if (target >= angle)
        target = 360 - RandomModulo(angle); // 360 at angle 0
}

} // namespace

CCloud::CCloud() : CEffect(kEffectId) {}

bool CCloud::Init()
{
    m_particle = AllocParticle(m_position, kCloudRenderFlags);
    if (!m_particle)
        return true;
    m_particle->ownerEffectId = m_effectId;
    m_particle->index = 0;
    m_particle->group = 0;
    m_particle->state = 1;
    m_particle->srcBlend = 5;
    m_particle->destBlend = 6;
    CParticle::SetUnitQuad(m_particle->corners);
    return true;
}

void CCloud::SetColor(int r, int g, int b)
{
    m_cloudRed = static_cast<uint8_t>(r);
    m_cloudGreen = static_cast<uint8_t>(g);
    m_cloudBlue = static_cast<uint8_t>(b);
}

void CCloud::SetCloudParams(const CMapSkyMgr::lcCloud& cloud)
{
    const CMapSkyMgr::lcCloudType& type = cloud.type;
    sizeBase = type.sizeBase;
    sizeRange = type.sizeRange;
    pulseAmount = type.pulseAmount;
    fadeInBase = type.fadeInBase;
    fadeInRange = type.fadeInRange;
    fadeInStep = type.fadeInStep;
    holdBase = type.holdBase;
    holdRange = type.holdRange;
    fadeOutStep = type.fadeOutStep;
    rangeY = type.rangeY;
    rangeX = cloud.rangeX;
    rangeZ = cloud.rangeZ;
}

void CCloud::Reset()
{
    m_driftAngleX = RandomModulo(360);
    m_driftTargetX = RandomModulo(360);
    m_driftAngleZ = RandomModulo(360);
    m_driftTargetZ = RandomModulo(360);
    m_pulseAngle = RandomModulo(360);
    m_cloudSize = static_cast<float>(RandomModulo(static_cast<int>(sizeRange))) + sizeBase;
    m_cloudAlpha = 0.0f;
    m_fadeInEnd = fadeInBase + RandomModulo(fadeInRange);
    m_fadeOutStart = holdBase + RandomModulo(holdRange);
    if (!m_particle)
        return;
    m_particle->age = 0;
    const int z = RandomModulo(static_cast<int>(rangeZ));
    const int y = RandomModulo(static_cast<int>(rangeY));
    const int x = RandomModulo(static_cast<int>(rangeX));
    m_particle->offset = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    m_particle->SetColor(m_cloudRed, m_cloudGreen, m_cloudBlue);
    m_particle->alpha = 0;
    m_particle->size = m_cloudSize;
    char name[32];
    std::snprintf(name, sizeof(name), "effect\\cloud%d.tga", RandomModulo(4) + 1);
    m_particle->SetTexture(name);
}

void CCloud::Update()
{
    if (!m_particle)
        return;
    const int age = m_particle->age;
    bool restarted = false;
    if (age < m_fadeInEnd)
        m_cloudAlpha = std::min(m_cloudAlpha + fadeInStep, kCloudMaxAlpha);
    else if (age > m_fadeOutStart)
    {
        m_cloudAlpha -= fadeOutStep;
        if (m_cloudAlpha <= 0.0f)
        {
            Reset();
            restarted = true;
        }
    }
    if (!restarted)
        m_particle->alpha = static_cast<int32_t>(m_cloudAlpha);

    Drift();

    m_pulseAngle = (m_pulseAngle + 1) % 360;
    m_particle->size = pulseAmount * m_cloudSize * SinDeg(m_pulseAngle) + m_cloudSize;
    m_particle->transform.MakeScale(m_particle->size, m_particle->size, 1.0f);
    m_particle->transform.AppendRotateX(EffectRadians(CEffectEnvironment::Current().GetCameraLatitude()));
    ++m_particle->age;
}

void CCloud::Drift()
{
    WalkCloudAngle(m_driftAngleX, m_driftTargetX);
    WalkCloudAngle(m_driftAngleZ, m_driftTargetZ);
    m_particle->offset.x += SinDeg(m_driftAngleX) * kCloudDriftSpeed;
    m_particle->offset.z += SinDeg(m_driftAngleZ) * kCloudDriftSpeed;
    m_particle->position = m_position + m_particle->offset;
}

void CCloud::Render()
{
    if (m_particle)
        m_particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCloud::Release()
{
    FreeParticle(m_particle);
    m_particle = nullptr;
}
