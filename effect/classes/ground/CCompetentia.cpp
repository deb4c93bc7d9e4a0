#include "effect/classes/ground/CCompetentia.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kCastFile = "competentia\\competentia_cast_particle\\competentia_cast_particle.str";
constexpr float kCastScreenLift = -80.0f;

} // namespace

CCompetentia::CCompetentia() : CEffect(1851) {}

bool CCompetentia::Init()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    for (int i = 0; i < kCount; ++i)
    {
        float x = 0.0f;
        float z = 0.0f;
        RandomPointInDisc(m_position.x, m_position.z, kRadius, x, z);
        const Vec3f point{x, environment.GetGroundHeight(x, z), z};
        if (CEZ2STRParticle* particle = str_steps::Take(point, str_steps::kUpper, kCastFile, false, true))
            m_particles.push_back(particle);
    }
    AddCue(kCueSound, "effect\\EF_BeginSpell.wav", 0, 0.0f);
    return true;
}

void CCompetentia::Update()
{
    for (size_t i = 0; i < m_particles.size();)
    {
        CEZ2STRParticle* particle = m_particles[i];
        if (str_steps::IsRunning(particle))
        {
            particle->Update(0.0f, kCastScreenLift, 0.0f);
            ++i;
            continue;
        }
        FreeParticle(particle);
        m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CCompetentia::SetPlayTime(int ms)
{
    for (CEZ2STRParticle* particle : m_particles)
        particle->timeBudget = ms;
}

void CCompetentia::Render()
{
    str_steps::DrawList(m_particles);
}

void CCompetentia::Release()
{
    str_steps::FreeList(m_particles);
}
