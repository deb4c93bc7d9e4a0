#include "effect/classes/auras/CFallenAngelEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/classes/common/StrSteps.h"

#include <cmath>

namespace
{

constexpr float kFeatherScreenLift = -80.0f;
constexpr float kFeatherRise = 10.0f;
constexpr float kZoomRise = 0.0625f;

} // namespace

CFallenAngelEffect::CFallenAngelEffect() : CEffect(1140) {}

bool CFallenAngelEffect::Init()
{
    // Run again by a new cast while the feather plays: the same particle from its start.
    if (m_strParticle)
    {
        // One that ended in this tick, before the manager took it away, plays again too.
        m_strParticle->Restart();
        m_strParticle->lifeSeconds = 0.0f;
    }
    else
        m_strParticle = str_steps::Take(m_position, str_steps::kUpper, "RL_fallen_angel\\Penne.str", false, false);
    if (m_strParticle)
        CParticle::SetUnitQuad(m_strParticle->corners);
    m_startPoint = m_position;
    return true;
}

void CFallenAngelEffect::Update()
{
    if (!m_strParticle)
        return;
    // Along the ground from the owner toward the start point; the owner standing on that
    // point gives no direction, and the feather stays.
    const float dx = m_startPoint.x - m_position.x;
    const float dz = m_startPoint.z - m_position.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length > 0.0f)
    {
        m_strParticle->position.x += dx / length * kDriftPerTick;
        m_strParticle->position.z += dz / length * kDriftPerTick;
    }
    m_strParticle->Update(0.0f, kFeatherScreenLift, 0.0f);
    ++m_strParticle->age;
}

void CFallenAngelEffect::SetPosition(float x, float y, float z)
{
    const float zoom = CEffectEnvironment::Current().GetCameraDistance();
    const Vec3f point{x, y + kFeatherRise + (zoom - kNearestZoom) * kZoomRise, z};
    m_position = point;
    if (m_strParticle)
        m_strParticle->position = point;
}

bool CFallenAngelEffect::IsAlive()
{
    return str_steps::IsRunning(m_strParticle);
}

void CFallenAngelEffect::Render()
{
    str_steps::Draw(m_strParticle);
}

void CFallenAngelEffect::Release()
{
    str_steps::Free(m_strParticle);
}
