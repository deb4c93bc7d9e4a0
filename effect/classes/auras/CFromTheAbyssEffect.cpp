#include "effect/classes/auras/CFromTheAbyssEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kAbyssCreateFile =
    "from_the_abyss\\from_the_abyss_shadowball_create\\from_the_abyss_shadowball_create.str";
constexpr const char* kAbyssIdleFile =
    "from_the_abyss\\from_the_abyss_shadowball\\from_the_abyss_shadowball.str";
constexpr const char* kAbyssDieFile =
    "from_the_abyss\\from_the_abyss_shadowball_die\\from_the_abyss_shadowball_die.str";

} // namespace

CFromTheAbyssEffect::CFromTheAbyssEffect()
    : CEffect(kEffectId), m_ballSlots{{0, {0.8f, {-4.8f, -9.1f, 0.0f}}},
                                      {1, {0.6f, {-3.4f, -12.8f, 0.0f}}},
                                      {2, {0.5f, {-0.7f, -14.0f, 0.0f}}},
                                      {3, {0.7f, {2.7f, -14.0f, 0.0f}}},
                                      {4, {0.4f, {4.3f, -10.0f, 0.0f}}}}
{
}

bool CFromTheAbyssEffect::Init()
{
    m_isExclusive = true;
    return true;
}

CEZ2STRParticle* CFromTheAbyssEffect::TakeBall(const char* file, float scale, const Vec3f& offset,
                                               bool loop) const
{
    CEZ2STRParticle* particle = str_steps::Take(m_position, str_steps::kUpper, file, true, loop);
    if (particle)
    {
        particle->zoom = scale;
        particle->offset = offset;
    }
    return particle;
}

void CFromTheAbyssEffect::SetBallCount(int64_t count)
{
    if (count < 0 || count > m_maxBalls)
        return;
    for (int64_t i = m_ballCount; i < count; ++i)
    {
        Ball& ball = m_balls[i];
        FreeParticle(ball.particle);
        const BallSlot& slot = m_ballSlots[i];
        ball.particle = TakeBall(kAbyssCreateFile, slot.scale, slot.offset, false);
        ball.state = ball.particle ? BALL_CREATING : BALL_GONE;
    }
    for (int64_t i = m_ballCount - 1; i >= count; --i)
    {
        const auto found = m_balls.find(i);
        if (found == m_balls.end() || !found->second.particle)
            continue;
        CEZ2STRParticle* old = found->second.particle;
        const float scale = old->zoom;
        const Vec3f offset = old->offset;
        FreeParticle(old);
        found->second.particle = TakeBall(kAbyssDieFile, scale, offset, false);
        found->second.state = BALL_DYING;
    }
    m_ballCount = count;
}

void CFromTheAbyssEffect::Place(CEZ2STRParticle* particle) const
{
    particle->position = str_steps::OffsetInView(m_position, particle->offset);
    str_steps::Step(particle);
}

void CFromTheAbyssEffect::Update()
{
    for (auto& [index, ball] : m_balls)
    {
        CEZ2STRParticle* particle = ball.particle;
        if (!particle)
            continue;
        switch (ball.state)
        {
        case BALL_CREATING:
            if (str_steps::IsRunning(particle))
                Place(particle);
            else
            {
                ball.particle = TakeBall(kAbyssIdleFile, particle->zoom, particle->offset, true);
                ball.state = BALL_IDLE;
                FreeParticle(particle);
            }
            break;
        case BALL_IDLE:
            Place(particle);
            break;
        case BALL_DYING:
            if (str_steps::IsRunning(particle))
                Place(particle);
            else
            {
                FreeParticle(particle);
                ball = Ball{};
            }
            break;
        default:
            break;
        }
    }
}

void CFromTheAbyssEffect::Render()
{
    for (const auto& [index, ball] : m_balls)
        str_steps::Draw(ball.particle);
}

void CFromTheAbyssEffect::Release()
{
    for (auto& [index, ball] : m_balls)
        FreeParticle(ball.particle);
    m_balls.clear();
}
