#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// Up to five servant weapons hovering around the owner in fixed places of the screen
// (effect 1694): each is summoned (a cast animation), then idles in a loop; firing one
// spends the weapon idle the longest and plays its shot in its slot. It lives as long
// as its owner; the weapon-count packet and the skill packets drive it.
class CServantWeaponEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CServantWeaponEffect";
    static constexpr int kEffectId = 1694;
    static constexpr int kSlots = 5;
    // The skill the count packet fires with when the count drops.
    static constexpr int kCountDropSkill = 5202;

    CServantWeaponEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // A cast into the first free slot; nothing with five weapons held.
    void AddWeapon();
    // Spends one weapon (the one idle longest, else the first being summoned) and starts
    // the skill's shot in its slot; nothing without a weapon.
    void FireWeapon(int skillId);
    // Slots that hold a weapon (idle or being summoned).
    int GetWeaponCount() const;

    CEZ2STRParticle* GetIdle(int slot) const { return m_idle[slot]; }
    CEZ2STRParticle* GetCast(int slot) const { return m_cast[slot]; }
    CEZ2STRParticle* GetShot(int slot) const { return m_shot[slot]; }
    const Vec3f& GetSlotOffset(int slot) const { return m_slotOffsets[slot]; }

private:
    void Place(CEZ2STRParticle* particle, int slot) const;

    Vec3f m_slotOffsets[kSlots];
    CEZ2STRParticle* m_idle[kSlots] = {};
    CEZ2STRParticle* m_cast[kSlots] = {};
    CEZ2STRParticle* m_shot[kSlots] = {};
};
