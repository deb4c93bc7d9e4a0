#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// Three stance emblems (sun, moon, star, or one of them three times) circling their
// owner 120 degrees apart.
class CSunStanceEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSunStanceEffect";
    static constexpr int kSunId = 1214;
    static constexpr int kMoonId = 1215;
    static constexpr int kStarId = 1216;
    static constexpr int kAllId = 1217;
    static constexpr int kEmblems = 3;

    CSunStanceEffect() : CEffect(kSunId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetEmblems() const { return m_emblems; }

private:
    std::vector<CParticle*> m_emblems;
};
