#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// A square field of looping grass animations 5 units apart where the effect started:
// 5 x 5 at levels 1 and 2, 7 x 7 at 3 and 4, 9 x 9 at 5, none at any other level
// (colorParam); effect 1125. It lives as long as its owner.
class CNyanggrassEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CNyanggrassEffect";
    static constexpr float kSpacing = 5.0f;

    CNyanggrassEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }
    int GetGridSize() const { return m_gridSize; }

private:
    std::vector<CEZ2STRParticle*> m_particles;
    int32_t m_gridSize = 0;
};
