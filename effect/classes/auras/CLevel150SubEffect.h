#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CParticle;

// The shock rings of an aura (979, 1023, 1227, 2276): four pairs of upright rings, each
// pair 20 ticks after the one before, that widen, fade and start over at a new turn.
class CLevel150SubEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CLevel150SubEffect";
    static constexpr int kBlueId = 979;
    static constexpr int kYellowId = 1023;
    static constexpr int kRedId = 1227;
    static constexpr int kOrangeId = 2276;
    static constexpr int kPairs = 4;

    // Red, green and blue of the pair.
    static void ColourOf(int effectId, int pair, uint8_t out[3]);

    CLevel150SubEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void SetColor(int r, int g, int b) override;
    void SetBlendMode(int mode) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};
