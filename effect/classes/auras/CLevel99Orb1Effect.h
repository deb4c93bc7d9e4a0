#pragma once

#include "effect/CEffect.h"

#include <array>
#include <vector>

class CParticle;
class Matrix;

// Sixteen small glowing orbs (976) that rise through their owner, wander about as they
// climb, fade above it and start over below; they last as long as the owner.
class CLevel99Orb1Effect : public CEffect
{
public:
    static constexpr const char* kClassName = "CLevel99Orb1Effect";
    static constexpr int kEffectId = 976;
    static constexpr int kOrbs = 16;
    static constexpr float kSpeed = 0.15f;

    CLevel99Orb1Effect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetOrbs() const { return m_orbs; }
    // Each orb's point relative to the effect position, by group x 4 + index.
    std::array<Vec3f, kOrbs>& Points() { return m_points; }

protected:
    // How the two orb classes differ.
    struct Look
    {
        int renderFlags;
        const char* texture;
        float size;
        bool tinted; // coloured 80, 80, 255; else white
        bool flipped; // turned over before facing the camera
    };
    explicit CLevel99Orb1Effect(int effectId, const Look& look);

private:
    void StartOver(CParticle& orb, Vec3f& point);
    void StepOrb(CParticle& orb, Vec3f& point, float latitude);

    Look m_look;
    std::array<Vec3f, kOrbs> m_points{};
    std::vector<CParticle*> m_orbs;
};
