#pragma once

#include "effect/classes/particles/CEmitterEffect.h"
#include "platform/system/TestAccess.h"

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

private:
    template <class> friend struct ::TestAccess;

    // The shock wave, then the plasma flicker (whose first two frames come back at its end).
    static constexpr const char* kFrameNames[2][kFrames] = {
        {"EFFECT\\shockwave_a.bmp", "EFFECT\\shockwave_b.bmp", "EFFECT\\shockwave_c.bmp",
         "EFFECT\\shockwave_d.bmp", "EFFECT\\shockwave_e.bmp"},
        {"EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp", "EFFECT\\plazma_a.bmp",
         "EFFECT\\plazma_b.bmp"}};

    // The texture of a frame, looked up once.
    CTexture* FrameTexture(int animation, int frame);

    std::array<std::array<CTexture*, kFrames>, 2> m_frameTextures{};
};
