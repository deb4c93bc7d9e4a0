#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// One bolt animation at the owner, turned on the screen toward the target (effect 1951).
// It ends with its animation.
class CCresciveBolt : public CEffect
{
public:
    static constexpr const char* kClassName = "CCresciveBolt";

    CCresciveBolt();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetBolt() const { return m_bolt; }

private:
    CEZ2STRParticle* m_bolt = nullptr;
};
