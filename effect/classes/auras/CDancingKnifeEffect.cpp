#include "effect/classes/auras/CDancingKnifeEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kKnifeFirstBottom =
    "dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_01.str";
constexpr const char* kKnifeFirst = "dancing_knife\\dancing_knife\\dancing_knife_skill_01.str";
constexpr const char* kKnifeLoopBottom =
    "dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_02.str";
constexpr const char* kKnifeLoop = "dancing_knife\\dancing_knife\\dancing_knife_skill_02.str";
constexpr Vec3f kKnifeLift{0.0f, -12.0f, 0.0f};

void AppendTaken(std::vector<CEZ2STRParticle*>& list, CEZ2STRParticle* particle)
{
    if (particle)
        list.push_back(particle);
}

} // namespace

CDancingKnifeEffect::CDancingKnifeEffect() : CEffect(1829) {}

bool CDancingKnifeEffect::Init()
{
    m_loopStarted = false;
    AppendTaken(m_firstPair, str_steps::Take(m_position, str_steps::kGround, kKnifeFirstBottom, true, false));
    AppendTaken(m_firstPair, str_steps::Take(m_position, str_steps::kUpper, kKnifeFirst, true, false));
    AddCue(kCueSound, "effect\\SHC_DANCING_KNIFE.wav", 0, 0.0f);
    return true;
}

void CDancingKnifeEffect::Update()
{
    for (size_t i = 0; i < m_firstPair.size();)
    {
        CEZ2STRParticle* particle = m_firstPair[i];
        if (!str_steps::IsRunning(particle))
        {
            FreeParticle(particle);
            m_firstPair.erase(m_firstPair.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        particle->position = m_position + kKnifeLift;
        str_steps::Step(particle);
        ++i;
    }
    if (m_firstPair.empty() && !m_loopStarted)
    {
        m_loopStarted = true;
        AppendTaken(m_loopPair,
                    str_steps::Take(m_position, str_steps::kGround, kKnifeLoopBottom, true, true));
        AppendTaken(m_loopPair, str_steps::Take(m_position, str_steps::kUpper, kKnifeLoop, true, true));
    }
    for (CEZ2STRParticle* particle : m_loopPair)
    {
        particle->position = m_position + kKnifeLift;
        str_steps::Step(particle);
    }
}

void CDancingKnifeEffect::Render()
{
    str_steps::DrawList(m_firstPair);
    str_steps::DrawList(m_loopPair);
}

void CDancingKnifeEffect::Release()
{
    str_steps::FreeList(m_firstPair);
    str_steps::FreeList(m_loopPair);
}
