#pragma once

#include "effect/CEffect.h"

#include <string>
#include <vector>

class CParticle;

// A floor sign (1056): two faint quads lying on the ground, half a turn apart, spinning
// 6 degrees a tick. Scripts may give it another size, turn, alpha, colour or picture.
class CCommonFloorEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCommonFloorEffect";
    static constexpr int kEffectId = 1056;

    CCommonFloorEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    // Size, turn, turn step and alpha from the parameter words.
    void Reset() override;
    void SetColor(int r, int g, int b) override;
    void SetTexture(const std::string& name) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetQuads() const { return m_quads; }

private:
    std::vector<CParticle*> m_quads;
};
