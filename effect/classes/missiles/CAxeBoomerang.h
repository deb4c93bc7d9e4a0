#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// An axe (effect 1657) or a shield (2183) thrown at the target on a curve bent by a
// 20-unit side vector, coming back to the owner on a wider one bent by 40 units: 20
// updates out and 51 back. It ends when it is back or the owner is gone.
class CAxeBoomerang : public CEffect
{
public:
    static constexpr const char* kClassName = "CAxeBoomerang";
    static constexpr int kShieldId = 2183;

    CAxeBoomerang();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_isAlive; }
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_particle; }
    bool IsReturning() const { return m_isReturning; }
    const Vec3f& GetCurrent() const { return m_current; }

private:
    CEZ2STRParticle* m_particle = nullptr;
    bool m_isAlive = false;
    bool m_isReturning = false;
    float m_progress = 1.0f;
    Vec3f m_current;
    Vec3f m_targetPosition;
};
