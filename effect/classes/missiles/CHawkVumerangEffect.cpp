#include "effect/classes/missiles/CHawkVumerangEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* kHawkFile = "hawkvumerang\\hawkvumerang\\hawkvumerang.str";
constexpr const char* kHawkSound = "effect\\WH_HAWKBOOMERANG.wav";
constexpr double kHawkPi = 3.141592;

} // namespace

CHawkVumerangEffect::CHawkVumerangEffect() : CEffect(1968) {}

float CHawkVumerangEffect::TurnOf(double radians)
{
    return static_cast<float>(360.0 - radians / kHawkPi * 180.0);
}

bool CHawkVumerangEffect::Init()
{
    m_startTime = platform::Clock::Milliseconds();
    m_startPoint = m_position;
    m_endPoint = str_steps::AimPoint(*this);
    m_centre = {(m_startPoint.x + m_endPoint.x) / 2.0f, (m_startPoint.y + m_endPoint.y) / 2.0f,
                (m_startPoint.z + m_endPoint.z) / 2.0f};
    const double dx = m_endPoint.x - m_startPoint.x;
    const double dy = m_endPoint.y - m_startPoint.y;
    const double dz = m_endPoint.z - m_startPoint.z;
    m_radius = std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0;
    // The target on the owner's own spot gives a circle of no size: the trail stays on
    // the start point, turned at angle 0.
    m_startAngle = 0.0;
    if (m_radius > 0.0)
    {
        m_startAngle = std::acos(std::clamp((m_startPoint.x - m_centre.x) / m_radius, -1.0, 1.0));
        if (m_centre.z > m_startPoint.z)
            m_startAngle = kFullTurn - m_startAngle;
    }
    for (int64_t i = 0; i < m_trailLength; ++i)
    {
        if (CEZ2STRParticle* hawk = str_steps::Take(m_position, str_steps::kUpper, kHawkFile, false, true))
        {
            hawk->rotation = TurnOf(m_startAngle);
            m_trail.push_back(hawk);
        }
    }
    AddCue(kCueSound, kHawkSound, 0, 0.0f);
    return true;
}

void CHawkVumerangEffect::Update()
{
    if (m_trail.empty())
        return;
    CEZ2STRParticle* oldest = m_trail.back();
    m_trail.pop_back();
    // The part of the circle flown, by the clock; a flight of no time is over at once.
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_startTime;
    const double t =
        m_duration > 0 ? static_cast<double>(elapsed) / (2.0 * m_duration) * m_sweep : m_sweep;
    if (t < m_sweep)
    {
        double a = m_startAngle + t;
        if (a > kFullTurn)
            a -= kFullTurn;
        oldest->rotation = TurnOf(a);
        oldest->position = {static_cast<float>(m_centre.x + m_radius * std::cos(a) + m_flightOffset.x),
                            m_centre.y + m_flightOffset.y,
                            static_cast<float>(m_centre.z + m_radius * std::sin(a) + m_flightOffset.z)};
        m_trail.push_front(oldest);
    }
    else
    {
        m_retired.push_back(oldest);
    }
    // The newest full size and opaque, each older place a tenth less; a trail that has
    // lost members starts that many tenths down.
    int64_t k = m_trailLength - static_cast<int64_t>(m_trail.size());
    for (CEZ2STRParticle* hawk : m_trail)
    {
        const float s = 1.0f - static_cast<float>(k) / static_cast<float>(m_trailLength);
        hawk->zoom = s;
        hawk->alphaFactor = s;
        str_steps::Step(hawk);
        ++k;
    }
}

bool CHawkVumerangEffect::IsAlive()
{
    return !m_trail.empty();
}

void CHawkVumerangEffect::Render()
{
    for (CEZ2STRParticle* hawk : m_trail)
        str_steps::Draw(hawk);
}

void CHawkVumerangEffect::Release()
{
    for (CEZ2STRParticle* hawk : m_retired)
        FreeParticle(hawk);
    m_retired.clear();
    for (CEZ2STRParticle* hawk : m_trail)
        FreeParticle(hawk);
    m_trail.clear();
}
