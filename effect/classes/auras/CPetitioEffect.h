#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// One hit of the petition skill (effect 1911): a ground and an upper animation 12 units
// up, a sound and a screen quake on the 6th frame; it ends with the animations.
class CPetitioEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CPetitioEffect";

    CPetitioEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }

private:
    std::vector<CEZ2STRParticle*> m_particles;
};
