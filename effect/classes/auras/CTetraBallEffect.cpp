#include "effect/classes/auras/CTetraBallEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

const char* BallFileOf(int effectId)
{
    switch (effectId)
    {
    case CTetraBallEffect::kFireId:
        return "tetravortex\\tetra_ball_01_fire\\tetra_01_fire.str";
    case CTetraBallEffect::kWaterId:
        return "tetravortex\\tetra_ball_04_water\\tetra_04_water.str";
    case CTetraBallEffect::kWindId:
        return "tetravortex\\tetra_ball_02_wind\\tetra_02_wind.str";
    case CTetraBallEffect::kEarthId:
        return "tetravortex\\tetra_ball_03_earth\\tetra_03_earth.str";
    default:
        return nullptr;
    }
}

bool IsBallSlot(int slot)
{
    return slot >= 0 && slot < CTetraBallEffect::kSlots;
}

} // namespace

CTetraBallEffect::CTetraBallEffect() : CEffect(kFireId) {}

CEZ2STRParticle* CTetraBallEffect::TakeBall(int effectId) const
{
    return str_steps::Take(m_position, str_steps::kUpper, BallFileOf(effectId), true, true);
}

bool CTetraBallEffect::Init()
{
    m_isExclusive = true;
    m_balls[0] = TakeBall(m_effectId);
    Resync();
    return true;
}

void CTetraBallEffect::AddBall(int effectId, int slot)
{
    if (!IsBallSlot(slot))
        return;
    CEZ2STRParticle* ball = TakeBall(effectId);
    str_steps::Free(m_balls[slot]);
    m_balls[slot] = ball;
    Resync();
}

void CTetraBallEffect::RemoveBall(int slot)
{
    if (!IsBallSlot(slot) || !m_balls[slot])
        return;
    str_steps::Free(m_balls[slot]);
    Resync();
}

int CTetraBallEffect::GetBallCount() const
{
    int count = 0;
    for (const CEZ2STRParticle* ball : m_balls)
        if (ball)
            ++count;
    return count;
}

void CTetraBallEffect::MoveToSlot(int slot)
{
    if (slot == 0 || !IsBallSlot(slot))
        return;
    // A ball already in the target slot is given back rather than lost.
    if (m_balls[0])
    {
        str_steps::Free(m_balls[slot]);
        m_balls[slot] = m_balls[0];
    }
    m_balls[0] = nullptr;
}

void CTetraBallEffect::Resync()
{
    const int count = GetBallCount();
    if (count <= 1)
        return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (CEZ2STRParticle* ball = m_balls[slot])
        {
            ball->Restart();
            ball->FastForward(static_cast<float>(slot) / static_cast<float>(count));
        }
}

void CTetraBallEffect::Update()
{
    for (CEZ2STRParticle* ball : m_balls)
        if (ball)
        {
            ball->position = m_position;
            str_steps::Step(ball);
            ++ball->age;
        }
}

void CTetraBallEffect::Render()
{
    for (CEZ2STRParticle* ball : m_balls)
        str_steps::Draw(ball);
}

void CTetraBallEffect::Release()
{
    for (CEZ2STRParticle*& ball : m_balls)
        str_steps::Free(ball);
}
