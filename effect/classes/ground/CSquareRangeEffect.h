#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// A flat square marking a skill's range on the ground (effect 991: 7 cells across for
// 300 ticks). Callers may change its size in cells; the square takes it on its next tick.
class CSquareRangeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSquareRangeEffect";
    static constexpr int kRangeId = 991;

    CSquareRangeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    void Resize(float cells)
    {
        m_cells = cells;
        m_resizePending = true;
    }
    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    float m_cells = 1.0f;
    bool m_resizePending = false;
    std::vector<CParticle*> m_particles;
};
