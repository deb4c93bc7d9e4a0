#include "effect/classes/ground/CAstralStrikeEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr int kAstralPeriods[10] = {11, 11, 11, 9, 9, 9, 7, 7, 7, 5};
constexpr int kAstralSpreads[10] = {5, 5, 5, 7, 7, 7, 9, 9, 9, 11};

struct AstralSubFiles
{
    const char* bottom;
    const char* strike;
};
constexpr AstralSubFiles kSubStrikes[3] = {
    {"astralstrike\\astralstrike_sub_1_bottom\\astralstrike_sub_1_bottom.str",
     "astralstrike\\astralstrike_sub_1\\astralstrike_sub_1.str"},
    {"astralstrike\\astralstrike_sub_2_bottom\\astralstrike_sub_2_bottom.str",
     "astralstrike\\astralstrike_sub_2\\astralstrike_sub_2.str"},
    {"astralstrike\\astralstrike_sub_3_bottom\\astralstrike_sub_3_bottom.str",
     "astralstrike\\astralstrike_sub_3\\astralstrike_sub_3.str"},
};

constexpr const char* kAstralMainBottom = "astralstrike\\astralstrike_bottom\\astralstrike_bottom.str";
constexpr const char* kAstralMainStrike = "astralstrike\\astralstrike\\astralstrike.str";
constexpr const char* kAstralMainSound = "effect\\AG_ASTRAL_STRIKE1.wav";
constexpr const char* kAstralSubSound = "effect\\AG_ASTRAL_STRIKE2.wav";

// One random offset within +/- range x 0.05.
float AstralRandomOffset(int range)
{
    return (static_cast<float>(std::max(0, RandomModulo(range + 1))) - static_cast<float>(range) * 0.5f) *
           0.1f;
}

} // namespace

CAstralStrikeEffect::CAstralStrikeEffect() : CEffect(1768) {}

int CAstralStrikeEffect::LevelRow() const
{
    // The level as an unsigned number held at 10, so "none" (-1) is the top level; level
    // 0 reads the first row.
    const uint32_t level = std::min<uint32_t>(static_cast<uint32_t>(m_colourParam), 10u);
    return level == 0 ? 0 : static_cast<int>(level) - 1;
}

int CAstralStrikeEffect::GetPeriod() const
{
    return kAstralPeriods[LevelRow()];
}

int CAstralStrikeEffect::GetSpread() const
{
    return kAstralSpreads[LevelRow()];
}

bool CAstralStrikeEffect::Init()
{
    if (CEZ2STRParticle* bottom =
            str_steps::Take(m_position, str_steps::kGround, kAstralMainBottom, true, false))
        m_mainParticles.push_back(bottom);
    AddCue(kCueSound, kAstralMainSound, 0, 0.0f);
    if (CEZ2STRParticle* strike =
            str_steps::Take(m_position, str_steps::kUpper, kAstralMainStrike, true, false))
        m_mainParticles.push_back(strike);
    return true;
}

void CAstralStrikeEffect::Update()
{
    str_steps::StepList(m_mainParticles);
    if (IsOwnerAlive() && m_mainParticles.empty() && m_frameCounter % GetPeriod() == 0)
        SpawnSubStrike();
    str_steps::StepList(m_subParticles);
}

void CAstralStrikeEffect::SpawnSubStrike()
{
    const int range = GetSpread() * 50;
    Vec3f point = m_position;
    point.x += AstralRandomOffset(range);
    point.z += AstralRandomOffset(range);
    const AstralSubFiles& files = kSubStrikes[RandomModulo(3)];
    if (CEZ2STRParticle* bottom = str_steps::Take(point, str_steps::kGround, files.bottom, true, false))
        m_subParticles.push_back(bottom);
    if (CEZ2STRParticle* strike = str_steps::Take(point, str_steps::kUpper, files.strike, true, false))
        m_subParticles.push_back(strike);
    str_steps::CueNextTick(*this, kAstralSubSound);
}

void CAstralStrikeEffect::Render()
{
    str_steps::DrawList(m_mainParticles);
    str_steps::DrawList(m_subParticles);
}

void CAstralStrikeEffect::Release()
{
    str_steps::FreeList(m_mainParticles);
    str_steps::FreeList(m_subParticles);
}
