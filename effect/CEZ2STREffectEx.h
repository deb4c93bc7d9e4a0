#pragma once

#include "effect/CStrParticleEffect.h"

class CEZ2STRParticle;

// The effect that plays one entry of the data-driven STR list (ids from 10000): the
// entry's file at an offset in view space, looping or not, on the floor or not, with its
// sound, screen shake and start delay.
class CEZ2STREffectEx : public CStrParticleEffect
{
public:
    static constexpr const char* kClassName = "CEZ2STREffectEx";
    // The alpha factor lost per tick while fading out.
    static constexpr float kFadeStep = 0.05f;

    CEZ2STREffectEx();
    ~CEZ2STREffectEx() override;

    bool Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override;
    void SetStartDelay(int ms) override;
    void FadeOut() override { m_fadingOut = true; }
    const char* GetClassName() const override { return kClassName; }

    int GetStartFrame() const { return m_startFrame; }
    bool IsFadingOut() const { return m_fadingOut; }

private:
    bool m_fadingOut = false;
    int m_startFrame = 0;
};
