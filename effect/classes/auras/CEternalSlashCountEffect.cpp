#include "effect/classes/auras/CEternalSlashCountEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

#include <cstdio>

CEternalSlashCountEffect::CEternalSlashCountEffect() : CEffect(1913) {}

bool CEternalSlashCountEffect::Init()
{
    if (m_colourParam < 1 || m_colourParam > 5)
        return true;
    char file[96];
    std::snprintf(file, sizeof(file), "eternal_slash\\eternal_slash_count\\eternal_slash_count_%02d.str",
                  m_colourParam);
    m_strParticle = str_steps::Take(m_position, str_steps::kUpper, file, true, false);
    if (m_strParticle)
        m_strParticle->offset = {0.0f, -25.0f, 0.0f};
    return true;
}

void CEternalSlashCountEffect::Update()
{
    if (!m_strParticle)
        return;
    m_strParticle->position = m_position + m_strParticle->offset;
    str_steps::Step(m_strParticle);
}

bool CEternalSlashCountEffect::IsAlive()
{
    return str_steps::IsRunning(m_strParticle);
}

void CEternalSlashCountEffect::Render()
{
    str_steps::Draw(m_strParticle);
}

void CEternalSlashCountEffect::Release()
{
    str_steps::Free(m_strParticle);
}
