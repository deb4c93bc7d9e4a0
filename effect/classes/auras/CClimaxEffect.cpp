#include "effect/classes/auras/CClimaxEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kClimaxTopFile = "climax\\climax\\climax.str";
constexpr const char* kClimaxBottomFiles[5] = {
    "climax\\climax_bottom\\climax_bottom_1.str", "climax\\climax_bottom\\climax_bottom_2.str",
    "climax\\climax_bottom\\climax_bottom_3.str", "climax\\climax_bottom\\climax_bottom_4.str",
    "climax\\climax_bottom\\climax_bottom_5.str",
};
constexpr float kClimaxLift = 10.0f;

} // namespace

CClimaxEffect::CClimaxEffect() : CEffect(1800) {}

bool CClimaxEffect::Init()
{
    m_isExclusive = true;
    m_topAnim = str_steps::Take(m_position, str_steps::kUpper, kClimaxTopFile, true, true);
    const bool known = m_colourParam >= 1 && m_colourParam <= 5;
    m_bottomAnim = str_steps::Take(m_position, str_steps::kGround,
                                   known ? kClimaxBottomFiles[m_colourParam - 1] : nullptr, true, true);
    AddCue(kCueSound, "effect\\AG_CLIMAX.wav", 0, 0.0f);
    return true;
}

void CClimaxEffect::Update()
{
    const bool hasOwner = FindEffectOwner(m_ownerGid) != nullptr;
    for (CEZ2STRParticle* particle : {m_topAnim, m_bottomAnim})
    {
        if (!particle)
            continue;
        particle->position = hasOwner ? str_steps::LiftInView(m_position, kClimaxLift) : m_position;
        str_steps::Step(particle);
        ++particle->age;
    }
}

void CClimaxEffect::Render()
{
    str_steps::Draw(m_topAnim);
    str_steps::Draw(m_bottomAnim);
}

void CClimaxEffect::Release()
{
    str_steps::Free(m_topAnim);
    str_steps::Free(m_bottomAnim);
}
