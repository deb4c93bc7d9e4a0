#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// Caltrops over a skill unit's square range (effect 1007): one quad lying on the ground
// height of every cell within the unit's range of the effect's cell.
class CCellRangeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCellRangeEffect";
    static constexpr int kCaltropId = 1007;
    // The largest range a unit may have; a larger one shows nothing.
    static constexpr int kMaxRange = 15;

    CCellRangeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    float m_cellSize = 5.0f;
    bool m_styled = false;
    std::vector<CParticle*> m_particles;
};
