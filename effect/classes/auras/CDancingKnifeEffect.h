#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The knife dance on its owner (effect 1829, the dance status): a first pair (ground and
// upper) plays once, then a second pair loops until the status ends.
class CDancingKnifeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CDancingKnifeEffect";

    CDancingKnifeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CEZ2STRParticle*>& GetFirstPair() const { return m_firstPair; }
    const std::vector<CEZ2STRParticle*>& GetLoopPair() const { return m_loopPair; }

private:
    std::vector<CEZ2STRParticle*> m_firstPair;
    std::vector<CEZ2STRParticle*> m_loopPair;
    bool m_loopStarted = false;
};
