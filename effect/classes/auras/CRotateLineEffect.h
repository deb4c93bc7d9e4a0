#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <vector>

class CParticle;

// Four cloud bands spiralling around the owner (986 grey, 1000 blue): each a band of 21
// segments whose start angle, sweep and radius grow from segment to segment, turning 5
// degrees a frame and widening once 12 frames old, for 60 frames.
class CRotateLineEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRotateLineEffect";
    static constexpr int kBands = 4;
    static constexpr int kSegments = 21;

    CRotateLineEffect() = default;

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetSegments() const { return m_segments; }

private:
    // The band the segments in list order carry on, loaded by each band's segment 0.
    struct RunningBand
    {
        float radius = 0.0f;
        int startAngle = 0;
        int sweep = 0;
        int alpha = 0;
        bool loaded = false;
    };
    void StepSegment(CParticle& segment);

    RunningBand m_band;
    CBandJoint m_joint;
    std::vector<CParticle*> m_segments;
};
