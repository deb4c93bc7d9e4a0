#include "effect/classes/auras/CLevel150Effect.h"

#include "3dlib/CTexMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

// The rings' fixed turn in the world, in radians.
constexpr float kRingTurn = 2.7925262f;
constexpr int kRibbons = 4;
constexpr int kStartTilt = 80;
constexpr int kFlatTilt = 10;
constexpr int kPulseTilt = 74;
constexpr float kFullSize = 3.5f;
constexpr float kPulseStartSize = 2.87f;

// The ribbons' colour for the ten colour ids, in order.
constexpr uint8_t kColourIdRibbons[10][3] = {{255, 0, 0},   {0, 51, 255},    {0, 255, 255}, {204, 255, 0},
                                             {139, 0, 255}, {179, 153, 255}, {255, 115, 0}, {255, 20, 147},
                                             {0, 0, 0},     {255, 255, 255}};

std::string BubbleName(int frame)
{
    char name[32];
    std::snprintf(name, sizeof(name), "effect\\W_bubble%02d.tga", frame);
    return name;
}

// The ribbon's swell at a segment: a little wider along its middle.
float RibbonSwell(const CParticle& particle)
{
    return SinDeg(9 * particle.index) * particle.scalar * 0.15f + particle.scalar;
}

} // namespace

CLevel150Effect::Colours CLevel150Effect::ColoursOf(int effectId)
{
    switch (effectId)
    {
    case kBlueId:
        return {{100, 100, 255}, {105, 105, 255}, {35, 35, 255}};
    case kYellowId:
        return {{255, 255, 100}, {255, 255, 105}, {255, 255, 35}};
    case kRoseId:
        return {{255, 155, 155}, {255, 155, 155}, {255, 55, 55}};
    case kOrangeId:
        return {{255, 155, 0}, {255, 155, 0}, {255, 155, 0}};
    default:
        break;
    }
    if (effectId >= kFirstColourId && effectId <= kLastColourId)
    {
        const uint8_t* c = kColourIdRibbons[effectId - kFirstColourId];
        return {{c[0], c[1], c[2]}, {c[0], c[1], c[2]}, {c[0], c[1], c[2]}};
    }
    return {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}};
}

CLevel150Effect::CLevel150Effect() : CEffect(kBlueId) {}

bool CLevel150Effect::Init()
{
    const Colours colours = ColoursOf(m_effectId);
    AddRibbons(45);
    AddRibbons(25);
    AddRings(11.0f, "effect\\emp shock.tga", colours.smallRing);
    AddRings(18.0f, "effect\\cir0002.tga", colours.largeRing);
    return true;
}

void CLevel150Effect::AddRibbons(int baseAlpha)
{
    const Colours colours = ColoursOf(m_effectId);
    for (int ribbon = 0; ribbon < kRibbons; ++ribbon)
    {
        const int start = 180 + 90 * ribbon;
        for (int segment = 0; segment < kSegments; ++segment)
        {
            CParticle* particle = AllocParticle(m_position, CParticle::kFlagsFloor);
            if (!particle)
                continue;
            particle->ownerEffectId = m_effectId;
            particle->state = 4;
            particle->index = segment;
            particle->group = ribbon;
            particle->SetTexture(BubbleName(segment + 1));
            particle->SetColor(colours.ribbon[0], colours.ribbon[1], colours.ribbon[2]);
            particle->alpha = baseAlpha + 135 - 45 * ribbon;
            particle->angle = static_cast<float>(start % 360);
            particle->iparam2 = 360;
            particle->scalar = static_cast<float>(30 - ribbon);
            particle->size = kFullSize;
            particle->iparam1 = kStartTilt;
            particle->fparam[0] = 0.0f;
            particle->age = 0;
            if (IsColourId())
            {
                particle->srcBlend = 5;
                particle->destBlend = 6;
            }
            // A ribbon winds 22 segments of 18 degrees around the owner.
            const float swell = RibbonSwell(*particle);
            const int around = (segment * 18 + static_cast<int>(particle->angle)) % 360;
            const float c = CosDeg(around);
            const float s = SinDeg(around);
            const Vec3f outer{c * CosDeg(kStartTilt) * swell + c * particle->size,
                              5.0f - SinDeg(kStartTilt) * swell,
                              s * CosDeg(kStartTilt) * swell + s * particle->size};
            const Vec3f inner{c * particle->size, 5.0f, s * particle->size};
            m_bandJoint.Join(*particle, outer, inner, segment > 0);
            m_ribbons.push_back(particle);
        }
    }
}

