#pragma once

#include "effect/CEffect.h"
#include "effect/ICloudEffect.h"

#include <cstdint>

class CParticle;

// One cloud of a map's sky (1146): a soft quad facing the camera that fades in, drifts on
// a slow random walk while its size pulses, fades out and starts again at a new spot and
// size. The sky sets its parameters before the first cycle; with none it stays invisible.
class CCloud : public CEffect, public ICloudEffect
{
public:
    static constexpr const char* kClassName = "CCloud";
    static constexpr int kEffectId = 1146;

    CCloud();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    // A new cycle: new drift, pulse, size, fade times, spot and picture.
    void Reset() override;
    void SetColor(int r, int g, int b) override;
    void SetCloudParams(const CMapSkyMgr::lcCloud& cloud) override;
    const char* GetClassName() const override { return kClassName; }

    const CParticle* GetParticle() const { return m_particle; }
    float GetCloudAlpha() const { return m_cloudAlpha; }
    float GetCloudSize() const { return m_cloudSize; }
    int GetFadeInEnd() const { return m_fadeInEnd; }
    int GetFadeOutStart() const { return m_fadeOutStart; }

    // The cycle's parameters, as the sky sets them.
    float sizeBase = 0.0f;
    float sizeRange = 0.0f;
    float pulseAmount = 0.0f;
    float fadeInStep = 0.0f;
    float fadeOutStep = 0.0f;
    int32_t fadeInBase = 0;
    int32_t fadeInRange = 0;
    int32_t holdBase = 0;
    int32_t holdRange = 0;
    float rangeY = 0.0f;
    float rangeX = 0.0f;
    float rangeZ = 0.0f;

private:
    void Drift();

    CParticle* m_particle = nullptr;
    int32_t m_driftAngleX = 0;
    int32_t m_driftTargetX = 0;
    int32_t m_driftAngleZ = 0;
    int32_t m_driftTargetZ = 0;
    int32_t m_pulseAngle = 0;
    float m_cloudSize = 0.0f;
    float m_cloudAlpha = 0.0f;
    int32_t m_fadeInEnd = 0;
    int32_t m_fadeOutStart = 0;
    uint8_t m_cloudRed = 255;
    uint8_t m_cloudGreen = 255;
    uint8_t m_cloudBlue = 255;
};
