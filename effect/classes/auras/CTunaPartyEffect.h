#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// The tuna (1097): one sprite circling the owner 10 units out and 10 units up, facing its
// direction of travel in eight directions as the camera sees it.
class CTunaPartyEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CTunaPartyEffect";
    static constexpr int kEffectId = 1097;

    CTunaPartyEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }

private:
    std::vector<CSpriteParticle*> m_sprites;
};
