#include "effect/classes/auras/CHealEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/FacingSpark.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr const char* kHealRingWhite = "effect\\ring_white.tga";
constexpr const char* kHealRingBlue = "effect\\ring_blue.tga";
constexpr const char* kHealAlphaDown = "effect\\alpha_down.tga";
constexpr const char* kHealSparkTexture = "effect\\pok1.tga";
constexpr const char* kHealFlashTexture = "effect\\pok3.tga";
// On this field the sparks are kept faint.
constexpr const char* kFaintSparkWorld = "ecl_fild01.rsw";
constexpr int kFaintSparkAlpha = 100;
constexpr int kHealRingAlphaMax = 180;

// How the rings of a kind get their height, start angle and radius.
enum class RingHeight
{
    Fixed,      // the row's height
    Drawn,      // the one height drawn before the rings
    PerSegment, // 40 + ring x (rand() % 20), drawn for every segment
};
enum class RingRadius
{
    Fixed,      // base + step x ring
    PerSegment, // base + step x ring + 0.005 x (rand() % 100), drawn for every segment
};

struct RingARow
{
    const char* texture;
    RingHeight height;
    float fixedHeight;
    bool randomStart; // the ring's drawn angle, else 180 x ring
    int fadeStart;
    float radius;
    float radiusStep;
    RingRadius radiusMode;
    int16_t colour[3];
};

constexpr RingARow kHealRingA[] = {
    {kHealRingWhite, RingHeight::Fixed, 60.0f, false, 60, 4.6f, 0.4f, RingRadius::Fixed, {140, 210, 140}},
    {kHealRingWhite, RingHeight::Fixed, 60.0f, false, 40, 4.6f, 0.4f, RingRadius::Fixed, {140, 210, 140}},
    {kHealAlphaDown, RingHeight::Fixed, 90.0f, false, 40, 4.2f, 0.1f, RingRadius::Fixed, {140, 210, 140}},
    {kHealAlphaDown, RingHeight::Drawn, 0.0f, true, 30, 4.5f, 0.2f, RingRadius::PerSegment, {255, 255, 255}},
    {kHealAlphaDown, RingHeight::PerSegment, 0.0f, true, 60, 4.6f, 0.2f, RingRadius::Fixed, {140, 210, 140}},
    {kHealRingBlue, RingHeight::Fixed, 60.0f, false, 40, 4.6f, 0.4f, RingRadius::Fixed, {100, 100, 255}},
    {kHealRingWhite, RingHeight::Fixed, 60.0f, false, 60, 4.6f, 0.4f, RingRadius::Fixed, {115, 25, 115}},
    {kHealAlphaDown, RingHeight::PerSegment, 0.0f, true, 60, 4.6f, 0.2f, RingRadius::Fixed, {0, 255, 255}},
    {kHealAlphaDown, RingHeight::PerSegment, 0.0f, true, 60, 4.6f, 0.2f, RingRadius::Fixed, {255, 255, 0}},
};

struct RingBRow
{
    int kind;
    const char* texture;
    float height;
    float radius;
    float radiusStep;
    int tilt;
    int fadeStart;
    int16_t colour[3];
};

constexpr RingBRow kHealRingB[] = {
    {0, kHealRingWhite, 12.0f, 5.0f, 0.2f, 50, 60, {140, 210, 140}},
    {1, kHealRingWhite, 18.0f, 5.0f, 0.2f, 50, 40, {140, 210, 140}},
    {2, kHealAlphaDown, 10.0f, 5.3f, 0.1f, 46, 30, {140, 210, 140}},
    {5, kHealRingBlue, 18.0f, 5.0f, 0.2f, 50, 40, {100, 100, 255}},
};

int HealRand(int n)
{
    return RandomModulo(n);
}

} // namespace

CHealEffect::CHealEffect()
    : CEffect(kHealId)
{
}

bool CHealEffect::Init()
{
    m_duration = kDuration;
    return true;
}

