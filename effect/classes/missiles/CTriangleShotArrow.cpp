#include "effect/classes/missiles/CTriangleShotArrow.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <cmath>

namespace
{

// Nearer targets than this are flown at the speed of this distance.
constexpr float kNearReach = 40.0f;
constexpr float kArrowLead = 4.0f;
constexpr float kArrowLift = 10.0f;

} // namespace

CTriangleShotArrow::CTriangleShotArrow() : CEffect(1324) {}

bool CTriangleShotArrow::Init()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const char* file = environment.IsMinEffect()
                           ? "mineffect\\new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str"
                           : "new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str";
    m_particle = str_steps::Take(m_position, str_steps::kUpper, file, true, true);

    const Vec3f from{m_position.x, m_position.y - kArrowLift, m_position.z};
    const Vec3f aim = str_steps::AimPoint(*this);
    const Vec3f target{aim.x, aim.y - kArrowLift, aim.z};
    // A target on the start point leaves the arrow in place for its eight steps.
    m_flight.Aim(from, target, kSteps, kNearReach, kArrowLead);
    m_position = m_flight.base;

    if (m_particle)
    {
        float a = 0.0f;
        const float dx = target.x - m_flight.base.x;
        const float dz = target.z - m_flight.base.z;
        if (dx != 0.0f || dz != 0.0f)
            a = std::atan2(dz, dx) / kEffectPi * 180.0f;
        a += environment.GetCameraLongitude();
        if (a < 0.0f)
            a += 360.0f;
        m_particle->rotation = 360.0f - a;
    }
    return true;
}

void CTriangleShotArrow::Update()
{
    m_flight.Advance(m_particle, m_position);
}

void CTriangleShotArrow::Render()
{
    str_steps::Draw(m_particle);
}

void CTriangleShotArrow::Release()
{
    str_steps::Free(m_particle);
}
