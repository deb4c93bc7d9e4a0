#include "effect/classes/auras/CAMachineEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kMachineFiles[3] = {
    "a_machine\\a_machine\\a_machine_attack_waiting.str",
    "a_machine\\a_machine\\a_machine_attack.str",
    "a_machine\\a_machine\\a_machine_waiting.str",
};
constexpr float kMachineLift = 8.0f;

} // namespace

CAMachineEffect::CAMachineEffect() : CEffect(1839) {}

CEZ2STRParticle* CAMachineEffect::GetAnimation(int state) const
{
    const auto found = m_animations.find(state);
    return found == m_animations.end() ? nullptr : found->second;
}

bool CAMachineEffect::Init()
{
    m_isExclusive = true;
    for (int state = kAttackWaiting; state <= kWaiting; ++state)
        if (CEZ2STRParticle* particle =
                str_steps::Take(m_position, str_steps::kUpper, kMachineFiles[state], true, state == kWaiting))
            m_animations[state] = particle;
    return true;
}

void CAMachineEffect::Update()
{
    CEZ2STRParticle* particle = GetAnimation(m_currentState);
    if (!particle)
        return;
    particle->position = str_steps::LiftInView(m_position, kMachineLift);
    if (particle->Update(0.0f, 0.0f, 0.0f))
        return;
    if (CEZ2STRParticle* waiting = GetAnimation(kWaiting))
        waiting->Restart();
    m_currentState = kWaiting;
}

void CAMachineEffect::PlayAttack()
{
    CEZ2STRParticle* attack = GetAnimation(kAttack);
    if (!attack)
        return;
    attack->Restart();
    m_currentState = kAttack;
}

void CAMachineEffect::Render()
{
    str_steps::Draw(GetAnimation(m_currentState));
}

void CAMachineEffect::Release()
{
    for (auto& entry : m_animations)
        FreeParticle(entry.second);
    m_animations.clear();
}
