#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// A thunder ball that reaches the target in 10 ticks while lightning strikes fall around
// the target one every 80 ms, more and wider with the level (colorParam, held at 10;
// level 0 reads as 1) (effect 2366). It ends when the ball and every strike have ended.
class CJupitelThunderStormEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CJupitelThunderStormEffect";
    static constexpr int kStrikeIntervalMs = 80;

    CJupitelThunderStormEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetBall() const { return m_ball; }
    const std::vector<CEZ2STRParticle*>& GetStrikes() const { return m_strikes; }

private:
    CEZ2STRParticle* m_ball = nullptr;
    std::vector<CEZ2STRParticle*> m_strikes;
    Vec3f m_velocity;
    int32_t m_flightTicks = 10;
};
