#include "effect/classes/auras/CShadowExceed.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/IVelEffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/StrSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

struct ShadowPair
{
    int kind;
    const char* shadow;
    const char* ground;
};

// Facing the camera (directions 0, 1, 6, 7) and facing away (2 to 5).
constexpr ShadowPair kFrontPair{str_steps::kGround, "shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow.str",
                                "shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow_bottom.str"};
constexpr ShadowPair kBackPair{str_steps::kUpper, "shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow.str",
                               "shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow_bottom.str"};

} // namespace

CShadowExceed::CShadowExceed() : CEffect(1867) {}

bool CShadowExceed::Init()
{
    m_handedOver = 0;
    CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    if (!owner)
        return true;
    const int d = ((owner->direction % 8) + 8) % 8;
    const bool front = d <= 1 || d >= 6;
    const ShadowPair& pair = front ? kFrontPair : kBackPair;
    if (CEZ2STRParticle* shadow = str_steps::Take(m_position, pair.kind, pair.shadow, true, false))
    {
        // The side half of each pair is mirrored.
        shadow->mirror = front ? d <= 1 : d >= 4;
        m_particles.push_back(shadow);
    }
    if (CEZ2STRParticle* ground = str_steps::Take(m_position, pair.kind, pair.ground, true, false))
        m_particles.push_back(ground);
    const int g = static_cast<int>(owner->angle);
    const Vec3f offset{SinDeg(g) * -5.0f + 0.3f, -7.3f - CosDeg(g) * 3.5f, 0.0f};
    for (CEZ2STRParticle* particle : m_particles)
        particle->offset = offset;
    AddCue(kCueSound, "effect\\SHC_SHADOW_EXCEED.wav", 0, 0.0f);
    return true;
}

void CShadowExceed::RemoveLasting(CAbleToMakeEffect& owner)
{
    // Counted first: a removal the owner does not carry out cannot keep this looping.
    const auto& carried = owner.GetEffects();
    auto copies = std::count_if(carried.begin(), carried.end(),
                                [](const IVelEffect* e) { return e && e->GetEffectId() == kLastingEffect; });
    for (; copies > 0 && owner.FindEffect(kLastingEffect); --copies)
        owner.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, kLastingEffect);
}

void CShadowExceed::Update()
{
    str_steps::StepList(m_particles, [this](CEZ2STRParticle& particle)
                        { particle.position = str_steps::OffsetInView(m_position, particle.offset); });
    if (!m_particles.empty() || m_handedOver)
        return;
    m_handedOver = 1;
    if (CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
    {
        RemoveLasting(*owner);
        owner->LaunchEffect(kLastingEffect, 0.0f, 0.0f, 0.0f, 0);
    }
}

void CShadowExceed::Render()
{
    str_steps::DrawList(m_particles);
}

void CShadowExceed::Release()
{
    str_steps::FreeList(m_particles);
    if (CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
        RemoveLasting(*owner);
}
