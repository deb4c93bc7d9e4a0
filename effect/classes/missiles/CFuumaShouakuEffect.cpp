#include "effect/classes/missiles/CFuumaShouakuEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kFuumaMissileFile =
    "SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU\\fuumashouaku\\fuumashouaku.str";
constexpr const char* kFuumaImpactFile =
    "SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU\\fuumashouaku_00\\fuumashouaku_00.str";
constexpr const char* kFuumaImpactSound = "effect\\SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU.wav";

} // namespace

CFuumaShouakuEffect::CFuumaShouakuEffect() : CEffect(2352) {}

bool CFuumaShouakuEffect::Init()
{
    m_isExclusive = true;
    m_missile = str_steps::Take(m_position, str_steps::kUpper, kFuumaMissileFile, true, false);
    if (!m_missile)
        return true;
    const Vec3f way = m_attachPosition - m_position;
    const float distance = way.Length();
    // A target on the effect's own place: no flight, the impact shows at once.
    m_flightTicks = static_cast<int32_t>(distance * 0.5f);
    m_velocity = distance > 0.0f ? way * (kSpeed / distance) : Vec3f{};
    const Matrix view = CEffectEnvironment::Current().GetViewMatrix();
    m_missile->rotation = GetScreenAngle(m_position, m_attachPosition, &view);
    return true;
}

void CFuumaShouakuEffect::Update()
{
    if (m_frameCounter < m_flightTicks)
    {
        if (m_missile)
            m_missile->position += m_velocity;
    }
    else if (!m_impact)
    {
        str_steps::Free(m_missile);
        m_impact = str_steps::Take(m_attachPosition, str_steps::kUpper, kFuumaImpactFile, true, true);
        if (m_impact)
            AddCue(kCueSound, kFuumaImpactSound, m_flightTicks + 1, 0.0f);
    }
    else if (m_impact->frame == 1 && !m_counterReset)
    {
        m_counterReset = true;
        // Once, at the impact's first played tick: the counter goes back to the arrival so
        // the impact's sound is due again.
        m_frameCounter = m_flightTicks;
    }
    str_steps::Step(m_missile);
    str_steps::Step(m_impact);
}

void CFuumaShouakuEffect::Render()
{
    str_steps::Draw(m_missile);
    str_steps::Draw(m_impact);
}

void CFuumaShouakuEffect::Release()
{
    str_steps::Free(m_missile);
    str_steps::Free(m_impact);
}
