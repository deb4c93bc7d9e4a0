#pragma once

#include "effect/classes/particles/CEmitterEffect.h"

#include <array>
#include <string>

class CTexture;

// The particle emitter with animated particles (effect 1073): few, slow, large particles,
// each showing one of two five-frame animations (a shock wave or a plasma flicker) that
// moves on a frame every 8 ticks of its age. Otherwise it is the general emitter, tuned
// by scripts through the same parameter record.
class CAnimatedEmitterEffect : public CEmitterEffect
{
public:
    static constexpr const char* kClassName = "CAnimatedEmitterEffect";
    static constexpr int kEffectId = 1073;
    static constexpr int kFrames = 5;
    static constexpr int kTicksPerFrame = 8;

    CAnimatedEmitterEffect();

    const char* GetClassName() const override { return kClassName; }
    void InitParticle(CParticle* particle) override;
    void ProcessParticle(CParticle* particle) override;

    // The frame name an animation shows at a particle age.
    static const char* FrameName(int animation, int age);

private:
    // The texture of a frame, looked up once.
    CTexture* FrameTexture(int animation, int frame);

    std::array<std::array<CTexture*, kFrames>, 2> m_frameTextures{};
};
