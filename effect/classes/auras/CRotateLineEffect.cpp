#include "effect/classes/auras/CRotateLineEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr int kLineRenderFlags = 5;
constexpr int kLineGreyId = 986;
constexpr int kLineAdditiveBlend = 6;
constexpr int kLineTurnPerSegment = 5;
constexpr int kLineSweepStep = 3;
constexpr int kLineMaxSweep = 180;
constexpr float kLineWidenPerSegment = 0.1f;
constexpr int kLineWidenAfterAge = 12;
constexpr int kLineFadeAfterAge = 50;
// The particle words: tilt and sweep (whole degrees), band height and base level.
constexpr int kLineHeightWord = 0;
constexpr int kLineBaseWord = 1;

int& LineTilt(CParticle& p)
{
    return p.iparam0;
}
int& LineSweep(CParticle& p)
{
    return p.iparam1;
}

} // namespace

bool CRotateLineEffect::Init()
{
    for (int band = 0; band < kBands; ++band)
    {
        const int tilt = 80 + RandomModulo(21);
        for (int i = 0; i < kSegments; ++i)
        {
            CParticle* segment = AllocParticle(m_position, kLineRenderFlags);
            if (!segment)
                continue;
            segment->ownerEffectId = m_effectId;
            segment->index = i;
            segment->group = band;
            segment->state = 1; // the kind
            segment->SetTexture("effect\\cloud11.tga");
            LineSweep(*segment) = 30;
            segment->angle = static_cast<float>(90 * band);
            segment->alpha = 50;
            LineTilt(*segment) = tilt;
            segment->size = static_cast<float>(7 - band);
            segment->fparam[kLineHeightWord] = static_cast<float>(28 - 5 * band);
            segment->fparam[kLineBaseWord] = 3.0f;
            if (m_effectId == kLineGreyId)
            {
                segment->SetColor(50, 50, 50);
                segment->destBlend = kLineAdditiveBlend;
            }
            else
            {
                segment->SetColor(100, 100, 255);
                segment->size += 3.0f;
            }
            m_segments.push_back(segment);
        }
    }
    return true;
}

void CRotateLineEffect::StepSegment(CParticle& segment)
{
    if (segment.index == 0)
        m_band = RunningBand{segment.size, static_cast<int>(segment.angle), LineSweep(segment), segment.alpha,
                             true};
    else if (!m_band.loaded)
        return;
    m_band.startAngle += kLineTurnPerSegment;
    segment.angle = static_cast<float>(m_band.startAngle % 360);
    m_band.sweep = std::min(kLineMaxSweep, m_band.sweep + kLineSweepStep);
    LineSweep(segment) = m_band.sweep;
    if (segment.age > kLineWidenAfterAge)
    {
        m_band.radius += kLineWidenPerSegment;
        segment.size = m_band.radius;
        if (segment.age > kLineFadeAfterAge)
            m_band.alpha = std::max(0, m_band.alpha - 1);
    }
    else
    {
        ++m_band.alpha;
    }
    segment.alpha = m_band.alpha;

    const int theta = (segment.index * (LineSweep(segment) / 21) + static_cast<int>(segment.angle)) % 360;
    const float r = segment.size;
    const int tilt = LineTilt(segment);
    const float h = segment.fparam[kLineHeightWord];
    const float base = segment.fparam[kLineBaseWord];
    const Vec3f outer{CosDeg(theta) * (r + CosDeg(tilt)), base - SinDeg(tilt) - h,
                      SinDeg(theta) * (r + CosDeg(tilt))};
    const Vec3f inner{r * CosDeg(theta), -h, r * SinDeg(theta)};
    m_joint.Join(segment, outer, inner, segment.index > 0);
}

void CRotateLineEffect::Update()
{
    for (CParticle* segment : m_segments)
    {
        segment->position = m_position;
        StepSegment(*segment);
        ++segment->age;
    }
}

void CRotateLineEffect::Render()
{
    for (CParticle* segment : m_segments)
        if (segment->index > 0)
            segment->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(segment->index - 1) / 21.0f,
                               static_cast<float>(segment->index) / 21.0f, 0, true);
}

void CRotateLineEffect::Release()
{
    for (CParticle* segment : m_segments)
        FreeParticle(segment);
    m_segments.clear();
}
