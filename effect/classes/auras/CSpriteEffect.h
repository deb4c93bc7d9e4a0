#pragma once

#include "effect/CEffect.h"

#include <vector>

class CAbleToMakeEffect;
class CSpriteParticle;

// One sprite animation at or above its owner, chosen by effect id: auras, resistance
// marks, soul and book flashes, wings and bubbles. Looping ids live with their owner (990
// for 100 frames, 1192 with its ground item); play-once ids end when their animation has
// been shown once. 1241 also leaves an after-image of its owner every fifth frame.
class CSpriteEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSpriteEffect";

    CSpriteEffect() = default;

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }

private:
    // Where the sprite stands this frame, by id, with the owner if it is there.
    Vec3f SpritePosition(const CAbleToMakeEffect* owner, const Vec3f& current) const;
    void LeaveAfterImage(const CAbleToMakeEffect& owner);

    std::vector<CSpriteParticle*> m_sprites;
};
