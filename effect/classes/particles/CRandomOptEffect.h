#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <string>
#include <vector>

class CParticle;

// Three thin turning pillars of light over an item lying on the ground, each a strip of
// quads whose top edge follows a sine arch; coloured by the id. It lives exactly as long
// as its item is in the world.
class CRandomOptEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRandomOptEffect";
    static constexpr int kPillars = 3;
    static constexpr int kSegments = 22;

    CRandomOptEffect() : CEffect(1187) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    void SetColor(int r, int g, int b) override;
    void SetTexture(const std::string& name) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    CBandJoint m_joint; // the previous segment's edge while a strip is built
    std::vector<CParticle*> m_particles;
};
