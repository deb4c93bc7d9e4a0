#pragma once

#include "effect/CEffect.h"

#include <string>
#include <vector>

class CParticle;
class CTexture;

// A thunder ball over a ground skill unit: hidden for ten ticks, then flickering through
// five pictures, one a tick, for as long as its unit stands.
class CJupitelThunderHit : public CEffect
{
public:
    static constexpr const char* kClassName = "CJupitelThunderHit";
    static constexpr int kEffectId = 1200;
    static constexpr int kRenderFlags = 515;

    CJupitelThunderHit() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetBallQuads() const { return m_ballQuads; }

private:
    std::vector<CParticle*> m_ballQuads;
    std::vector<std::string> m_textureNames;
    std::vector<CTexture*> m_textures; // by name, looked up on first use
};
