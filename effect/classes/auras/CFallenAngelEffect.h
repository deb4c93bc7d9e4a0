#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// The feather of the fallen angel's cast (effect 1140): one animation that drifts 0.09
// units a tick along the ground, from its owner back toward where the cast began, until
// it has played. A new cast while it plays rewinds it and takes a new start point.
class CFallenAngelEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CFallenAngelEffect";
    static constexpr float kDriftPerTick = 0.09f;
    // The camera's nearest zoom distance: at it the feather sits 10 units above the
    // point it is moved to, and a tenth of a unit higher per 1.6 units of zoom beyond.
    static constexpr float kNearestZoom = 230.0f;

    CFallenAngelEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    // Moves the effect and its feather to the world point, raised by the camera's zoom.
    void SetPosition(float x, float y, float z);

    CEZ2STRParticle* GetParticle() const { return m_strParticle; }
    const Vec3f& GetStartPoint() const { return m_startPoint; }

private:
    CEZ2STRParticle* m_strParticle = nullptr;
    Vec3f m_startPoint;
};
