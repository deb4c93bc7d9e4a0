#include "effect/classes/missiles/CStormCannonEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>

namespace
{

constexpr Vec3f kCannonDrawOffset{-1.5f, -17.0f, 0.0f};
constexpr int kCannonFadeStep = 10;

} // namespace

CStormCannonEffect::CStormCannonEffect() : CEffect(1755) {}

bool CStormCannonEffect::Init()
{
    if (CEZ2STRParticle* ground = str_steps::Take(m_position, str_steps::kGround,
                                                  "stormcannon\\stormcannon_bottom\\stormcannon_bottom.str", true,
                                                  true))
        m_particles.push_back(ground);
    if (CEZ2STRParticle* upper =
            str_steps::Take(m_position, str_steps::kUpper, "stormcannon\\stormcannon\\stormcannon.str", true, true))
        m_particles.push_back(upper);
    const Vec3f way = str_steps::AimPoint(*this) - m_position;
    // A target on the start point gives no way to fly: the shot stays and fades.
    m_direction = way.Normalized();
    m_start = m_position;
    m_current = m_position;
    m_speed = 1.7;
    m_range = way.Length();
    m_alpha = 255;
    AddCue(kCueSound, "effect\\AG_STORM_CANNON.wav", 0, 0.0f);
    return true;
}

void CStormCannonEffect::Update()
{
    m_current = m_current + m_direction * static_cast<float>(m_speed);
    m_position = m_current;
    const double travelled = (m_current - m_start).Length();
    // Past the target it fades; a shot with no way to fly fades from the first tick.
    if (m_range <= 0.0 || travelled > m_range)
        m_alpha = std::max(m_alpha - kCannonFadeStep, 0);
    for (CEZ2STRParticle* particle : m_particles)
    {
        particle->alphaFactor = static_cast<float>(m_alpha) / 255.0f;
        particle->position = m_position + kCannonDrawOffset;
        str_steps::Step(particle);
    }
}

bool CStormCannonEffect::IsAlive()
{
    return m_alpha > 0;
}

void CStormCannonEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CStormCannonEffect::Release()
{
    str_steps::FreeList(m_particles);
}