void CHealEffect::RunSchedule(int frame)
{
    const bool early = frame <= 50;
    const bool everySixth = frame % 6 == 0;
    switch (m_effectId)
    {
    case kDrainId:
        if (frame == 0)
        {
            AddRingsA(5);
            AddRingsB(5);
        }
        break;
    case kGreenSparkId:
        if (frame == 0)
            AddRingsA(4);
        if (early && everySixth)
            AddSparks(4);
        break;
    case kHealId:
        if (frame == 0)
        {
            AddRingsA(0);
            AddRingsB(0);
        }
        if (early && everySixth)
            AddSparks(0);
        break;
    case kWhiteId:
        if (frame == 0)
            AddRingsA(3);
        if (frame <= 25 && everySixth)
            AddSparks(3);
        break;
    case kDoubleId:
        if (frame == 0)
        {
            AddRingsA(1);
            AddRingsB(1);
        }
        else if (frame == 1)
        {
            AddRingsA(2);
            AddRingsB(2);
        }
        if (early && everySixth)
            AddSparks(1);
        if (early && frame % 9 == 2)
            AddSparks(2);
        break;
    case kPurpleId:
    case kCyanId:
    case kYellowId:
    {
        const int kind = m_effectId == kPurpleId ? 6 : m_effectId == kCyanId ? 7 : 8;
        if (frame == 0)
            AddRingsA(kind);
        if (early && everySixth)
            AddSparks(kind);
        break;
    }
    default:
        break;
    }
}

CParticle* CHealEffect::TakeParticle(int index, int group, const char* texture)
{
    CParticle* particle = AllocParticle(m_position, CParticle::kFlagsEffect);
    if (!particle)
        return nullptr;
    particle->ownerEffectId = m_effectId;
    particle->state = 1;
    particle->index = index;
    particle->group = group;
    CParticle::SetUnitQuad(particle->corners);
    particle->SetTexture(texture);
    return particle;
}

void CHealEffect::AddRingsA(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kHealRingA)))
        return;
    const RingARow& row = kHealRingA[kind];
    m_fadeStartA = row.fadeStart;
    const int drawnHeight = 40 + HealRand(20);
    for (int ring = 0; ring < 2; ++ring)
    {
        const int drawnStart = HealRand(360);
        for (int i = 0; i < kSegments; ++i)
        {
            CParticle* segment = TakeParticle(i, ring, row.texture);
            if (!segment)
                continue;
            segment->iparam1 = 360; // sweep
            segment->iparam0 = 90;  // tilt: an upright wall
            segment->alpha = 0;
            switch (row.height)
            {
            case RingHeight::Fixed:
                segment->scalar = row.fixedHeight;
                break;
            case RingHeight::Drawn:
                segment->scalar = static_cast<float>(drawnHeight);
                break;
            case RingHeight::PerSegment:
                segment->scalar = static_cast<float>(40 + ring * HealRand(20));
                break;
            }
            segment->angle = static_cast<float>(row.randomStart ? drawnStart : 180 * ring);
            segment->size = row.radius + row.radiusStep * static_cast<float>(ring);
            if (row.radiusMode == RingRadius::PerSegment)
                segment->size += 0.005f * static_cast<float>(HealRand(100));
            segment->SetColor(row.colour[0], row.colour[1], row.colour[2]);
            m_ringsA.push_back(segment);
        }
    }
}

void CHealEffect::AddRingsB(int kind)
{
    const RingBRow* row = nullptr;
    for (const RingBRow& candidate : kHealRingB)
        if (candidate.kind == kind)
            row = &candidate;
    if (!row)
        return;
    m_fadeStartB = row->fadeStart;
    for (int ring = 0; ring < 2; ++ring)
    {
        const int start = HealRand(360);
        for (int i = 0; i < kSegments; ++i)
        {
            CParticle* segment = TakeParticle(i, ring, row->texture);
            if (!segment)
                continue;
            segment->alpha = 0;
            segment->iparam1 = 360;
            segment->iparam0 = row->tilt - 2 * ring;
            segment->scalar = row->height;
            segment->size = row->radius + row->radiusStep * static_cast<float>(ring);
            segment->angle = static_cast<float>(start);
            segment->SetColor(row->colour[0], row->colour[1], row->colour[2]);
            m_ringsB.push_back(segment);
        }
    }
}

