#pragma once

#include "effect/CEffect.h"
#include "platform/system/TestAccess.h"

#include <cstdint>

class CEZ2STRParticle;

// The second-hit skills' strike (effects 2080, 2082): one animation playing two steps a
// tick, its place, turn and delay taken in turn from three rows by a counter that every
// such hit of the process shares. It ends with its animation.
class CRandomHitEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRandomHitEffect";

    CRandomHitEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_alive; }
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_particle; }

private:
    template <class> friend struct ::TestAccess;

    // The row of the next hit, shared by every hit of both ids.
    static int64_t& NextRow();

    bool m_alive = true;
    CEZ2STRParticle* m_particle = nullptr;
};
