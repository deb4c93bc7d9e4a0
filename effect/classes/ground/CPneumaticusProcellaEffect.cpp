#include "effect/classes/ground/CPneumaticusProcellaEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <cstdio>

namespace
{

constexpr float kProcellaX[6] = {-12.0f, -6.0f, 0.0f, 0.0f, 6.0f, 12.0f};
constexpr float kProcellaZ[9] = {-12.0f, -10.0f, -6.0f, -4.0f, 0.0f, 4.0f, 6.0f, 10.0f, 12.0f};
constexpr float kProcellaScreenLift = -80.0f;

float ProcellaScale(int level)
{
    if (level >= 1 && level <= 3)
        return 0.6f;
    if (level >= 4 && level <= 6)
        return 0.8f;
    if (level == 10)
        return 1.2f;
    return 1.0f;
}

} // namespace

CPneumaticusProcellaEffect::CPneumaticusProcellaEffect() : CEffect(1957) {}

bool CPneumaticusProcellaEffect::Init()
{
    const float scale = ProcellaScale(m_colourParam);
    m_mark = str_steps::Take(
        m_position, str_steps::kGround,
        "pneumaticusprocella\\pneumaticusprocella_target\\pneumaticusprocella_target.str", true, true);
    if (m_mark)
        m_mark->zoom = scale;
    const float spread = scale + 0.6f;
    for (int i = 0; i < kBursts; ++i)
    {
        const float x = kProcellaX[RandomModulo(6)] * spread;
        const float z = kProcellaZ[RandomModulo(9)] * spread;
        const int delay = (i / 10) * 2000 + i * 100 + RandomModulo(200);
        CEZ2STRParticle* burst = AllocEZ2STRParticle(m_position, str_steps::kUpper);
        if (!burst)
            continue;
        int file = RandomModulo(4);
        if (file == 0)
            file = 1;
        char name[96];
        std::snprintf(name, sizeof(name),
                      "pneumaticusprocella\\pneumaticusprocella\\pneumaticusprocella_%d.str", file);
        burst->LoadStr(name);
        burst->startDelay = delay;
        burst->offset = {x, -25.0f, z};
        m_bursts.push_back(burst);
    }
    AddCue(kCueSound, "effect\\CD_PNEUMATICUS_PROCELLA.wav", 0, 0.0f);
    return true;
}

void CPneumaticusProcellaEffect::Update()
{
    if (m_mark)
        m_mark->Update(0.0f, kProcellaScreenLift, 0.0f);
    for (CEZ2STRParticle*& burst : m_bursts)
    {
        if (!burst)
            continue;
        if (!str_steps::IsRunning(burst))
        {
            str_steps::Free(burst);
            continue;
        }
        burst->position = m_position + burst->offset;
        burst->Update(0.0f, kProcellaScreenLift, 0.0f);
    }
}

void CPneumaticusProcellaEffect::Render()
{
    str_steps::Draw(m_mark);
    str_steps::DrawList(m_bursts);
}

void CPneumaticusProcellaEffect::Release()
{
    str_steps::Free(m_mark);
    str_steps::FreeList(m_bursts);
}
