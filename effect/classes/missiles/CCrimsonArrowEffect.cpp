#include "effect/classes/missiles/CCrimsonArrowEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

struct ArrowShot
{
    int effectId;
    const char* file;
    float turn; // added to the screen angle
    float height;
    const char* sound;
};

constexpr ArrowShot kArrowShots[] = {
    {1756, "crimsonarrow\\crimsonarrow\\crimsonarrow.str", 0.0f, -13.0f, "effect\\AG_CRIMSON_ARROW1.wav"},
    {2074, "rhythmshooting\\rhythmshooting_shot\\rhythmshooting_shot.str", 180.0f, -8.0f,
     "effect\\TR_RHYTHMSHOOTING.wav"},
    {2114, "frenzy_shot\\frenzy_shot\\frenzy_shot.str", 0.0f, -4.0f, "effect\\ABC_FRENZY_SHOT.wav"},
    {2154, "unlucky_rush\\unlucky_rush\\unlucky_rush.str", 0.0f, 0.0f, nullptr},
    {2195, "judgement_cross\\judgement_cross_shot\\judgement_cross_shot.str", 180.0f, 0.0f, nullptr},
};

} // namespace

CCrimsonArrowEffect::CCrimsonArrowEffect() : CEffect(1756) {}

bool CCrimsonArrowEffect::Init()
{
    m_arrow = str_steps::Take(m_position, str_steps::kUpper, nullptr, true, false);
    if (!m_arrow)
        return true;
    const float angle = str_steps::ScreenTurn(m_position, m_attachPosition, false);
    for (const ArrowShot& shot : kArrowShots)
    {
        if (shot.effectId != m_effectId)
            continue;
        m_arrow->LoadStr(shot.file);
        m_arrow->rotation = angle + shot.turn;
        m_arrow->offset = {0.0f, shot.height, 0.0f};
        if (shot.sound)
            AddCue(kCueSound, shot.sound, 0, 0.0f);
    }
    return true;
}

void CCrimsonArrowEffect::Update()
{
    if (!m_arrow)
        return;
    m_arrow->position = m_position + m_arrow->offset;
    str_steps::Step(m_arrow);
}

bool CCrimsonArrowEffect::IsAlive()
{
    // An id without a shot has nothing to play: it ends at once rather than never.
    return str_steps::IsRunning(m_arrow);
}

void CCrimsonArrowEffect::Render()
{
    str_steps::Draw(m_arrow);
}

void CCrimsonArrowEffect::Release()
{
    str_steps::Free(m_arrow);
}
