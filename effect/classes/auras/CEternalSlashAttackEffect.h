#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The eternal slash on its target (effect 1912): a ground and an upper animation 13 units
// up, played once; it ends with them.
class CEternalSlashAttackEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEternalSlashAttackEffect";

    CEternalSlashAttackEffect();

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
