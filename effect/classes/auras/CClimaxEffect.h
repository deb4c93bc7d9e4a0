#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// A looping animation on the owner with a looping ground animation under it whose file
// is chosen by the level (colorParam 1..5; any other level has no ground animation);
// effect 1800. It lives as long as its owner.
class CClimaxEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CClimaxEffect";

    CClimaxEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetTop() const { return m_topAnim; }
    CEZ2STRParticle* GetBottom() const { return m_bottomAnim; }

private:
    CEZ2STRParticle* m_topAnim = nullptr;
    CEZ2STRParticle* m_bottomAnim = nullptr;
};
