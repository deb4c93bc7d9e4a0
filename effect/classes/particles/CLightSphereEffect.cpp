#include "effect/classes/particles/CLightSphereEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/CRingStrip.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdint>

namespace
{

struct SphereColours
{
    int16_t core[3];
    int16_t rayMain[3];
    int16_t raySecond[3];
};

const SphereColours& SphereColoursOf(int id)
{
    static constexpr SphereColours kRed = {{255, 124, 128}, {255, 74, 78}, {255, 124, 128}};
    static constexpr SphereColours kYellow = {{255, 255, 55}, {255, 255, 55}, {255, 255, 155}};
    static constexpr SphereColours kBlue = {{59, 204, 255}, {109, 154, 255}, {59, 204, 255}};
    switch (id)
    {
    case CLightSphereEffect::kYellowId:
        return kYellow;
    case CLightSphereEffect::kBlueId:
        return kBlue;
    default:
        return kRed;
    }
}

constexpr float kCoreLift = -10.0f;
constexpr float kRayLift = 10.0f;
constexpr int kCoreFadeAge = 299;
constexpr int kRayFadeAge = 501;
constexpr float kRayFullSize = 10.0f;

} // namespace

CLightSphereEffect::CLightSphereEffect()
    : CEffect(kRedId)
{
}

bool CLightSphereEffect::Init()
{
    const SphereColours& colours = SphereColoursOf(m_effectId);
    for (int n = 0; n < kCoreParticles; ++n)
    {
        CParticle* core = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!core)
            continue;
        core->ownerEffectId = m_effectId;
        core->SetTexture("effect\\thunder_center.bmp");
        core->index = n;
        core->group = 0;
        core->state = 1;
        core->size = 3.5f;
        core->alpha = 1;
        core->fparam[kLiftWord] = kCoreLift;
        core->fparam[kPhaseWord] = 0.0f;
        core->SetColor(colours.core[0], colours.core[1], colours.core[2]);
        CParticle::SetUnitQuad(core->corners);
        m_core.push_back(core);
    }
    // Two crossed halves, so that the rays show from every side.
    for (int orientation = 0; orientation < 2; ++orientation)
        for (int g = 0; g < kRayGroups; ++g)
            for (int i = 0; i < kRaysPerGroup; ++i)
            {
                CParticle* ray = AllocParticle(m_position, CParticle::kFlagsEffect);
                if (!ray)
                    continue;
                ray->ownerEffectId = m_effectId;
                ray->SetTexture("effect\\white02.bmp");
                ray->index = i;
                ray->group = g;
                ray->state = 1;
                ray->alpha = 40;
                ray->size = 1.0f;
                ray->iparam0 = RandomModulo(360);                   // elevation
                ray->angle = static_cast<float>(RandomModulo(360)); // azimuth
                ray->iparam1 = RandomModulo(360);                   // pulse phase
                ray->fparam[kLiftWord] = kRayLift;
                ray->fparam[kPhaseWord] = static_cast<float>(orientation);
                CParticle::SetUnitQuad(ray->corners);
                const int16_t* colour = RandomModulo(2) == 0 ? colours.raySecond : colours.rayMain;
                ray->SetColor(colour[0], colour[1], colour[2]);
                m_rays.push_back(ray);
            }
    return true;
}

void CLightSphereEffect::StepCore(CParticle& core, float latitude)
{
    if (core.age > kCoreFadeAge)
        core.alpha = std::max(0, core.alpha - 1);
    else if (++core.alpha >= 254)
        core.alpha = 255;
    const int phase = CRingStrip::Wrap(static_cast<int>(core.fparam[kPhaseWord]) + 2);
    core.fparam[kPhaseWord] = static_cast<float>(phase);
    const float s = core.size + 0.05f * core.size * SinDeg(phase);
    core.transform.MakeScale(s, s, 1.0f);
    core.transform.AppendRotateX(EffectRadians(latitude));
    core.transform.AppendTranslate({0.0f, core.fparam[kLiftWord], 0.0f});
}

void CLightSphereEffect::StepRay(CParticle& ray)
{
    if (ray.size < kRayFullSize)
        ray.size *= 1.02f;
    if (ray.age >= kRayFadeAge)
        ray.alpha = std::max(0, ray.alpha - 1);
    ray.iparam1 = CRingStrip::Wrap(ray.iparam1 + 1 + RandomModulo(2));
    const float reach = ray.size + ray.size * SinDeg(ray.iparam1);
    const int azimuth = CRingStrip::Wrap(static_cast<int>(ray.angle));
    const int elevation = CRingStrip::Wrap(ray.iparam0);
    const float lift = ray.fparam[kLiftWord];
    const Vec3f tip{CosDeg(azimuth) * CosDeg(elevation) * reach, SinDeg(elevation) * reach - lift,
                    SinDeg(azimuth) * CosDeg(elevation) * reach};
    const bool crossed = ray.fparam[kPhaseWord] != 0.0f;
    const Vec3f base[2] = {crossed ? Vec3f{0.0f, -lift, -0.5f} : Vec3f{-0.5f, -lift, 0.0f},
                           crossed ? Vec3f{0.0f, -lift, 0.5f} : Vec3f{0.5f, -lift, 0.0f}};
    const Vec3f points[4] = {tip, tip, base[0], base[1]};
    for (int k = 0; k < 4; ++k)
    {
        ray.corners[k].x = points[k].x;
        ray.corners[k].y = points[k].y;
        ray.corners[k].z = points[k].z;
    }
}

void CLightSphereEffect::Update()
{
    const float latitude = CEffectEnvironment::Current().GetCameraLatitude();
    for (CParticle* core : m_core)
    {
        core->position = m_position;
        StepCore(*core, latitude);
        ++core->age;
    }
    for (CParticle* ray : m_rays)
    {
        ray->position = m_position;
        StepRay(*ray);
        ++ray->age;
    }
}

void CLightSphereEffect::Render()
{
    for (auto* list : {&m_core, &m_rays})
        for (CParticle* particle : *list)
            particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLightSphereEffect::Release()
{
    FreeParticles(m_core);
    FreeParticles(m_rays);
}

bool CLightSphereEffect::IsAlive()
{
    auto lit = [](const CParticle* particle) { return particle->alpha >= 1; };
    return std::any_of(m_core.begin(), m_core.end(), lit) || std::any_of(m_rays.begin(), m_rays.end(), lit);
}
