#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// The part the two STR effect classes share: the one STR particle they play, given back
// to its pool on Release, and the settings that go straight to it when there is one.
class CStrParticleEffect : public CEffect
{
public:
    CStrParticleEffect();
    ~CStrParticleEffect() override;

    void Release() override;
    void SetPlayTime(int ms) override;
    void SetAngle(float degrees) override;
    void SetScale(float zoom) override;
    void SetAlpha(float factor) override;

    CEZ2STRParticle* GetParticle() const { return m_particle; }

protected:
    // The owner exists and hides these effects: its state flags say so (0x4) or one of
    // its two show flags is clear.
    bool IsHiddenByOwner() const;

    CEZ2STRParticle* m_particle = nullptr;
};
