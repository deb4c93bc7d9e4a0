#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// A frost frame over the whole screen while a status lasts: one corner picture drawn in
// the top-right quarter and mirrored into the other three, its outer edges on the screen's
// edges and its inner corner at the centre. It ignores the effect's position.
class CFullScreenEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CFullScreenEffect";
    static constexpr int kEffectId = 2272;
    static constexpr int kQuadrants = 4;
    static constexpr int kRenderFlags = 513;

    CFullScreenEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_isValid && IsOwnerAlive(); }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetQuadrants() const { return m_quadrants; }
    bool IsValid() const { return m_isValid; }

private:
    std::vector<CParticle*> m_quadrants;
    bool m_isValid = true;
};
