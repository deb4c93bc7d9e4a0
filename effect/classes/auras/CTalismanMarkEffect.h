#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// Up to four guardian marks (blue dragon, white tiger, red phoenix, black tortoise)
// circling in the plane of the screen 20 units above the owner (effect 2355); the count
// is colorParam held at 4 (none gives 4). Each plays a start, a loop and, after PlayEndAnimation,
// an end animation; the effect ends when the last mark has ended or the owner is gone.
class CTalismanMarkEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CTalismanMarkEffect";
    static constexpr int kEffectId = 2355;
    static constexpr int kMaxMarks = 4;
    enum Phase
    {
        PHASE_START = 0,
        PHASE_LOOP = 1,
        PHASE_END = 2,
    };
    static constexpr float kOrbitRadius = 8.5f;
    static constexpr float kOrbitLift = 20.0f;

    CTalismanMarkEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return IsOwnerAlive() && !m_marks.empty(); }
    const char* GetClassName() const override { return kClassName; }

    // Every mark plays its end animation (the guardian statuses ending).
    void PlayEndAnimation();

    const std::vector<CEZ2STRParticle*>& GetMarks() const { return m_marks; }

private:
    CEZ2STRParticle* TakeMark(int guardian, int angle, int phase) const;
    void Orbit(CEZ2STRParticle* mark) const;

    std::vector<CEZ2STRParticle*> m_marks;
};
