#pragma once

#include "effect/CEffect.h"

#include <map>

class CEZ2STRParticle;

// A machine standing on its owner (effect 1839): plays its attack-waiting animation
// once, then loops the waiting one; PlayAttack plays the attack once, after which the
// waiting loop resumes. It lives as long as its owner.
class CAMachineEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CAMachineEffect";
    static constexpr int kAttackWaiting = 0;
    static constexpr int kAttack = 1;
    static constexpr int kWaiting = 2;

    CAMachineEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    // The attack from its first frame, when it was loaded.
    void PlayAttack();
    int GetCurrentState() const { return m_currentState; }
    CEZ2STRParticle* GetAnimation(int state) const;

private:
    std::map<int32_t, CEZ2STRParticle*> m_animations;
    int32_t m_currentState = kAttackWaiting;
};
