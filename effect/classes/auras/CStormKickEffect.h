#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CRingStrip.h"

#include <vector>

class CParticle;

// A spinning kick: for 435 a funnel of ten turning squares and two sets of cloud bands,
// for 1223 the cloud bands alone; for its first 48 frames it spins its owner about the
// vertical axis, 30 degrees a frame. 435 lasts 100 frames, 1223 60.
class CStormKickEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CStormKickEffect";
    static constexpr int kKickId = 435;
    static constexpr int kCloudId = 1223;
    static constexpr int kTornadoSquares = 10;
    static constexpr int kBands = 4;
    static constexpr int kSegments = 21;
    static constexpr int kSpinFrames = 48;
    static constexpr int kSpinStep = 30;
    // The word of a band segment that holds the band's width.
    static constexpr int kWidthWord = 0;

    CStormKickEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetTornado() const { return m_tornado; }
    const std::vector<CParticle*>& GetRings() const { return m_rings; }
    // The radius of the funnel's square i: 40 less the narrowing of the squares above.
    static float TornadoRadius(int square, float size);

private:
    void AddTornado();
    void AddRingSet(int set);
    void StepRing(CParticle& segment);

    CRingStrip m_strip;
    std::vector<CParticle*> m_tornado;
    std::vector<CParticle*> m_rings;
};
