#include "effect/classes/ground/CCellRangeEffect.h"

#include "actor/CSkill.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"

namespace
{

// A caltrop sits a little above the ground (y grows downwards).
constexpr float kAboveGround = 1.2f;

} // namespace

CCellRangeEffect::CCellRangeEffect() : CEffect(kCaltropId) {}

bool CCellRangeEffect::Init()
{
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (!owner)
        return true;
    // Any other owner than a skill unit covers its own cell.
    const auto* unit = dynamic_cast<const CSkill*>(owner);
    const int range = unit ? unit->GetRange() : 0;
    if (range < 0 || range > kMaxRange)
        return true;
    for (int row = -range; row <= range; ++row)
        for (int column = -range; column <= range; ++column)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
            if (!particle)
                continue;
            particle->ownerEffectId = m_effectId;
            particle->state = 1;
            particle->index = column;
            particle->group = row;
            particle->alpha = 255;
            particle->SetColor(255, 255, 255);
            particle->SetTexture("effect\\torch_violet08.bmp");
            particle->size = 8.0f;
            m_particles.push_back(particle);
        }
    return true;
}

void CCellRangeEffect::Update()
{
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const float latitude = EffectRadians(environment.GetCameraLatitude());
    for (CParticle* particle : m_particles)
    {
        const float x = static_cast<float>(particle->index) * m_cellSize + m_position.x;
        const float z = static_cast<float>(particle->group) * m_cellSize + m_position.z;
        particle->position = {x, environment.GetGroundHeight(x, z) - kAboveGround, z};
        particle->transform.MakeScale(particle->size, particle->size, 1.0f);
        particle->transform.AppendRotateX(latitude);
        particle->transform.AppendRotateX(kEffectPi);
        ++particle->age;
    }
}

void CCellRangeEffect::Render()
{
    // The caltrop look replaces the torch look of the start once, before the first frame.
    if (!m_styled)
    {
        for (CParticle* particle : m_particles)
        {
            particle->SetTexture("effect\\makibishi.bmp");
            particle->size = 2.5f;
            particle->destBlend = 6;
        }
        m_styled = true;
    }
    for (CParticle* particle : m_particles)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCellRangeEffect::Release()
{
    FreeParticles(m_particles);
}
