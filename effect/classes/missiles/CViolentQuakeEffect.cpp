#include "effect/classes/missiles/CViolentQuakeEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <cstdio>

CViolentQuakeEffect::CViolentQuakeEffect() : CEffect(1760) {}

void CViolentQuakeEffect::Append(int kind, const char* file, const Vec3f& offset)
{
    if (CEZ2STRParticle* particle = str_steps::Take(m_position, kind, file, true, false))
    {
        particle->offset = offset;
        m_particles.push_back(particle);
    }
}

bool CViolentQuakeEffect::Init()
{
    if (m_effectId == 1760)
    {
        char file[80];
        std::snprintf(file, sizeof(file), "violentquake\\violentquake\\violentquake_%02d.str",
                      RandomModulo(3) + 1);
        Append(str_steps::kUpper, file, {0.0f, -8.0f, 0.0f});
        AddCue(kCueSound, "effect\\AG_VIOLENT_QUAKE.wav", 0, 0.0f);
    }
    else if (m_effectId == 1798)
    {
        const bool second = RandomModulo(2) == 1;
        Append(str_steps::kGround,
               second ? "allbloom\\allbloom_bomb\\allbloom_bomb02_bottom.str"
                      : "allbloom\\allbloom_bomb\\allbloom_bomb01_bottom.str",
               {});
        Append(str_steps::kUpper,
               second ? "allbloom\\allbloom_bomb\\allbloom_bomb02.str"
                      : "allbloom\\allbloom_bomb\\allbloom_bomb01.str",
               {});
        AddCue(kCueSound, "effect\\AG_ALL_BLOOM.wav", 0, 0.0f);
    }
    return true;
}

void CViolentQuakeEffect::Update()
{
    for (CEZ2STRParticle* particle : m_particles)
    {
        particle->position = str_steps::OffsetInView(m_position, particle->offset);
        str_steps::Step(particle);
    }
}

bool CViolentQuakeEffect::IsAlive()
{
    return str_steps::AnyRunning(m_particles);
}

void CViolentQuakeEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CViolentQuakeEffect::Release()
{
    str_steps::FreeList(m_particles);
}
