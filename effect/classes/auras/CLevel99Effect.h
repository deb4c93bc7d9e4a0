#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CRingStrip.h"

#include <string>
#include <vector>

class CParticle;

// The standing aura of a high-level character (200, and 1164..1173 in ten colours): two
// flares pulse on the ground under the owner while three leaning ring walls turn around
// it at different speeds; it lasts as long as the owner.
class CLevel99Effect : public CEffect
{
public:
    static constexpr const char* kClassName = "CLevel99Effect";
    static constexpr int kBlueId = 200;
    static constexpr int kFirstColourId = 1164;
    static constexpr int kLastColourId = 1173;
    static constexpr int kRings = 3;
    static constexpr int kSegments = 22;
    // The word of a flare that holds its pulse phase.
    static constexpr int kPulseWord = 0;

    CLevel99Effect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void SetColor(int r, int g, int b) override;
    void SetTexture(const std::string& name) override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetFlares() const { return m_flares; }
    const std::vector<CParticle*>& GetRings() const { return m_rings; }

private:
    CRingStrip m_strip;
    std::vector<CParticle*> m_flares;
    std::vector<CParticle*> m_rings;
};
