#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// Ten looping cast animations on the ground at random points within 50 units, each at
// the ground height of its own point and drawn 80 pixels above it (effect 1851). It ends
// when every animation has ended, which a play time set on it brings about.
class CCompetentia : public CEffect
{
public:
    static constexpr const char* kClassName = "CCompetentia";
    static constexpr int kCount = 10;
    static constexpr int kRadius = 50;

    CCompetentia();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return !m_particles.empty(); }
    void SetPlayTime(int ms) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }

private:
    std::vector<CEZ2STRParticle*> m_particles;
};
