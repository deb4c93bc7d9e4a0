#include "effect/classes/auras/CEternalSlashAttackEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr Vec3f kSlashOffset{0.0f, -13.0f, 0.0f};

} // namespace

CEternalSlashAttackEffect::CEternalSlashAttackEffect() : CEffect(1912) {}

bool CEternalSlashAttackEffect::Init()
{
    if (CEZ2STRParticle* ground =
            str_steps::Take(m_position, str_steps::kGround,
                            "eternal_slash\\eternal_slash_bottom\\eternal_slash_bottom.str", true, false))
    {
        ground->offset = kSlashOffset;
        m_particles.push_back(ground);
    }
    CEZ2STRParticle* upper = str_steps::Take(m_position, str_steps::kUpper,
                                             "eternal_slash\\eternal_slash\\eternal_slash.str", true, false);
    if (!upper)
        return true;
    upper->offset = kSlashOffset;
    m_particles.push_back(upper);
    return true;
}

void CEternalSlashAttackEffect::Update()
{
    for (CEZ2STRParticle* particle : m_particles)
    {
        particle->position = m_position + particle->offset;
        str_steps::Step(particle);
    }
}

bool CEternalSlashAttackEffect::IsAlive()
{
    return str_steps::AnyRunning(m_particles);
}

void CEternalSlashAttackEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CEternalSlashAttackEffect::Release()
{
    str_steps::FreeList(m_particles);
}
