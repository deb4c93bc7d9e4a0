#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CParticle;

// An open cone of 21 textured strips around its owner that opens upwards and turns by
// three degrees a tick; it lives for its duration in milliseconds of the system clock
// (the casting time the launcher writes).
class CCylinderEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCylinderEffect";
    static constexpr int kEffectId = 2077;
    static constexpr int kStrips = 21;

    CCylinderEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetStrips() const { return m_strips; }

private:
    uint32_t m_startTime = 0;
    std::vector<CParticle*> m_strips;
};
