#include "effect/classes/auras/CStormKickEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace
{

constexpr float kFunnelTopRadius = 40.0f;
constexpr float kFunnelDepth = 50.0f; // the funnel's top lies this far up
constexpr float kFunnelSquareStep = 5.0f;   // and each square below 5 lower
constexpr int kCloudBandStart[CStormKickEffect::kBands] = {0, 90, 180, 270};

} // namespace

CStormKickEffect::CStormKickEffect()
    : CEffect(kKickId)
{
}

float CStormKickEffect::TornadoRadius(int square, float size)
{
    float narrowing = 0.0f;
    for (int j = 1; j <= square; ++j)
        narrowing += 2.2f - 0.2f * static_cast<float>(j);
    return kFunnelTopRadius - size * narrowing;
}

bool CStormKickEffect::Init()
{
    if (m_effectId == kKickId)
    {
        AddTornado();
        m_duration = 100;
    }
    else
        m_duration = 60;
    AddRingSet(0);
    AddRingSet(1);
    return true;
}

void CStormKickEffect::AddTornado()
{
    for (int i = 0; i < kTornadoSquares; ++i)
    {
        CParticle* square = AllocParticle(m_position, CParticle::kFlagsEffect);
        if (!square)
            continue;
        square->ownerEffectId = m_effectId;
        square->SetTexture("effect\\storm2.tga");
        square->index = i;
        square->group = 0;
        square->state = 1;
        square->scalar = kFunnelTopRadius;
        square->alpha = 0;
        square->angle = static_cast<float>(RandomModulo(360));
        square->size = 2.0f;
        square->fparam[0] = kFunnelDepth;
        square->fparam[1] = kFunnelSquareStep;
        square->SetColor(50, 50, 255);
        // The square is laid once; the funnel turns through the local matrix.
        const float radius = TornadoRadius(i, square->size);
        const float level = static_cast<float>(i) * square->fparam[1] - square->fparam[0] - 1.0f;
        const int turn = CRingStrip::Wrap(static_cast<int>(45.0f * static_cast<float>(i) + square->angle));
        const int around[4] = {turn + 270, turn + 180, turn, turn + 90};
        for (int k = 0; k < 4; ++k)
        {
            const int beta = CRingStrip::Wrap(around[k]);
            square->corners[k].x = radius * CosDeg(beta);
            square->corners[k].y = level;
            square->corners[k].z = radius * SinDeg(beta);
        }
        m_tornado.push_back(square);
    }
}

void CStormKickEffect::AddRingSet(int set)
{
    const bool kick = m_effectId == kKickId;
    for (int b = 0; b < kBands; ++b)
    {
        float height = 0.0f;
        float radius = 0.0f;
        if (set == 0)
        {
            height = (kick ? 48.0f : 28.0f) - 5.0f * static_cast<float>(b);
            radius = (kick ? 14.0f : 10.0f) - 2.0f * static_cast<float>(b);
        }
        else
        {
            height = (kick ? 28.0f : 18.0f) - 5.0f * static_cast<float>(b);
            radius = (kick ? 6.0f : 5.0f) - static_cast<float>(b);
        }
        for (int i = 0; i < kSegments; ++i)
        {
            CParticle* segment = AllocParticle(m_position, CParticle::kFlagsEffect);
            if (!segment)
                continue;
            segment->ownerEffectId = m_effectId;
            segment->SetTexture("effect\\cloud11.tga");
            segment->index = i;
            segment->group = b;
            segment->state = 1;
            segment->alpha = 0;
            segment->iparam1 = 30; // sweep
            segment->angle = static_cast<float>(kCloudBandStart[b]);
            segment->iparam0 = 80 + RandomModulo(21); // tilt
            segment->fparam[kWidthWord] = 1.0f;
            segment->scalar = height;
            segment->size = radius;
            CParticle::SetUnitQuad(segment->corners);
            m_rings.push_back(segment);
        }
    }
}

void CStormKickEffect::StepRing(CParticle& segment)
{
    segment.iparam1 = std::min(180, segment.iparam1 + 3);
    segment.angle = static_cast<float>(CRingStrip::Wrap(static_cast<int>(segment.angle + 5.0f)));
    if (m_effectId == kKickId)
    {
        if (segment.age > 50)
            segment.alpha = std::max(0, segment.alpha - 1);
        if (segment.age < 12)
            ++segment.alpha;
    }
    else if (segment.age <= 30)
        segment.alpha += 3;
    else
        segment.alpha = std::max(0, segment.alpha - 3);
    if (segment.age > 12)
        segment.size += 0.1f;

    const int theta = CRingStrip::PointAngle(segment.index, segment.iparam1, static_cast<int>(segment.angle));
    Vec3f top;
    Vec3f bottom;
    CRingStrip::Points(segment.size, segment.fparam[kWidthWord], segment.iparam0, theta, -segment.scalar, top, bottom);
    m_strip.Link(segment, top, bottom);
}

void CStormKickEffect::Update()
{
    for (CParticle* square : m_tornado)
    {
        square->position = m_position;
        if (square->age > 60)
            square->alpha = std::max(0, square->alpha - 1);
        if (square->age <= 40)
            ++square->alpha;
        const int step = 3 + RandomModulo(3);
        square->angle = static_cast<float>(CRingStrip::Wrap(static_cast<int>(square->angle - static_cast<float>(step))));
        square->transform.MakeRotateY(EffectRadians(square->angle));
        ++square->age;
    }
    for (CParticle* segment : m_rings)
    {
        segment->position = m_position;
        StepRing(*segment);
        ++segment->age;
    }
    // The kick turns the owner round four times.
    if (m_frameCounter < kSpinFrames)
        if (CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid))
        {
            owner->angle += static_cast<float>(kSpinStep);
            if (owner->angle > 360.0f)
                owner->angle -= 360.0f;
        }
}

void CStormKickEffect::Render()
{
    for (CParticle* square : m_tornado)
    {
        square->destBlend = 2;
        square->BuildQuad(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    }
    CRingStrip::Render(m_rings);
}

void CStormKickEffect::Release()
{
    FreeParticles(m_tornado);
    FreeParticles(m_rings);
}

void CStormKickEffect::InitSound()
{
    if (m_effectId == kKickId)
        AddCue(kCueSound, platform::AcpLiteral("effect\\T_회오리차기.wav").c_str(), 5, 0.0f);
}
