#pragma once

#include "effect/CEffect.h"

#include <cstdint>

class CEZ2STRParticle;

// A looping forge (effect 2341) with a burst every 1000 ms of the system clock, whatever
// the tick rate; the loop is hidden while a burst plays. It lives as long as its owner.
class CBlastForge : public CEffect
{
public:
    static constexpr const char* kClassName = "CBlastForge";
    static constexpr int64_t kBurstPeriodMs = 1000;

    CBlastForge();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // A new burst pair from its first frame (the running one is given back).
    void StartBurst();
    CEZ2STRParticle* GetBurst() const { return m_burstParticle; }
    CEZ2STRParticle* GetLoop() const { return m_loopParticle; }

private:
    void Place(CEZ2STRParticle* particle) const;

    CEZ2STRParticle* m_loopParticle = nullptr;
    CEZ2STRParticle* m_loopBottom = nullptr;
    CEZ2STRParticle* m_burstParticle = nullptr;
    CEZ2STRParticle* m_burstBottom = nullptr;
    int64_t m_lastBurstTime;
};
