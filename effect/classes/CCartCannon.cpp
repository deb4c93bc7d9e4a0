#include "effect/classes/CCartCannon.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/StrSteps.h"

#include <cmath>

namespace
{

constexpr const char* kCannonBallFile = "new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
constexpr const char* kCannonLightBallFile =
    "mineffect\\new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
// Below this way the ball moves 4 units a tick instead of a tenth of the way.
constexpr float kCannonShortWay = 40.0f;

} // namespace

CCartCannon::CCartCannon() : CEffect(1357) {}

bool CCartCannon::Init()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const Vec3f launch = m_position;
    m_particle = AllocEZ2STRParticle(launch, str_steps::kUpper);
    if (m_particle)
    {
        m_particle->LoadStrFile(environment.IsMinEffect() ? kCannonLightBallFile : kCannonBallFile);
        m_particle->loop = true;
    }
    m_speedFactor = 1.0f;
    m_startDelay = 0;
    m_tick = 0;

    const Vec3f from{launch.x, launch.y - kLift, launch.z};
    const Vec3f to{m_attachPosition.x, m_attachPosition.y - kLift, m_attachPosition.z};
    const Vec3f way = to - from;
    m_step = way * 0.1f;
    const float distance = way.Length();
    // A launch on the target's own point has no way to go: the ball stays and points at
    // angle 0.
    if (distance > 0.0f && distance < kCannonShortWay)
    {
        m_speedFactor = kCannonShortWay / distance;
        m_step *= m_speedFactor;
    }
    m_base = distance > 0.0f ? from + way * (kStartAhead / distance) : from;
    m_current = m_base;
    m_position = m_base;

    if (m_particle)
    {
        float angle = 0.0f;
        if (distance > 0.0f)
        {
            float a = std::atan2(to.z - m_base.z, to.x - m_base.x) / kEffectPi * 180.0f +
                      environment.GetCameraLongitude();
            if (a < 0.0f)
                a += 360.0f;
            angle = 270.0f - a;
            if (angle < 0.0f)
                angle += 360.0f;
        }
        m_particle->rotation = angle;
    }
    return true;
}

void CCartCannon::Update()
{
    if (m_startDelay > 0)
    {
        m_startDelay -= CEZ2STRParticle::kUpdateMs;
        return;
    }
    if (m_particle)
    {
        m_current = m_step * static_cast<float>(m_tick) + m_base;
        m_position = m_current;
        m_particle->position = m_current;
        str_steps::Step(m_particle);
    }
    ++m_tick;
}

void CCartCannon::Render()
{
    str_steps::Draw(m_particle);
}

void CCartCannon::Release()
{
    str_steps::Free(m_particle);
}
