#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>

// A hit flash over an object: its sprite at the object for one play of its action.
// Message 14 gives the object (a), the sprite and action files and the action index (c).
// Without files it shows nothing and goes after a short while.
class CBlowEffect : public CAttachedEffect
{
public:
    static constexpr int kMsgStart = 14;
    // How long an effect without an action file stays.
    static constexpr uint32_t kBareLifeMs = 500;

    CBlowEffect() = default;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    float GetParam() const { return m_param; }

protected:
    // Binds to the object, loads the files of the record (when given) and plays the action.
    void Begin(int objectId, const CMsgPayload* payload, int action);

private:
    float m_param = 0.0f;
};
