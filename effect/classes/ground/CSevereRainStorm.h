#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// Area skills drawn as a stream of short animations spawned every few ticks around the
// effect's place: the severe rain storm (1276), the rain of crystals (1752), the diamond
// storm (2026), the cross rain (2165), the two galaxies (2348, 2349), the star cannon
// (2350), the falling grenades (2351) and the bombardment (2354). The level (colorParam,
// -1 none) sets the interval and spread of some of them.
class CSevereRainStorm : public CEffect
{
public:
    static constexpr const char* kClassName = "CSevereRainStorm";

    CSevereRainStorm();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    // Ticks between spawns of this id at its level (at least 1).
    int GetInterval() const;
    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }
    int GetTick() const { return m_tick; }

private:
    void Spawn();
    CEZ2STRParticle* Add(const Vec3f& at, int kind, const char* file);
    void AddSoundCue(const char* sound);
    // The level for the level tables: 0 reads as 1, -1 (none) as the highest.
    unsigned TableLevel() const;

    std::vector<CEZ2STRParticle*> m_particles;
    int m_tick = 0;
};
