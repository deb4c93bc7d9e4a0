#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CRingStrip.h"

#include <vector>

class CParticle;

// The glowing ring walls and rising sparkles of the healing and drain visuals: by its
// id it raises an upright pair of rings (ring A), a leaning pair (ring B) and, every few
// frames, four camera-facing sparks that drift upwards and flash; it lasts 100 frames.
class CHealEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CHealEffect";
    static constexpr int kDrainId = 253;
    static constexpr int kGreenSparkId = 312;
    static constexpr int kHealId = 313;
    static constexpr int kWhiteId = 320;
    static constexpr int kDoubleId = 325;
    static constexpr int kPurpleId = 1113;
    static constexpr int kCyanId = 1143;
    static constexpr int kYellowId = 1144;
    static constexpr int kSegments = 21;
    static constexpr int kSparks = 4;
    static constexpr int kDuration = 100;
    // The word of a spark that holds its rise speed.
    static constexpr int kRiseWord = 0;

    CHealEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetRingsA() const { return m_ringsA; }
    const std::vector<CParticle*>& GetRingsB() const { return m_ringsB; }
    const std::vector<CParticle*>& GetSparks() const { return m_sparks; }
    int GetFadeStartA() const { return m_fadeStartA; }
    int GetFadeStartB() const { return m_fadeStartB; }

private:
    void RunSchedule(int frame);
    // A particle of the effect at its position, with its number, group and texture; null
    // when the pool has none.
    CParticle* TakeParticle(int index, int group, const char* texture);
    void AddRingsA(int kind);
    void AddRingsB(int kind);
    void AddSparks(int kind);
    void StepRing(CParticle& segment, bool ringA, int fadeStart, CRingStrip& strip);
    void StepSpark(CParticle& spark, float latitude, float longitude, bool capAlpha);

    CRingStrip m_stripA;
    CRingStrip m_stripB;
    int m_fadeStartA = -1;
    int m_fadeStartB = -1;
    std::vector<CParticle*> m_ringsA;
    std::vector<CParticle*> m_ringsB;
    std::vector<CParticle*> m_sparks;
};
