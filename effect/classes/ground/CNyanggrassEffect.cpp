#include "effect/classes/ground/CNyanggrassEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/classes/common/StrSteps.h"

namespace
{

constexpr const char* kGrassFile = "su_nyanggrass\\su_nyanggrass.str";
constexpr int kGrassRenderKind = 1;

int GrassGridOfLevel(int level)
{
    switch (level)
    {
    case 1:
    case 2:
        return 5;
    case 3:
    case 4:
        return 7;
    case 5:
        return 9;
    default:
        return 0;
    }
}

} // namespace

CNyanggrassEffect::CNyanggrassEffect() : CEffect(1125) {}

bool CNyanggrassEffect::Init()
{
    m_gridSize = GrassGridOfLevel(m_colourParam);
    const int n = m_gridSize;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
        {
            CEZ2STRParticle* grass = AllocEZ2STRParticle(m_position, kGrassRenderKind);
            if (!grass)
                continue;
            grass->ownerEffectId = m_effectId;
            grass->index = 0;
            grass->group = 0;
            grass->state = 1;
            grass->loop = true;
            grass->position = {m_position.x + kSpacing * static_cast<float>(column - n / 2), m_position.y,
                               m_position.z + kSpacing * static_cast<float>(row - n / 2)};
            CParticle::SetUnitQuad(grass->corners);
            grass->LoadStrFile(kGrassFile);
            m_particles.push_back(grass);
        }
    return true;
}

void CNyanggrassEffect::Update()
{
    for (CEZ2STRParticle* grass : m_particles)
    {
        str_steps::Step(grass);
        ++grass->age;
    }
}

void CNyanggrassEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CNyanggrassEffect::Release()
{
    str_steps::FreeList(m_particles);
}
