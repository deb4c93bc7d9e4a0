#include "effect/classes/missiles/CJupitelThunderStormEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr const char* kStormBallFile =
    "HYPER_NOVICE\\HN_JUPITEL_THUNDER_STORM\\jupitel_thunder_storm_ball\\jupitel_thunder_storm_ball.str";
constexpr const char* kStormStrikeFormat =
    "HYPER_NOVICE\\HN_JUPITEL_THUNDER_STORM\\jupitel_thunder_storm\\jupitel_thunder_storm_%02d.str";
constexpr const char* kStormSound = "effect\\HYPER_NOVICE\\hu_jupitel_thunder_storm.wav";
constexpr float kStrikeHeight = -15.0f;
// Quadrant signs (x, z) of strike k by k mod 4.
constexpr float kQuadrants[4][2] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};

} // namespace

CJupitelThunderStormEffect::CJupitelThunderStormEffect() : CEffect(2366) {}

bool CJupitelThunderStormEffect::Init()
{
    // A server level above 10 would only make more strikes; level 0 reads as 1.
    const int level = std::min(m_colourParam == 0 ? 1 : m_colourParam, 10);
    const Vec3f way = m_attachPosition - m_position;
    m_velocity = way * (1.0f / static_cast<float>(m_flightTicks));

    m_ball = str_steps::Take(m_position, str_steps::kUpper, kStormBallFile, true, false);
    if (m_ball)
    {
        const Matrix view = CEffectEnvironment::Current().GetViewMatrix();
        m_ball->rotation = GetScreenAngle(m_position, m_attachPosition, &view);
    }

    const int q = (level - 1) / 4;
    const int last = ((level - 1) / 2 + 6) * 150;
    const int range = (10 * q + 25) / 2;
    for (int k = 0, delay = kStrikeIntervalMs; delay <= last; ++k, delay = kStrikeIntervalMs * (k + 1))
    {
        CEZ2STRParticle* strike = AllocEZ2STRParticle(m_position, str_steps::kUpper);
        if (!strike)
            continue;
        const int r1 = range > 0 ? RandomModulo(range) : 0;
        const int r2 = range > 0 ? RandomModulo(range) : 0;
        char file[160];
        std::snprintf(file, sizeof(file), kStormStrikeFormat, RandomModulo(3));
        strike->LoadStr(file);
        const float* sign = kQuadrants[k % 4];
        strike->position = m_attachPosition + Vec3f{sign[0] * (static_cast<float>(r2) + 0.5f), kStrikeHeight,
                                                    sign[1] * (static_cast<float>(r1) + 0.5f)};
        strike->startDelay = delay;
        m_strikes.push_back(strike);
        if (k % 4 == 0)
            AddCue(kCueSound, kStormSound, delay / CEZ2STRParticle::kUpdateMs + 1, 0.0f);
    }
    return true;
}

void CJupitelThunderStormEffect::Update()
{
    if (m_ball)
    {
        if (str_steps::IsRunning(m_ball))
        {
            if (m_frameCounter < m_flightTicks)
                m_ball->position += m_velocity;
            else
                m_ball->position = m_attachPosition;
        }
        str_steps::Step(m_ball);
        if (!str_steps::IsRunning(m_ball))
            str_steps::Free(m_ball);
    }
    for (CEZ2STRParticle* strike : m_strikes)
        str_steps::Step(strike);
}

bool CJupitelThunderStormEffect::IsAlive()
{
    if (str_steps::IsRunning(m_ball))
        return true;
    return str_steps::AnyRunning(m_strikes);
}

void CJupitelThunderStormEffect::Render()
{
    str_steps::Draw(m_ball);
    str_steps::DrawList(m_strikes);
}

void CJupitelThunderStormEffect::Release()
{
    str_steps::Free(m_ball);
    str_steps::FreeList(m_strikes);
}
