#include "effect/classes/missiles/CCresciveBolt.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

CCresciveBolt::CCresciveBolt() : CEffect(1951) {}

bool CCresciveBolt::Init()
{
    const float angle = str_steps::ScreenTurn(m_position, m_attachPosition, true);
    m_bolt = str_steps::Take(m_position, str_steps::kUpper, "crescivebolt\\crescivebolt\\crescivebolt.str",
                             true, false);
    if (m_bolt)
        m_bolt->rotation = angle;
    AddCue(kCueSound, "effect\\WH_CRESCIVE_BOLT.wav", 0, 0.0f);
    return true;
}

void CCresciveBolt::Update()
{
    if (!m_bolt)
        return;
    m_bolt->position = m_position + Vec3f{0.0f, -3.0f, 0.0f};
    str_steps::Step(m_bolt);
}

bool CCresciveBolt::IsAlive()
{
    return str_steps::IsRunning(m_bolt);
}

void CCresciveBolt::Render()
{
    str_steps::Draw(m_bolt);
}

void CCresciveBolt::Release()
{
    str_steps::Free(m_bolt);
}
