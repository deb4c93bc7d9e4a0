#pragma once

#include "effect/CEffect.h"

#include <cstdint>

class CEZ2STRParticle;
class CParticle;

// Up to ten charge orbs in two rows of five in front of the owner, facing the camera
// (effect 1764): each new charge plays a cast animation at its place, then an orb
// stands there. The owner's charge status sets the count; it lives as long as its owner.
class CChargingPierceEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CChargingPierceEffect";
    static constexpr int kEffectId = 1764;
    static constexpr int kSlots = 10;

    CChargingPierceEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // The occupied slots become count: a higher count casts into the next slots, a lower
    // one clears them all and casts the kept number anew. The slots occupied afterwards;
    // 0 and no change for a count above 10.
    int32_t SetChargeCount(uint64_t count);
    // Slots with an orb or a cast.
    int32_t CountOccupied() const;

    CParticle* GetOrb(int slot) const { return m_orbs[slot]; }
    CEZ2STRParticle* GetCast(int slot) const { return m_casts[slot]; }

private:
    CParticle* TakeOrb() const;
    void PlaceOrb(CParticle* orb, int slot, float lift) const;
    float OwnerLift(float standing) const;

    Vec3f m_slotOffsets[kSlots];
    CParticle* m_orbs[kSlots] = {};
    CEZ2STRParticle* m_casts[kSlots] = {};
};
