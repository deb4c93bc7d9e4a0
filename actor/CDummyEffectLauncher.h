#pragma once

#include "actor/CAbleToMakeEffect.h"

#include <climits>
#include <cstdint>

// A place for an effect where no actor stands (footprints, ground-skill marks): draws
// nothing of its own. Message 14 stands it at the position and starts the effect; it
// goes when its effect has ended or its lifetime has run out, whichever comes first,
// and an object started with no lifetime gets a bounded one. A map's effect places
// (kMapLifeFrames) have no time limit.
class CDummyEffectLauncher : public CAbleToMakeEffect
{
public:
    static constexpr int kMsgStart = 14; // (effect id, lifetime in frames, parameter), SPositionInfo
    // The length of one frame, and the lifetime given when none is.
    static constexpr uint32_t kFrameMs = 16;
    static constexpr int kDefaultLifeFrames = 600;
    // The lifetime of a map's own effect place: no time limit; it goes with its effect
    // or with the map.
    static constexpr int kMapLifeFrames = INT32_MAX;

    CDummyEffectLauncher();

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    void Render(const Matrix& /*view*/) override {}

    int GetEffectId() const { return m_effectId; }
    int GetLifeFrames() const { return m_lifeFrames; }
    int GetParam() const { return m_param; }

private:
    int32_t m_effectId = 0;
    int32_t m_lifeFrames = 0;
    int32_t m_param = 0;
    uint32_t m_startTime = 0;
    bool m_started = false;
};
