#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// The storm of the pneumaticus skill (effect 1957): a looping target mark sized by the
// level and forty small bursts scattered around it over about ten seconds. It lives as
// long as its owner.
class CPneumaticusProcellaEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CPneumaticusProcellaEffect";
    static constexpr int kBursts = 40;

    CPneumaticusProcellaEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetMark() const { return m_mark; }
    const std::vector<CEZ2STRParticle*>& GetBursts() const { return m_bursts; }

private:
    CEZ2STRParticle* m_mark = nullptr;
    std::vector<CEZ2STRParticle*> m_bursts;
};
