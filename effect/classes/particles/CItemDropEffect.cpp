#include "effect/classes/particles/CItemDropEffect.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectEnvironment.h"
#include "effect/classes/common/StrSteps.h"
#include "world/CWorld.h"

#include <string>

namespace
{

struct DropColour
{
    int effectId; // 0: any other id
    const char* colour;
};

// The colours by effect id; the last row is every other id.
constexpr DropColour kDropColours[] = {
    {1869, "blue"}, {1870, "green"}, {1871, "red"}, {1189, "yellow"}, {1190, "purple"}, {0, "pink"},
};

const char* DropColourOf(int effectId)
{
    for (const DropColour& row : kDropColours)
        if (row.effectId == effectId || row.effectId == 0)
            return row.colour;
    return "pink";
}

} // namespace

CItemDropEffect::CItemDropEffect() : CEffect(1869)
{
    m_particles.reserve(2);
}

bool CItemDropEffect::Init()
{
    if (!CEffectEnvironment::Current().GetWorld())
        return true;
    for (int32_t i = 0; i < m_particleCount; ++i)
    {
        CEZ2STRParticle* particle = str_steps::Take(m_position, str_steps::kUpper, nullptr, false, false);
        if (!particle)
            return true;
        CParticle::SetUnitQuad(particle->corners);
        m_particles.push_back(particle);
    }
    // Particle 0 the glow, particle 1 the ground layer.
    const std::string colour = DropColourOf(m_effectId);
    const std::string folder = "new_dropitem\\dropitem_" + colour + "\\dropitem_" + colour;
    m_particles[0]->LoadStrFile(folder + "\\dropitem_" + colour + ".str");
    m_particles[1]->LoadStrFile(folder + "_bottom\\dropitem_" + colour + "_bottom.str");
    m_soundFile = "drop_" + colour + ".wav";
    // On the ground under the item, which may still be falling when it starts.
    m_itemPosition = m_position;
    m_itemPosition.y = CEffectEnvironment::Current().GetGroundHeight(m_position.x, m_position.z);
    for (CEZ2STRParticle* particle : m_particles)
        particle->position = m_itemPosition;
    return true;
}

void CItemDropEffect::InitSound()
{
    for (CEZ2STRParticle* particle : m_particles)
    {
        particle->loop = true;
        particle->renderFlags = str_steps::kGround;
    }
    // An effect that took no particles has no file and so no sound.
    if (!m_soundFile.empty())
        AddCue(kCueSound, (m_soundFolder + m_soundFile).c_str(), 0, 0.0f);
}

void CItemDropEffect::Update()
{
    for (CEZ2STRParticle* particle : m_particles)
    {
        str_steps::Step(particle);
        ++particle->age;
    }
}

bool CItemDropEffect::IsAlive()
{
    if (m_ownerGid == 0)
        return false;
    const CWorld* world = CEffectEnvironment::Current().GetWorld();
    return world && world->GetItem(m_ownerGid) != nullptr;
}

void CItemDropEffect::Render()
{
    str_steps::DrawList(m_particles);
}

void CItemDropEffect::Release()
{
    str_steps::FreeList(m_particles);
}
