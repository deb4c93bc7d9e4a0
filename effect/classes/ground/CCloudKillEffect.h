#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <list>

class CSpriteParticle;

// The poison cloud over a skill unit (1080): small puffs rise from its centre every 5
// ticks and a 6 x 6 field of puffs rises from the ground every 9 ticks, each fading in
// and out. Once the unit is gone no puff starts and the effect ends 50 ticks later.
class CCloudKillEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCloudKillEffect";
    static constexpr int kEffectId = 1080;
    // Ticks the effect runs on once its owner is gone.
    static constexpr int kDrainTicks = 50;

    CCloudKillEffect();

    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    const char* GetClassName() const override { return kClassName; }

    const std::list<CSpriteParticle*>& GetRisingPuffs() const { return m_risingPuffs; }
    const std::list<CSpriteParticle*>& GetGroundPuffs() const { return m_groundPuffs; }
    bool IsSpawning() const { return m_isSpawning; }

private:
    void SpawnRisingPuff();
    void SpawnGroundPuffs();
    // Moves and fades each puff around the centre plus its base point, and gives back the
    // ones whose life is over.
    void StepPuffs(std::list<CSpriteParticle*>& puffs, int32_t life, bool fromBasePoint);

    std::list<CSpriteParticle*> m_risingPuffs;
    std::list<CSpriteParticle*> m_groundPuffs;
    int32_t m_risingLife = 10;
    int32_t m_groundLife = 40;
    bool m_isSpawning = true;
};
