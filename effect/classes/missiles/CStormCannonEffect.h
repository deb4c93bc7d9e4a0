#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The storm cannon's shot (effect 1755): a looping ground and upper layer fly 1.7 units a
// tick from where the effect started toward its target, pass it, and fade out over 26
// ticks once past.
class CStormCannonEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CStormCannonEffect";

    CStormCannonEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }
    int GetAlpha() const { return m_alpha; }
    double GetRange() const { return m_range; }
    const Vec3f& GetDirection() const { return m_direction; }

private:
    std::vector<CEZ2STRParticle*> m_particles;
    Vec3f m_direction;
    Vec3f m_start;
    // Where the shot is: kept here as well, so that an owner the launch gave it cannot
    // pull it back each tick.
    Vec3f m_current;
    double m_speed = 1.7;
    double m_range = 0.0;
    int m_alpha = 255;
};
