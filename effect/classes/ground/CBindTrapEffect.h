#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// The ring of a binding trap (1069, 1070, 1071): one ring lying flat on the ground, fixed
// in the world, larger for each id (9, 15 and 21 across).
class CBindTrapEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CBindTrapEffect";
    static constexpr int kSmallId = 1069;
    static constexpr int kLargeId = 1071;

    CBindTrapEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetRings() const { return m_rings; }

private:
    std::vector<CParticle*> m_rings;
};
