#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// The eternal slash's stack count over its owner (effect 1913): the count's animation
// (colorParam 1..5) 25 units up; a count outside 1..5 shows nothing and ends at once.
class CEternalSlashCountEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CEternalSlashCountEffect";

    CEternalSlashCountEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_strParticle; }

private:
    CEZ2STRParticle* m_strParticle = nullptr;
};
