#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CEZ2STRParticle;

// The gale storm (effect 1973): storms and arrows scattered over a square around the
// effect whose side grows with the skill level, spawned for `duration` ticks; an arrow
// now and then sounds a tick later. It ends when the last burst has played.
class CGaleStorm : public CEffect
{
public:
    static constexpr const char* kClassName = "CGaleStorm";

    CGaleStorm();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    // The square's side is five times this: 5 up to level 4, 7, 9, then 11 from level 10
    // (and without a level).
    static int64_t AreaSizeOfLevel(int level);

    int64_t GetAreaSize() const { return m_areaSize; }
    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }

private:
    Vec3f RandomPoint() const;
    void Add(const char* file);

    std::vector<CEZ2STRParticle*> m_particles;
    int64_t m_areaSize = 5;
};