void CHealEffect::AddSparks(int kind)
{
    for (int i = 0; i < kSparks; ++i)
    {
        CParticle* spark = TakeParticle(i, 0, kHealSparkTexture);
        if (!spark)
            continue;
        spark->alpha = 0;
        spark->iparam1 = 0;
        spark->SetColor(220, 250, 220);
        const int offsetX = HealRand(13) - 6;
        const int offsetZ = HealRand(13) - 6;
        spark->offset = {static_cast<float>(offsetX), 0.0f, static_cast<float>(offsetZ)};
        float size = 0.0f;
        float rise = 0.0f;
        switch (kind)
        {
        case 1:
            size = 2.0f + 0.1f * static_cast<float>(HealRand(10));
            rise = 0.6f + 0.01f * static_cast<float>(HealRand(40));
            break;
        case 2:
            size = 0.4f + 0.1f * static_cast<float>(HealRand(40));
            rise = 0.4f + 0.01f * static_cast<float>(HealRand(40));
            break;
        case 4:
            size = 2.0f + 0.1f * static_cast<float>(HealRand(10));
            rise = 0.3f + 0.01f * static_cast<float>(HealRand(40));
            break;
        default:
            size = 2.0f + 0.1f * static_cast<float>(HealRand(10));
            rise = 0.4f + 0.01f * static_cast<float>(HealRand(40));
            break;
        }
        spark->size = size;
        spark->fparam[kRiseWord] = rise;
        if (kind == 7)
            spark->SetColor(0, 255, 255);
        else if (kind == 8)
            spark->SetColor(255, 255, 0);
        m_sparks.push_back(spark);
    }
}

void CHealEffect::Update()
{
    RunSchedule(m_frameCounter);
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    const float latitude = environment.GetCameraLatitude();
    const float longitude = environment.GetCameraLongitude();
    const bool capAlpha = environment.GetWorldName() == kFaintSparkWorld;
    for (CParticle* segment : m_ringsA)
    {
        segment->position = m_position;
        StepRing(*segment, true, m_fadeStartA, m_stripA);
        ++segment->age;
    }
    for (CParticle* segment : m_ringsB)
    {
        segment->position = m_position;
        StepRing(*segment, false, m_fadeStartB, m_stripB);
        ++segment->age;
    }
    for (CParticle* spark : m_sparks)
    {
        spark->position = m_position;
        StepSpark(*spark, latitude, longitude, capAlpha);
        ++spark->age;
    }
}

void CHealEffect::StepRing(CParticle& segment, bool ringA, int fadeStart, CRingStrip& strip)
{
    const int age = segment.age;
    if (fadeStart >= 0 && age >= fadeStart)
        segment.alpha = std::max(0, segment.alpha - 2);
    else if (age < 16)
        segment.alpha = std::min(kHealRingAlphaMax, segment.alpha + 5);

    const int speed = ringA ? 4 - segment.group : 2;
    float wall = segment.scalar *
                 (0.75f + 0.25f * SinDeg(CRingStrip::Wrap(speed * age + 34 * segment.index)));
    // The wall grows in over the first 90 frames.
    if (age <= 90)
        wall *= SinDeg(age);
    wall = std::max(0.0f, wall);

    const int theta = CRingStrip::PointAngle(segment.index, segment.iparam1, static_cast<int>(segment.angle));
    Vec3f top;
    Vec3f bottom;
    CRingStrip::Points(segment.size, wall, segment.iparam0, theta, 0.0f, top, bottom);
    strip.Link(segment, top, bottom);
}

void CHealEffect::StepSpark(CParticle& spark, float latitude, float longitude, bool capAlpha)
{
    spark.iparam1 -= 5;
    if (spark.iparam1 < 0)
        spark.iparam1 += 360;
    if (spark.age <= 10)
        spark.alpha += 15;
    else
    {
        if (m_effectId != kGreenSparkId)
        {
            // Each spark flashes on two frames, the later sparks of a set earlier.
            const int flash = 35 - 7 * spark.index;
            spark.SetTexture(spark.age == flash || spark.age == flash + 1 ? kHealFlashTexture : kHealSparkTexture);
        }
        spark.alpha = std::max(0, spark.alpha - 3);
    }
    spark.offset.y -= spark.fparam[kRiseWord];
    if (capAlpha)
        spark.alpha = std::min(spark.alpha, kFaintSparkAlpha);
    BuildFacingSpark(spark, latitude, longitude);
}

void CHealEffect::Render()
{
    CRingStrip::Render(m_ringsA);
    CRingStrip::Render(m_ringsB);
    for (CParticle* spark : m_sparks)
        spark->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CHealEffect::Release()
{
    FreeParticles(m_ringsA);
    FreeParticles(m_ringsB);
    FreeParticles(m_sparks);
}

void CHealEffect::InitSound()
{
    switch (m_effectId)
    {
    case kDrainId:
        AddCue(kCueSound, platform::AcpLiteral("effect\\흡기.wav").c_str(), 0, 0.0f);
        break;
    case kGreenSparkId:
    case kHealId:
    case kWhiteId:
    case kDoubleId:
        AddCue(kCueSound, "_heal_effect.wav", 0, 0.0f);
        break;
    default:
        break;
    }
}
