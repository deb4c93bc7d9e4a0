#include "effect/classes/missiles/CCartCannon.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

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
    const Vec3f from{launch.x, launch.y - kLift, launch.z};
    const Vec3f to{m_attachPosition.x, m_attachPosition.y - kLift, m_attachPosition.z};
    // A launch on the target's own point has no way to go: the ball stays and points at
    // angle 0.
    m_flight.Aim(from, to, kSteps, kCannonShortWay, kStartAhead);
    m_position = m_flight.base;

    if (m_particle)
    {
        float angle = 0.0f;
        if (to != from)
        {
            float a = std::atan2(to.z - m_flight.base.z, to.x - m_flight.base.x) / kEffectPi * 180.0f +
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
    m_flight.Advance(m_particle, m_position);
}

void CCartCannon::Render()
{
    str_steps::Draw(m_particle);
}

void CCartCannon::Release()
{
    str_steps::Free(m_particle);
}
