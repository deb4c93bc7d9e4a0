#include "effect/classes/missiles/CAxeBoomerang.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kBoomerangShieldFile = "shield_shooting\\shield_shooting\\shield_shooting.str";
constexpr const char* kBoomerangAxeFile = "new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str";
constexpr const char* kBoomerangLightAxeFile =
    "mineffect\\new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str";

constexpr float kBoomerangOutStep = 0.05f;
constexpr float kBoomerangOutAngle = 1.745329f; // 100 degrees
constexpr float kBoomerangOutRadius = 20.0f;
constexpr float kBoomerangBackStep = 0.02f;
constexpr float kBoomerangBackAngle = 4.537855f; // 260 degrees
constexpr float kBoomerangBackRadius = 40.0f;

} // namespace

CAxeBoomerang::CAxeBoomerang() : CEffect(1657) {}

bool CAxeBoomerang::Init()
{
    m_particle = AllocEZ2STRParticle(m_current, str_steps::kUpper);
    if (m_particle)
    {
        if (m_effectId == kShieldId)
            m_particle->LoadStr(kBoomerangShieldFile);
        else
            m_particle->LoadStrFile(CEffectEnvironment::Current().IsMinEffect() ? kBoomerangLightAxeFile
                                                                                : kBoomerangAxeFile);
        m_particle->loop = true;
    }
    m_targetPosition = m_attachPosition;
    m_isAlive = true;
    m_isReturning = false;
    m_progress = 1.0f;
    return true;
}

void CAxeBoomerang::Update()
{
    if (!m_particle)
        return;
    CAbleToMakeEffect* owner = str_steps::FindThrower(m_ownerGid, m_targetGid, m_targetPosition);
    if (!owner)
    {
        m_isAlive = false;
        return;
    }

    float angle = kBoomerangBackAngle;
    float radius = kBoomerangBackRadius;
    if (!m_isReturning)
    {
        m_progress -= kBoomerangOutStep;
        if (m_progress <= 0.0f)
            m_isReturning = true;
        angle = kBoomerangOutAngle;
        radius = kBoomerangOutRadius;
    }
    else
        m_progress += kBoomerangBackStep;

    const Vec3f origin = owner->position;
    const Vec3f toTarget = m_targetPosition - origin;
    const float distance = toTarget.Length();
    // Owner and target on one point: the curve has no side to bend to.
    const Vec3f side = distance > 0.0f ? toTarget * (radius / distance) : Vec3f{};
    const Vec3f control = m_targetPosition + str_steps::RotateAboutY(side, angle);
    m_current = str_steps::QuadraticCurve(m_targetPosition, control, origin, m_progress);
    if (m_progress >= 1.0f)
        m_isAlive = false;
    m_particle->position = m_current;
    str_steps::Step(m_particle);
}

void CAxeBoomerang::Render()
{
    str_steps::Draw(m_particle);
}

void CAxeBoomerang::Release()
{
    str_steps::Free(m_particle);
}
