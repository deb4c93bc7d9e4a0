#include "effect/classes/auras/CRandomHitEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

#include <iterator>

namespace
{

constexpr float kRandomHitX[3] = {0.0f, 4.0f, -4.0f};
constexpr float kRandomHitY[3] = {-7.0f, -6.0f, -5.0f};
constexpr float kRandomHitTurn[3] = {0.0f, 320.0f, 40.0f};

const char* RandomHitFile(int effectId)
{
    if (effectId == 2080)
        return "4ig_secondfalth\\secondfalth_hit\\secondfalth_hit.str";
    if (effectId == 2082)
        return "4iq_secondjudgement\\secondjudgement\\secondjudgement.str";
    return nullptr;
}

} // namespace

CRandomHitEffect::CRandomHitEffect() : CEffect(2080) {}

int64_t& CRandomHitEffect::NextRow()
{
    static int64_t row = 0;
    return row;
}

bool CRandomHitEffect::Init()
{
    int64_t& next = NextRow();
    m_particle = str_steps::Take(m_position, str_steps::kUpper, nullptr, true, false);
    if (const char* file = RandomHitFile(m_effectId); m_particle && file)
    {
        // The counter picks the row; the index stays within the three rows whatever it holds.
        const size_t row = static_cast<size_t>(next) % std::size(kRandomHitX);
        m_particle->LoadStr(file);
        m_particle->offset = {kRandomHitX[row], kRandomHitY[row], 0.0f};
        m_particle->rotation = kRandomHitTurn[row];
        m_particle->startDelay = static_cast<int32_t>(next) * 200;
    }
    next = next < 2 ? next + 1 : 0;
    return true;
}

void CRandomHitEffect::Update()
{
    if (!m_particle)
        return;
    m_particle->position = m_position + m_particle->offset;
    m_particle->Update(0.0f, 0.0f, 0.0f);
    m_alive = m_particle->Update(0.0f, 0.0f, 0.0f);
}

void CRandomHitEffect::Render()
{
    str_steps::Draw(m_particle);
}

void CRandomHitEffect::Release()
{
    str_steps::Free(m_particle);
}
