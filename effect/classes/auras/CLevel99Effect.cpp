#include "effect/classes/auras/CLevel99Effect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <cstdint>

namespace
{

struct AuraColours
{
    const char* flare;
    int16_t ring[3];
};

constexpr AuraColours kAuraBlue = {"effect\\pikapika2.bmp", {100, 100, 255}};
constexpr AuraColours kAuraColourIds[] = {
    {"effect\\pikapika_Red.tga", {255, 0, 0}},
    {"effect\\pikapika_Ultramarine.tga", {0, 51, 255}},
    {"effect\\pikapika_Cyan.tga", {0, 255, 255}},
    {"effect\\pikapika_lime.tga", {204, 255, 0}},
    {"effect\\pikapika_Violet.tga", {139, 0, 255}},
    {"effect\\pikapika_Lilac.tga", {179, 153, 255}},
    {"effect\\pikapika_Sun_Orange.tga", {255, 115, 0}},
    {"effect\\pikapika_Deep_Pink.tga", {255, 20, 147}},
    {"effect\\pikapika_Black.tga", {0, 0, 0}},
    {"effect\\pikapika_White.tga", {255, 255, 255}},
};

constexpr int kAuraRingTilt[CLevel99Effect::kRings] = {55, 50, 45};
constexpr int kAuraRingStart[CLevel99Effect::kRings] = {0, 90, 180};
constexpr int kAuraRingSweep = 315;
constexpr float kAuraFlareSize = 9.0f;

bool IsAuraColourId(int id)
{
    return id >= CLevel99Effect::kFirstColourId && id <= CLevel99Effect::kLastColourId;
}

const AuraColours& AuraColoursOf(int id)
{
    return IsAuraColourId(id) ? kAuraColourIds[id - CLevel99Effect::kFirstColourId] : kAuraBlue;
}

} // namespace

CLevel99Effect::CLevel99Effect()
    : CEffect(kBlueId)
{
}

bool CLevel99Effect::Init()
{
    const AuraColours& colours = AuraColoursOf(m_effectId);
    // The coloured ids blend by alpha, so that dark colours show.
    const bool alphaBlend = IsAuraColourId(m_effectId);
    for (int n = 0; n < 2; ++n)
    {
        CParticle* flare = AllocParticle(m_position, CParticle::kFlagsFloor);
        if (!flare)
            continue;
        flare->ownerEffectId = m_effectId;
        flare->SetTexture(colours.flare);
        flare->index = n;
        flare->group = 0;
        flare->state = 1;
        flare->alpha = 200;
        flare->angle = 22.0f * static_cast<float>(n);
        flare->iparam0 = 180 * n;
        flare->size = kAuraFlareSize;
        CParticle::SetUnitQuad(flare->corners);
        if (alphaBlend)
            flare->srcBlend = 5, flare->destBlend = 6;
        m_flares.push_back(flare);
    }
    for (int r = 0; r < kRings; ++r)
        for (int i = 0; i < kSegments; ++i)
        {
            CParticle* segment = AllocParticle(m_position, CParticle::kFlagsFloor);
            if (!segment)
                continue;
            segment->ownerEffectId = m_effectId;
            segment->SetTexture("effect\\ring_blue.tga");
            segment->index = i;
            segment->group = r;
            segment->state = 3;
            segment->alpha = 120;
            segment->SetColor(colours.ring[0], colours.ring[1], colours.ring[2]);
            segment->angle = static_cast<float>(kAuraRingStart[r]);
            segment->iparam0 = kAuraRingTilt[r];
            segment->iparam1 = kAuraRingSweep;
            segment->scalar = static_cast<float>(15 - 2 * r);
            segment->size = 3.9f + 0.2f * static_cast<float>(r);
            CParticle::SetUnitQuad(segment->corners);
            if (alphaBlend)
                segment->srcBlend = 5, segment->destBlend = 6;
            // The wall rises from nothing to its full height at the middle segment and
            // sinks again; the shape is fixed, the ring only turns.
            const int theta = CRingStrip::PointAngle(i, kAuraRingSweep, kAuraRingStart[r]);
            const float wall = SinDeg(9 * i) * segment->scalar;
            Vec3f top;
            Vec3f bottom;
            CRingStrip::Points(segment->size, wall, kAuraRingTilt[r], theta, 0.0f, top, bottom);
            m_strip.Link(*segment, top, bottom);
            m_rings.push_back(segment);
        }
    return true;
}

void CLevel99Effect::Update()
{
    for (CParticle* flare : m_flares)
    {
        flare->position = m_position;
        flare->iparam0 = CRingStrip::Wrap(flare->iparam0 + 3);
        const float s = flare->size + flare->size * 0.1f * (1.0f + SinDeg(flare->iparam0));
        flare->transform.MakeScale(s, s, 1.0f);
        flare->transform.AppendRotateZ(EffectRadians(flare->angle));
        // Laid flat on the ground.
        flare->transform.AppendRotateX(EffectRadians(90.0f));
        ++flare->age;
    }
    for (CParticle* segment : m_rings)
    {
        segment->position = m_position;
        // Rings 0, 1 and 2 turn by 3, 4 and 5 degrees a frame.
        segment->angle = static_cast<float>(
            CRingStrip::Wrap(static_cast<int>(segment->angle + static_cast<float>(segment->group) + 3.0f)));
        segment->transform.MakeRotateY(EffectRadians(segment->angle));
        ++segment->age;
    }
}

void CLevel99Effect::Render()
{
    if (m_effectId == kBlueId)
        if (const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid); owner && HidesEffects(*owner))
            return;
    for (CParticle* flare : m_flares)
        flare->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    CRingStrip::Render(m_rings);
}

void CLevel99Effect::Release()
{
    FreeParticles(m_flares);
    FreeParticles(m_rings);
}

void CLevel99Effect::SetColor(int r, int g, int b)
{
    for (auto* list : {&m_flares, &m_rings})
        for (CParticle* particle : *list)
            particle->SetColor(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
}

void CLevel99Effect::SetTexture(const std::string& name)
{
    for (auto* list : {&m_flares, &m_rings})
        for (CParticle* particle : *list)
            particle->SetTexture(name);
}
