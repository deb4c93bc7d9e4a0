#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CItemTrail.h"

#include <vector>

class CParticle;

// Item icons thrown in an arc from the effect's position (its owner) to its attach
// position (its target): bottles, stones, knives, shuriken, coins, spores and elemental
// orbs, by effect id. Each throw is a lead icon with three fainter copies; an icon fades
// once it has arrived. 981 throws eight knives in a star and turns its owner, 982 ten
// coins, 989 one orb for each orb of its owner.
class CThrowItemEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CThrowItemEffect";

    CThrowItemEffect() = default;

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    int GetFlightLength() const { return m_flightLength; }
    int GetStartDelay() const { return m_startDelay; }
    int GetThrowCount() const { return m_throwCount; }
    float GetArcHeight() const { return m_arcHeight; }

    // The particle words of a thrown icon.
    static float Distance(const CParticle& particle);
    static float Speed(const CParticle& particle);

private:
    // The id's setup of one icon, ending with its aim at the attach position.
    void SetUp(CParticle& particle);
    // The colour and blend of the potion-like ids by the effect's variant (the colour
    // parameter; -1 counts as 1); variant 6 draws with the default blend.
    void ColourByVariant(CParticle& particle) const;
    void Aim(CParticle& particle);
    void Step(CParticle& particle);

    int m_flightLength = 0;
    int m_startDelay = 0;
    int m_throwCount = 1;
    int m_particlesPerThrow = 4;
    float m_heightDifference = 0.0f;
    float m_arcHeight = 0.0f;
    CItemTrail m_trail;
    std::vector<CParticle*> m_particles;
};
