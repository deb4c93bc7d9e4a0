#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// Up to five elemental balls on the owner (effects 1262 fire, 1263 water, 1264 wind,
// 1265 earth), one per slot, their looping animations kept evenly out of phase by slot.
// The actor's ball slots drive it; it lives as long as its owner.
class CTetraBallEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CTetraBallEffect";
    static constexpr int kSlots = 5;
    static constexpr int kFireId = 1262;
    static constexpr int kWaterId = 1263;
    static constexpr int kWindId = 1264;
    static constexpr int kEarthId = 1265;

    CTetraBallEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // A ball of the element id into the slot (a ball held there is given back), then the
    // phases are spread anew; a slot outside 0..4 is ignored.
    void AddBall(int effectId, int slot);
    void RemoveBall(int slot);
    int GetBallCount() const;
    // The first ball (slot 0) moves to the slot; nothing for slot 0 or outside 0..4.
    void MoveToSlot(int slot);
    // Every ball rewound and advanced by slot / count of its animation (two balls or more).
    void Resync();

    CEZ2STRParticle* GetBall(int slot) const { return m_balls[slot]; }

private:
    CEZ2STRParticle* TakeBall(int effectId) const;

    CEZ2STRParticle* m_balls[kSlots] = {};
};
