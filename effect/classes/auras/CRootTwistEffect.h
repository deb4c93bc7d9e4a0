#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// The twisting root (1110): one looping root sprite at the owner's feet.
class CRootTwistEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRootTwistEffect";
    static constexpr int kEffectId = 1110;

    CRootTwistEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetSprites() const { return m_sprites; }

private:
    std::vector<CSpriteParticle*> m_sprites;
};
