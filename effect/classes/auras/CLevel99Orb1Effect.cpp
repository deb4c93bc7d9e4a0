#include "effect/classes/auras/CLevel99Orb1Effect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/CRingStrip.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// The orb points start up to 99 below the effect position and start over above 30.
constexpr int kOrbStartDepth = 100;
constexpr float kOrbRestartHeight = -30.0f;
constexpr float kOrbFadeHeight = -20.0f;

// One wandering angle a step toward its target: down by 2 or up by 3; near the target a
// new target is drawn from the old angle.
void WanderOrbAngle(float& current, float& target)
{
    const int c = static_cast<int>(current);
    const int d = static_cast<int>(target) - c;
    current = static_cast<float>(c + (d < 1 ? -2 : 3));
    if (std::abs(d) < 3)
    {
        const int drawn = c == 0 ? 0 : RandomModulo(c);
        target = static_cast<float>(d < 1 ? 359 - drawn : drawn);
    }
}

} // namespace

CLevel99Orb1Effect::CLevel99Orb1Effect()
    : CLevel99Orb1Effect(kEffectId, Look{CParticle::kFlagsEffect, "effect\\whitelight.tga", 1.8f, true, false})
{
}

CLevel99Orb1Effect::CLevel99Orb1Effect(int effectId, const Look& look)
    : CEffect(effectId)
    , m_look(look)
{
}

void CLevel99Orb1Effect::StartOver(CParticle& orb, Vec3f& point)
{
    point = {0.0f, static_cast<float>(RandomModulo(kOrbStartDepth)), 0.0f};
    orb.fparam[0] = static_cast<float>(RandomModulo(360));
    orb.fparam[1] = static_cast<float>(RandomModulo(360));
    orb.fparam[2] = static_cast<float>(RandomModulo(360));
    orb.fparam[3] = static_cast<float>(RandomModulo(360));
}

bool CLevel99Orb1Effect::Init()
{
    for (int g = 0; g < 4; ++g)
        for (int a = 0; a < 4; ++a)
        {
            CParticle* orb = AllocParticle(m_position, m_look.renderFlags);
            if (!orb)
                continue;
            orb->ownerEffectId = m_effectId;
            orb->SetTexture(m_look.texture);
            orb->index = a;
            orb->group = g;
            orb->state = 2;
            orb->scalar = kSpeed;
            orb->size = m_look.size;
            if (m_look.tinted)
                orb->SetColor(80, 80, 255);
            orb->alpha = 0;
            CParticle::SetUnitQuad(orb->corners);
            StartOver(*orb, m_points[static_cast<size_t>(g * 4 + a)]);
            m_orbs.push_back(orb);
        }
    return true;
}

void CLevel99Orb1Effect::StepOrb(CParticle& orb, Vec3f& point, float latitude)
{
    const float speed = orb.scalar;
    if (point.y < 0.0f)
    {
        if (point.y < kOrbRestartHeight)
        {
            StartOver(orb, point);
            orb.alpha = 0;
        }
        else
        {
            WanderOrbAngle(orb.fparam[0], orb.fparam[2]);
            WanderOrbAngle(orb.fparam[1], orb.fparam[3]);
            // The angles may step below 0 or past 359: the tables read them turned into
            // one round.
            point.x += SinDeg(CRingStrip::Wrap(static_cast<int>(orb.fparam[0]))) * speed;
            point.z += SinDeg(CRingStrip::Wrap(static_cast<int>(orb.fparam[1]))) * speed;
            orb.alpha = point.y < kOrbFadeHeight ? std::max(0, orb.alpha - 4) : 255;
        }
    }
    point.y -= speed;

    orb.transform.MakeScale(orb.size, orb.size, 1.0f);
    if (m_look.flipped)
        orb.transform.AppendRotateX(EffectRadians(180.0f));
    orb.transform.AppendRotateX(EffectRadians(latitude));
    orb.transform.AppendTranslate(point);
}

void CLevel99Orb1Effect::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude();
    for (CParticle* orb : m_orbs)
    {
        orb->position = m_position;
        const size_t k = static_cast<size_t>(std::clamp(orb->group * 4 + orb->index, 0, kOrbs - 1));
        StepOrb(*orb, m_points[k], latitude);
        ++orb->age;
    }
}

void CLevel99Orb1Effect::Render()
{
    // Each orb twice, for a brighter glow.
    for (CParticle* orb : m_orbs)
        for (int copy = 0; copy < 2; ++copy)
            orb->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel99Orb1Effect::Release()
{
    FreeParticles(m_orbs);
}
