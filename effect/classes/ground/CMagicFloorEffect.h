#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <vector>

class CParticle;

// A magic floor (effect 1025): six flat floor layers turning at their own speeds under
// two sets of four swirling bands that glow in a 300-tick cycle. Scripts tune a running
// floor through its parameter words (radius and size, turn, tilt step, alpha) and Reset.
class CMagicFloorEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CMagicFloorEffect";
    static constexpr int kEffectId = 1025;
    static constexpr int kLayers = 6;
    static constexpr int kRings = 4;
    static constexpr int kSegments = 21;

    CMagicFloorEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    // The floor layers take size, turn, tilt step and alpha from the parameter words.
    void Reset() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetFloorLayers() const { return m_floorLayers; }
    const std::vector<CParticle*>& GetSwirls() const { return m_swirls; }

private:
    void UpdateSwirl(CParticle& particle);

    CBandJoint m_bandJoint;
    std::vector<CParticle*> m_floorLayers;
    std::vector<CParticle*> m_swirls;
};
