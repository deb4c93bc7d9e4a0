#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CSpriteParticle;

// Sprites that fall once and shake the screen as they land: the carrot rains (1099,
// 1111) drop 2n carrots one after another on random points of a square of 5n units (n 3,
// 5 or 7 by the skill level), the meteors (1106, 1112) one meteor on the effect's place.
// 1099 and 1106 are drawn faint. The effect ends when every sprite has played.
class CMeteorEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CMeteorEffect";
    static constexpr int kCarrotId = 1099;
    static constexpr int kMeteorId = 1106;
    static constexpr int kBrightCarrotId = 1111;
    static constexpr int kBrightMeteorId = 1112;
    static constexpr int kQuakeAge = 48;

    CMeteorEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }
    int GetGridSize() const { return m_gridSize; }

private:
    CSpriteParticle* TakeSprite(int index, const char* sprite, const char* action);

    std::vector<CSpriteParticle*> m_sprites;
    int32_t m_gridSize = 1;
    int32_t m_quakeAge = 0;
};
