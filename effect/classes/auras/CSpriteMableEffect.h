#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// The sprite marbles (1096): a green, a red and a blue sprite circling the owner 6 units
// out, 120 degrees apart, floating and bobbing; each shows the frame of its direction of
// travel as the camera sees it. Drawn only while the player's marble switch is on.
class CSpriteMableEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSpriteMableEffect";
    static constexpr int kEffectId = 1096;

    CSpriteMableEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }

private:
    std::vector<CSpriteParticle*> m_sprites;
};
