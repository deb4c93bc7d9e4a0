#include "effect/classes/auras/CPetitioEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/classes/common/StrSteps.h"

CPetitioEffect::CPetitioEffect() : CEffect(1911) {}

bool CPetitioEffect::Init()
{
    for (CEZ2STRParticle* particle :
         {str_steps::Take(m_position, str_steps::kGround, "petitio\\petitio_bottom\\petitio_bottom.str", true,
                          false),
          str_steps::Take(m_position, str_steps::kUpper, "petitio\\petitio\\petitio.str", true, false)})
        if (particle)
            m_particles.push_back(particle);
    AddCue(kCueShake, nullptr, 6, 0.0f);
    AddCue(kCueSound, "effect\\CD_PETITIO.wav", 0, 0.0f);
    return true;
}

void CPetitioEffect::Update()
{
    for (CEZ2STRParticle* particle : m_particles)
    {
        particle->position = m_position + Vec3f{0.0f, -12.0f, 0.0f};
        str_steps::Step(particle);
    }
}

bool CPetitioEffect::IsAlive()
{
    return str_steps::AnyRunning(m_particles);
}

void CPetitioEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CPetitioEffect::Release()
{
    str_steps::FreeList(m_particles);
}
