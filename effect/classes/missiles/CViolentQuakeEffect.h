#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The violent quake (effect 1760, one of three animations 8 units up in the camera's
// space) and the all-bloom bomb (1798, one of two ground and upper pairs), each with its
// sound; it ends with its animations.
class CViolentQuakeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CViolentQuakeEffect";

    CViolentQuakeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }

private:
    void Append(int kind, const char* file, const Vec3f& offset);

    std::vector<CEZ2STRParticle*> m_particles;
};
