#include "effect/classes/missiles/CSavageImpactEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

CSavageImpactEffect::CSavageImpactEffect() : CEffect(1837) {}

bool CSavageImpactEffect::Init()
{
    m_particle = str_steps::Take(m_position, str_steps::kUpper, nullptr, true, false);
    if (!m_particle)
        return true;
    const float angle = str_steps::ScreenTurn(m_position, m_attachPosition, false);
    m_particle->LoadStr("savage_impact\\savage_impact\\savage_impact.str");
    m_particle->rotation = angle;
    AddCue(kCueSound, "effect\\SHC_SAVAGE_IMPACT.wav", 0, 0.0f);
    return true;
}

void CSavageImpactEffect::Update()
{
    if (!m_particle)
        return;
    m_particle->position = m_position + Vec3f{0.0f, -12.0f, 0.0f};
    str_steps::Step(m_particle);
}

bool CSavageImpactEffect::IsAlive()
{
    return str_steps::IsRunning(m_particle);
}

void CSavageImpactEffect::Render()
{
    str_steps::Draw(m_particle);
}

void CSavageImpactEffect::Release()
{
    str_steps::Free(m_particle);
}
