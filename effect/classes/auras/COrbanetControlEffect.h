#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// Telekinesis on its owner (effect 1201): a looping animation while the owner rises 20
// units off the ground over 40 ticks and hangs there; Release sets the owner back on the
// ground with a sound.
//
// The owner's height is written every tick. Within a game tick the effects advance first
// and the world's objects after them (the game mode's tick loop): a standing owner keeps
// the height to the drawn frame, while a walking one puts itself back on the ground in
// its own step of the same tick.
class COrbanetControlEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "COrbanetControlEffect";
    static constexpr float kLiftStep = 0.5f;

    COrbanetControlEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_strParticle; }

private:
    CEZ2STRParticle* m_strParticle = nullptr;
    float m_minLift = -20.0f;
};
