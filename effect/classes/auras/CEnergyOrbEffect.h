#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// Spheres circling their owner: the elemental orbs (735-738), the energy spheres (228)
// and the fog orbs (1005). Each orb is a few billboards drawn on top of each other that
// fade in, pulse and turn around the owner for as long as it lives. An effect started by
// id has no orbs until the actor sets their number.
class CEnergyOrbEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEnergyOrbEffect";
    static constexpr int kEnergyId = 228;
    static constexpr int kFireId = 735;
    static constexpr int kLightningId = 736;
    static constexpr int kWaterId = 737;
    static constexpr int kStoneId = 738;
    static constexpr int kFogId = 1005;

    explicit CEnergyOrbEffect(int effectId = kFireId);

    // Another number of orbs replaces the running ones with a fresh set; the same number
    // changes nothing.
    void SetOrbCount(int count);
    int GetOrbCount() const { return m_orbCount; }

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    // The look of the id over the common orb defaults.
    void ApplyIdStyle(CParticle& particle) const;

    int m_orbCount = 0;
    int m_layers = 2;
    std::vector<CParticle*> m_particles;
};
