#include "effect/classes/auras/CCurseOfCubeEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

struct CubeFiles
{
    const char* startBottom;
    const char* start;
    const char* loopBottom;
    const char* loop;
    const char* shock;
};

constexpr CubeFiles kRedCube = {
    "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_bottom_start.str",
    "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_start.str",
    "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_bottom_loop.str",
    "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_cube\\npc_cur_r_cube_loop.str",
    "NPC_CURSE_OF_RED_CUBE\\npc_cur_r_shock\\npc_cur_r_shock.str",
};
constexpr CubeFiles kBlueCube = {
    "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_cube\\npc_cur_b_cube_bottom_start.str",
    "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_cube\\npc_cur_b_cube_start.str",
    "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_cube\\npc_cur_b_cube_bottom_loop.str",
    "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_cube\\npc_cur_b_cube_loop.str",
    "NPC_CURSE_OF_BLUE_CUBE\\npc_cur_b_shock\\npc_cur_b_shock.str",
};

const CubeFiles* CubeFilesOf(int effectId)
{
    if (effectId == CCurseOfCubeEffect::kRedId)
        return &kRedCube;
    if (effectId == CCurseOfCubeEffect::kBlueId)
        return &kBlueCube;
    return nullptr;
}

} // namespace

CCurseOfCubeEffect::CCurseOfCubeEffect() : CEffect(kRedId) {}

void CCurseOfCubeEffect::Append(int kind, const char* file, bool loop)
{
    if (CEZ2STRParticle* particle = str_steps::Take(m_position, kind, file, false, loop))
        m_particles.push_back(particle);
}

void CCurseOfCubeEffect::StartCube()
{
    if (const CubeFiles* files = CubeFilesOf(m_effectId))
    {
        Append(str_steps::kGround, files->startBottom, false);
        Append(str_steps::kUpper, files->start, false);
    }
}

void CCurseOfCubeEffect::LoopCube()
{
    if (const CubeFiles* files = CubeFilesOf(m_effectId))
    {
        Append(str_steps::kGround, files->loopBottom, true);
        Append(str_steps::kUpper, files->loop, true);
    }
}

void CCurseOfCubeEffect::ShockCube()
{
    if (const CubeFiles* files = CubeFilesOf(m_effectId))
        Append(str_steps::kUpper, files->shock, false);
}

bool CCurseOfCubeEffect::Init()
{
    m_isExclusive = true;
    StartCube();
    if (!m_particles.empty())
        m_stage = STAGE_STARTING;
    return true;
}

void CCurseOfCubeEffect::Update()
{
    for (size_t i = 0; i < m_particles.size();)
    {
        CEZ2STRParticle* particle = m_particles[i];
        if (!str_steps::IsRunning(particle))
        {
            FreeParticle(particle);
            m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        particle->position = str_steps::OffsetInView(m_position, m_viewOffset);
        str_steps::Step(particle);
        ++i;
    }
    if (m_stage == STAGE_STARTING && m_particles.empty())
    {
        LoopCube();
        if (!m_particles.empty())
            m_stage = STAGE_LOOPING;
    }
}

void CCurseOfCubeEffect::Shock()
{
    Release();
    ShockCube();
    m_stage = STAGE_SHOCK;
}

void CCurseOfCubeEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CCurseOfCubeEffect::Release()
{
    str_steps::FreeList(m_particles);
}
