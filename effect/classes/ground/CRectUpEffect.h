#pragma once

#include "effect/CEffect.h"
#include "platform/system/TestAccess.h"

#include <vector>

class CParticle;

// The fire walls (1088): nine small square walls of flickering yellow light in a 3 x 3
// grid around the effect, each rising out of the ground and swaying in height; they fade
// away after a while and the effect lasts as long as its owner.
class CRectUpEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRectUpEffect";
    static constexpr int kEffectId = 1088;
    static constexpr int kFadeStartAge = 1880;

    CRectUpEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    // The flicker of one corner's colour; the walls' own look only for the fire wall id.
    virtual void UpdateColor(CParticle& particle);
    virtual void ApplyTexture(CParticle& particle);

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    template <class> friend struct ::TestAccess;

    static constexpr int kWallHeightWord = 2; // fparam: the current height

    Vec3f m_prevBottom;
    Vec3f m_prevTop;
    int m_fadeStartAge = 0;
    std::vector<CParticle*> m_particles;
};
