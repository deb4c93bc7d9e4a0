#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// The savage impact (effect 1837): one animation 12 units up, turned on the screen toward
// the target, with its sound; it ends with the animation.
class CSavageImpactEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSavageImpactEffect";

    CSavageImpactEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_particle; }

private:
    CEZ2STRParticle* m_particle = nullptr;
};
