#include "effect/classes/ground/CFloralFlareRoad.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"
#include "foundation/math/DegreeTables.h"

namespace
{

constexpr const char* kFloralGroundFile =
    "froral_flareroad\\froral_flareroad_bottom\\froral_flareroad_bottom.str";
constexpr const char* kFloralBurstFile = "froral_flareroad\\froral_flareroad\\froral_flareroad.str";
constexpr float kFloralScreenLift = -80.0f;

} // namespace

CFloralFlareRoad::CFloralFlareRoad() : CEffect(1804) {}

bool CFloralFlareRoad::Init()
{
    m_groundStr = str_steps::Take(m_position, str_steps::kGround, kFloralGroundFile, true, false);
    for (int i = 0; i < kBursts; ++i)
    {
        const int delay = i * kBurstIntervalMs;
        // Drawn in this order: x radius, x angle, z radius, z angle.
        const int xRadius = RandomModulo(20);
        const int xAngle = RandomModulo(360);
        const int zRadius = RandomModulo(20);
        const int zAngle = RandomModulo(360);
        const Vec3f point{m_position.x + SinDeg(xAngle) * static_cast<float>(xRadius), m_position.y,
                          m_position.z + CosDeg(zAngle) * static_cast<float>(zRadius)};
        if (CEZ2STRParticle* burst = str_steps::Take(point, str_steps::kUpper, kFloralBurstFile, true, false))
        {
            burst->startDelay = delay;
            m_bursts.push_back(burst);
        }
        AddCue(kCueSound, "effect\\AG_ALL_BLOOM.wav", delay / CEZ2STRParticle::kUpdateMs, 0.0f);
    }
    return true;
}

void CFloralFlareRoad::Update()
{
    if (m_groundStr)
        m_groundStr->Update(0.0f, kFloralScreenLift, 0.0f);
    for (size_t i = 0; i < m_bursts.size();)
    {
        CEZ2STRParticle* burst = m_bursts[i];
        if (!str_steps::IsRunning(burst))
        {
            FreeParticle(burst);
            m_bursts.erase(m_bursts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        burst->Update(0.0f, kFloralScreenLift, 0.0f);
        ++i;
    }
}

void CFloralFlareRoad::Render()
{
    str_steps::Draw(m_groundStr);
    str_steps::DrawList(m_bursts);
}

void CFloralFlareRoad::Release()
{
    str_steps::Free(m_groundStr);
    str_steps::FreeList(m_bursts);
}
