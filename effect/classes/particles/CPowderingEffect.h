#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CParticle;
class CSpriteParticle;

// The powder cloud (1104): n x n soft green smoke quads and as many small sparkles
// scattered over a square of about 5n units around the owner (n 3, 5 or 7 by the skill
// level), each fading in and out on its own rhythm and starting over while the owner
// exists. Once the owner is gone each finishes its fade, and the effect ends when all are
// dark.
class CPowderingEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CPowderingEffect";
    static constexpr int kEffectId = 1104;

    // The fade phases of a smoke quad or a sparkle.
    enum FadePhase : int32_t
    {
        FADE_IN = 0,
        FADE_OUT = 1,
        FADE_DEAD = 2
    };

    CPowderingEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetSmoke() const { return m_smoke; }
    const std::vector<CSpriteParticle*>& GetSparkles() const { return m_sparkles; }
    int GetGridSize() const { return m_gridSize; }

private:
    void StartSmoke(CParticle& smoke);
    void StartSparkle(CSpriteParticle& sparkle);
    // A scattered whole-number offset within the square of the grid.
    int ScatterOffset() const;

    std::vector<CParticle*> m_smoke;
    std::vector<CSpriteParticle*> m_sparkles;
    int32_t m_gridSize = 0;
};