void CLevel150Effect::AddRings(float pulseSize, const char* texture, const uint8_t colour[3])
{
    for (int n = 0; n < 2; ++n)
    {
        CParticle* particle = AllocParticle(m_position, CParticle::kFlagsFloor);
        if (!particle)
            continue;
        particle->ownerEffectId = m_effectId;
        particle->state = 1;
        particle->index = n;
        particle->group = 0;
        particle->iparam1 = n == 0 ? 0 : 180;
        particle->alpha = 200;
        particle->fparam[0] = -1.0f;
        particle->fparam[1] = pulseSize;
        particle->age = 0;
        particle->SetTexture(texture);
        particle->SetColor(colour[0], colour[1], colour[2]);
        if (IsColourId())
        {
            particle->srcBlend = 5;
            particle->destBlend = 6;
        }
        m_rings.push_back(particle);
    }
}

void CLevel150Effect::UpdateRibbon(CParticle& particle)
{
    particle.position = m_position;
    particle.size += 0.07f;
    const bool wasFlat = particle.iparam1 <= kFlatTilt;
    particle.iparam1 = std::max(kFlatTilt, particle.iparam1 - 1);
    const int base = wasFlat ? 0 : particle.alpha;
    if (particle.size >= kFullSize)
    {
        const int faded = base - 3;
        if (faded <= 0)
        {
            particle.size = kPulseStartSize;
            particle.iparam1 = kPulseTilt;
        }
        particle.alpha = std::max(faded, 0);
    }
    else
        // Kept within a byte: the colour is packed without masking.
        particle.alpha = std::min(base + 10, 255);
    const float height = SinDeg(particle.iparam1) * particle.scalar / RibbonSwell(particle);
    particle.transform.MakeScale(particle.size * 0.5f, height, particle.size * 0.5f);
    ++particle.age;
}

void CLevel150Effect::UpdateRing(CParticle& particle, int longitude)
{
    particle.position = m_position;
    int pulse = particle.iparam1 + 3;
    if (pulse >= 360)
        pulse = particle.iparam1 - 357;
    particle.iparam1 = pulse;
    const float size = particle.fparam[1] * 0.1f * SinDeg(pulse) + 1.0f + particle.fparam[1] * 0.8f;
    particle.transform.MakeScale(size, size, 1.0f);
    particle.transform.AppendRotateX(kEffectLieFlat);
    // The quad builder turns by the longitude; the rings stay put in the world.
    particle.transform.AppendRotateY(EffectRadians(static_cast<float>(23 * particle.index)) - kRingTurn -
                                     EffectRadians(static_cast<float>(longitude)));
    ++particle.age;
}

CTexture* CLevel150Effect::BubbleFrame(int frame)
{
    CTexture*& texture = m_bubbleFrames[static_cast<size_t>(frame)];
    if (!texture)
        texture = g_texMgr.GetTexture(BubbleName(frame + 1).c_str(), false, false, true, false);
    return texture;
}

void CLevel150Effect::Update()
{
    const int longitude = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude());
    for (CParticle* particle : m_ribbons)
        UpdateRibbon(*particle);
    for (CParticle* particle : m_rings)
        UpdateRing(*particle, longitude);
}

void CLevel150Effect::Render()
{
    if (m_effectId == kOrangeId)
        if (const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid); owner && HidesEffects(*owner))
            return;
    for (CParticle* particle : m_ribbons)
    {
        // Segment 0 only starts its ribbon.
        if (particle->index == 0)
            continue;
        particle->texture = BubbleFrame(particle->age % kBubbleFrames);
        particle->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(particle->index) / 21.0f,
                            static_cast<float>(particle->index + 1) / 21.0f, 0, true);
    }
    for (CParticle* particle : m_rings)
        particle->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150Effect::Release()
{
    FreeParticles(m_ribbons);
    FreeParticles(m_rings);
}

void CLevel150Effect::SetColor(int r, int g, int b)
{
    for (std::vector<CParticle*>* list : {&m_ribbons, &m_rings})
        for (CParticle* particle : *list)
            particle->SetColor(static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b));
}

void CLevel150Effect::SetBlendMode(int mode)
{
    if (mode == -1)
        return;
    for (std::vector<CParticle*>* list : {&m_ribbons, &m_rings})
        for (CParticle* particle : *list)
            particle->destBlend = mode;
}
