#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// An acid flask thrown from the owner to the target on a curve that bends to the side
// away from the target on screen (effects 2206 fire, 2214 water, 2222 wind, 2230 ground).
// It lands on the 15th update with two sounds and leaves a zone of three layers that play
// once each; the effect ends when the last layer has ended or the owner is gone.
class CAcidifiedThrow : public CEffect
{
public:
    static constexpr const char* kClassName = "CAcidifiedThrow";
    static constexpr float kProgressStep = 0.07f;
    static constexpr float kStartLift = 10.0f;

    CAcidifiedThrow();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_isAlive; }
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetFlask() const { return m_flask; }
    CEZ2STRParticle* GetZoneLayer(int index) const { return m_zoneLayers[index]; }
    float GetProgress() const { return m_progress; }

private:
    void Fly(const Vec3f& ownerPosition);
    void Land();

    CEZ2STRParticle* m_flask = nullptr;
    CEZ2STRParticle* m_zoneLayers[3] = {};
    bool m_isAlive = false;
    float m_progress = 1.0f;
    Vec3f m_targetPosition;
};
