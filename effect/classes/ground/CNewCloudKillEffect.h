#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CParticle;

// A lasting poison cloud over its owner: a ring flat on the ground that flares up every
// five seconds, 100 puffs on a circle that fade and are seeded anew every five seconds,
// 30 rising smoke puffs and 30 small drifting puffs that fade in and out and seed
// themselves again, and a lightning flash that blinks at random places. It lives as long
// as its owner.
class CNewCloudKillEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CNewCloudKillEffect";
    static constexpr int kEffectId = 1196;
    static constexpr int kPuffs = 100;
    static constexpr int kSmoke = 30;
    static constexpr int kDrift = 30;
    // The ring's and the puffs' cycle on the system clock.
    static constexpr uint32_t kCycleMs = 5000;

    CNewCloudKillEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetRing() const { return m_ring; }
    const std::vector<CParticle*>& GetPuffs() const { return m_puffs; }
    const std::vector<CParticle*>& GetSmoke() const { return m_smoke; }
    const std::vector<CParticle*>& GetLightning() const { return m_lightning; }
    const std::vector<CParticle*>& GetDrift() const { return m_drift; }

    // The seeding rules of the groups, used at the start and whenever a particle comes
    // round again; they draw from the generator in a fixed order.
    static void SeedPuff(CParticle& particle);
    static void SeedSmoke(CParticle& particle);
    static void SeedLightning(CParticle& particle);
    static void SeedDrift(CParticle& particle);

private:
    void UpdateRing(uint32_t now);
    void UpdatePuffs(uint32_t now, const Matrix& lean);
    void UpdateSmoke(const Matrix& lean);
    void UpdateLightning(const Matrix& lean, const Matrix& turn);
    void UpdateDrift(const Matrix& lean);

    std::vector<CParticle*> m_ring;
    std::vector<CParticle*> m_puffs;
    std::vector<CParticle*> m_smoke;
    std::vector<CParticle*> m_lightning;
    std::vector<CParticle*> m_drift;
    uint32_t m_ringTimer = 0;
    uint32_t m_puffTimer = 0;
};
