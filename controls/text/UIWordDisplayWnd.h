#pragma once

#include "ui/UIFrameWnd.h"

#include <climits>
#include <cstdint>
#include <string>

// The battlefield marker over an actor: a small picture that follows the actor on the
// screen (the player's own actor too). Message 34 (actor id) binds it.
class UIWordDisplayWnd : public UIFrameWnd
{
public:
    static constexpr int kBindMsg = 34;
    static constexpr int kSize = 24;

    UIWordDisplayWnd() { Create(kSize, kSize); }

    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnProcess() override;
    void OnDraw() override;
    // Every message is answered 0; the frame window's own handling is not used.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int32_t m_lastX = INT_MIN;
    int32_t m_lastY = INT_MIN;
    int32_t m_actorId = 0;
};
