#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// Collected souls circling their owner, a body and a core each, in tiers of five that
// grow and change colour; only the five newest are shown. The colour parameter holds the
// number of souls, and Init adds or removes souls (the newest first) to match it.
class CSoulCollectEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSoulCollectEffect";
    static constexpr int kEffectId = 1225;
    // The most souls a server count may ask for; more is taken as this many.
    static constexpr int kMaxSouls = 25;
    static constexpr int kShownSouls = 5;

    CSoulCollectEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    void SetSoulCount(int count);
    const std::vector<CParticle*>& GetParticles() const { return m_souls; }
    // The orbit's turn in degrees, kept in a parameter word.
    float OrbitAngle() const { return ParamFloat(kOrbitWord); }

private:
    static constexpr int kOrbitWord = 3;

    bool AddSoul();
    void Place(CParticle& particle, int particles, float latitude) const;

    std::vector<CParticle*> m_souls; // body then core of each soul, oldest first
};
