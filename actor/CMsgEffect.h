#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>

// A sprite animation that hangs over its owner: carts, falcons and wolves that follow
// it, status clouds, emotions, marks and skin numbers. Message 22 binds it to its owner
// and gives its type; message 14 loads its sprite and starts its action. Followers and
// status clouds loop while their owner stays; every other type plays its action once.
class CMsgEffect : public CAttachedEffect
{
public:
    enum Message
    {
        MSG_START = 14, // (anchor, SEffectObjectInfo, action index)
        MSG_BIND = 22,  // (owner object id, type)
        MSG_END = 24,   // (): end at the next step
    };
    // Types that loop for as long as their owner stays: carts, the freeze, the status
    // clouds, the birds and the wolves.
    static bool IsLoopingType(int type);
    // The pixels the anchor value lifts the sprite by per unit.
    static constexpr int kAnchorPixels = 1;

    CMsgEffect() = default;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    int GetType() const { return m_type; }
    int64_t GetAnchor() const { return m_anchor; }
    bool IsStarted() const { return m_started; }
    // Ends the effect at its next step.
    void Finish() { m_finished = true; }

    uint8_t flag = 0;       // set by its creator
    int32_t keptValue = 0;  // a value its creator keeps with it
    uint8_t startFlag = 1;  // cleared by the creator of a skin number

private:
    int32_t m_type = 0;
    int64_t m_anchor = 0;
    bool m_started = false;
    bool m_finished = false;
};
