#include "effect/classes/auras/CTalismanMarkEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

constexpr int kTalismanKind = 13;

// Start, loop and end animation of each guardian.
constexpr const char* kTalismanFiles[4][3] = {
    {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_start.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_loop.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_end.str"},
    {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_start.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_loop.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_end.str"},
    {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_start.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_loop.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_end.str"},
    {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_start.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_loop.str",
     "SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_end.str"},
};

} // namespace

CTalismanMarkEffect::CTalismanMarkEffect() : CEffect(kEffectId) {}

CEZ2STRParticle* CTalismanMarkEffect::TakeMark(int guardian, int angle, int phase) const
{
    CEZ2STRParticle* mark = str_steps::Take(m_position, kTalismanKind, kTalismanFiles[guardian][phase], true,
                                            phase == PHASE_LOOP);
    if (!mark)
        return nullptr;
    mark->index = guardian;
    mark->iparam1 = angle;
    mark->phaseByte = static_cast<uint8_t>(phase);
    return mark;
}

bool CTalismanMarkEffect::Init()
{
    m_isExclusive = true;
    const uint32_t count = std::min<uint32_t>(static_cast<uint32_t>(m_colourParam), kMaxMarks);
    for (int i = 0; i < static_cast<int>(count); ++i)
    {
        // Opposite pairs: 0, 180, 90, 270 degrees.
        const int angle = (i / 2 + (i % 2) * 2) * 90;
        m_marks.push_back(TakeMark(i, angle, PHASE_START));
    }
    return true;
}

void CTalismanMarkEffect::Orbit(CEZ2STRParticle* mark) const
{
    if (mark->phaseByte == PHASE_LOOP)
        mark->iparam1 = (mark->iparam1 + 1) % 360;
    const float a = EffectRadians(static_cast<float>(mark->iparam1));
    const Vec3f offset{std::cos(a) * kOrbitRadius, std::sin(a) * kOrbitRadius - kOrbitLift, 0.0f};
    mark->position = str_steps::OffsetInView(m_position, offset);
    str_steps::Step(mark);
}

void CTalismanMarkEffect::Update()
{
    for (size_t i = 0; i < m_marks.size();)
    {
        CEZ2STRParticle*& mark = m_marks[i];
        // A mark the pool could not give has nothing to show: it leaves, so an effect whose
        // marks have all ended does end.
        if (!mark)
        {
            m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (mark->phaseByte == PHASE_START && !str_steps::IsRunning(mark))
        {
            CEZ2STRParticle* looping = TakeMark(mark->index, mark->iparam1, PHASE_LOOP);
            FreeParticle(mark);
            mark = looping;
            if (!mark)
                continue;
        }
        else if (mark->phaseByte == PHASE_END && !str_steps::IsRunning(mark))
        {
            FreeParticle(mark);
            m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Orbit(mark);
        ++i;
    }
}

void CTalismanMarkEffect::PlayEndAnimation()
{
    for (CEZ2STRParticle*& mark : m_marks)
    {
        if (!mark)
            continue;
        CEZ2STRParticle* ending = TakeMark(mark->index, mark->iparam1, PHASE_END);
        FreeParticle(mark);
        mark = ending;
    }
}

void CTalismanMarkEffect::Render()
{
    str_steps::DrawList(m_marks);
}

void CTalismanMarkEffect::Release()
{
    str_steps::FreeList(m_marks);
}
