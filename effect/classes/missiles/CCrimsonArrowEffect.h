#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// One arrow or shot animation at the owner, turned on the screen toward the target, its
// file, height and sound by the effect id (1756, 2074, 2114, 2154, 2195). It ends with its
// animation.
class CCrimsonArrowEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCrimsonArrowEffect";

    CCrimsonArrowEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetArrow() const { return m_arrow; }

private:
    CEZ2STRParticle* m_arrow = nullptr;
};
