#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The flower road of a ground skill unit (effect 1804): a ground layer and fifteen bursts
// at random points within 20 units, one every 300 ms, each with its sound. It lasts as
// long as the unit.
class CFloralFlareRoad : public CEffect
{
public:
    static constexpr const char* kClassName = "CFloralFlareRoad";
    static constexpr int kBursts = 15;
    static constexpr int kBurstIntervalMs = 300;

    CFloralFlareRoad();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetGround() const { return m_groundStr; }
    const std::vector<CEZ2STRParticle*>& GetBursts() const { return m_bursts; }

private:
    CEZ2STRParticle* m_groundStr = nullptr;
    std::vector<CEZ2STRParticle*> m_bursts;
};
