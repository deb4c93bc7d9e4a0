#pragma once

#include "effect/launcher/CVelEffect.h"

#include <cstdint>

// The launcher effect of the spinning attack (effect 837): in place of a case of its id
// it spins the actor that started it by 12 degrees a tick for 60 ticks and then hands
// the actor its facing back. Overlapping spins on one actor count themselves in the
// actor's state value 1 (the starter also saved the facing, in thousandths of a degree,
// as state value 0), so that only the last one to end restores the facing.
class CRollingCutterVelEffect : public CVelEffect
{
public:
    static constexpr int kTickLimit = 60;
    static constexpr float kTurnPerTick = 12.0f;

    bool OnProcess() override;
    // The ticks the effect runs, in place of a duration.
    int GetParam() const override { return m_tickLimit; }

private:
    int32_t m_tickLimit = kTickLimit;
    int32_t m_tickCount = 0;
};
