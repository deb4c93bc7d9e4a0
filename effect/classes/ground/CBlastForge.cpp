#include "effect/classes/ground/CBlastForge.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"
#include "platform/time/Clock.h"

namespace
{

constexpr const char* kForgeLoopFile = "blast_forge\\blast_forge\\blast_forge_5s.str";
constexpr const char* kForgeLoopBottomFile = "blast_forge\\blast_forge\\blast_forge_5s_bottom.str";
constexpr const char* kForgeBurstFile = "blast_forge\\blast_forge\\blast_forge.str";
constexpr const char* kForgeBurstBottomFile = "blast_forge\\blast_forge\\blast_forge_bottom.str";
constexpr float kForgeLift = 8.0f;

} // namespace

CBlastForge::CBlastForge() : CEffect(2341), m_lastBurstTime(platform::Clock::Milliseconds()) {}

bool CBlastForge::Init()
{
    m_isExclusive = true;
    m_loopParticle = AllocEZ2STRParticle(m_position, str_steps::kUpper);
    m_loopBottom = AllocEZ2STRParticle(m_position, str_steps::kGround);
    if (m_loopParticle && m_loopBottom)
    {
        m_loopParticle->LoadStrFile(kForgeLoopFile);
        m_loopBottom->LoadStrFile(kForgeLoopBottomFile);
        m_loopParticle->loop = true;
        m_loopBottom->loop = true;
    }
    StartBurst();
    return true;
}

void CBlastForge::StartBurst()
{
    str_steps::Free(m_burstParticle);
    str_steps::Free(m_burstBottom);
    m_burstParticle = AllocEZ2STRParticle(m_position, str_steps::kUpper);
    m_burstBottom = AllocEZ2STRParticle(m_position, str_steps::kGround);
    if (m_burstParticle && m_burstBottom)
    {
        m_burstParticle->LoadStrFile(kForgeBurstFile);
        m_burstBottom->LoadStrFile(kForgeBurstBottomFile);
    }
}

void CBlastForge::Place(CEZ2STRParticle* particle) const
{
    if (!particle)
        return;
    particle->position = str_steps::LiftInView(m_position, kForgeLift);
    str_steps::Step(particle);
}

void CBlastForge::Update()
{
    Place(m_loopParticle);
    Place(m_loopBottom);
    if (m_burstParticle && m_burstBottom)
    {
        if (str_steps::IsRunning(m_burstParticle))
        {
            Place(m_burstParticle);
            Place(m_burstBottom);
        }
        else
        {
            str_steps::Free(m_burstParticle);
            str_steps::Free(m_burstBottom);
        }
    }
    // A clock that went back starts nothing until it has caught up again.
    const int64_t now = platform::Clock::Milliseconds();
    if (now - m_lastBurstTime >= kBurstPeriodMs)
    {
        m_lastBurstTime = now;
        StartBurst();
    }
}

void CBlastForge::Render()
{
    if (!m_burstParticle)
    {
        str_steps::Draw(m_loopParticle);
        str_steps::Draw(m_loopBottom);
    }
    str_steps::Draw(m_burstParticle);
    str_steps::Draw(m_burstBottom);
}

void CBlastForge::Release()
{
    str_steps::Free(m_loopParticle);
    str_steps::Free(m_loopBottom);
    str_steps::Free(m_burstParticle);
    str_steps::Free(m_burstBottom);
}
