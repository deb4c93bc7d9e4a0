#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// A strike zone (effect 1768): the first strike plays once, then while the owner lives
// smaller strikes drop at random points around the place, more often and wider the
// higher the skill level (colorParam 1..10; none and above 10 read as 10).
class CAstralStrikeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CAstralStrikeEffect";

    CAstralStrikeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // One sub-strike: a ground and an upper animation at a random point, with its sound
    // on the next tick.
    void SpawnSubStrike();
    // Ticks between sub-strikes and their spread (strike points lie within spread x 2.5).
    int GetPeriod() const;
    int GetSpread() const;

    const std::vector<CEZ2STRParticle*>& GetMainParticles() const { return m_mainParticles; }
    const std::vector<CEZ2STRParticle*>& GetSubParticles() const { return m_subParticles; }

private:
    int LevelRow() const;

    std::vector<CEZ2STRParticle*> m_mainParticles;
    std::vector<CEZ2STRParticle*> m_subParticles;
};
