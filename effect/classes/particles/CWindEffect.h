#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <cstdint>
#include <string>
#include <vector>

class CParticle;

// Rings of drifting, pulsing ribbons around the effect's position. Scripts tune every
// measure by field code; position, width, tilts and the peak alpha act at once, the rest
// when the ribbons are built again (field 0).
class CWindEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CWindEffect";
    static constexpr int kEffectId = 2343;
    static constexpr int kSegments = 21;
    // The script field codes.
    static constexpr int kFieldPosition = 4;
    static constexpr int kFieldColour = 6;
    static constexpr int kFieldRadius = 8;
    static constexpr int kFieldSpeed = 11;
    static constexpr int kFieldSrcBlend = 12;
    static constexpr int kFieldDestBlend = 13;
    static constexpr int kFieldWidth = 18;
    static constexpr int kFieldArc = 20;
    static constexpr int kFieldHeight = 21;
    static constexpr int kFieldTilt = 46;
    static constexpr int kFieldRingCount = 53;
    // Scripts build at most this many rings.
    static constexpr int kMaxRings = 64;

    CWindEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Reset() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void SetScriptField(int code, const std::vector<double>& values) override;
    void SetTexture(const std::string& name) override { m_texture = name; }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    int PeakAlpha() const { return m_peakAlpha; }

private:
    void Build();

    uint16_t m_ringCount = 4;
    uint8_t m_peakAlpha = 200;
    uint8_t m_red = 255;
    uint8_t m_green = 100;
    uint8_t m_blue = 100;
    float m_radius = 12.0f;
    float m_width = 0.5f;
    float m_heightSpread = 50.0f;
    float m_speed = 5.0f; // degrees a tick
    uint16_t m_arc = 200; // degrees
    float m_tiltX = 0.0f; // degrees
    float m_tiltZ = 0.0f; // degrees
    int m_srcBlend = 5;   // -1 keeps the particle's
    int m_destBlend = 7;  // -1 keeps the particle's
    std::string m_texture = "effect\\cloud11.tga";
    CBandJoint m_joint; // the previous segment's edge
    std::vector<CParticle*> m_particles;
};
