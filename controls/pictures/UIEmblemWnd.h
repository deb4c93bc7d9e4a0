#pragma once

#include "ui/UIWindow.h"

#include <climits>
#include <cstdint>

// A guild's emblem over a character: a small window that follows the actor on the screen
// and shows the emblem (in the emblem frame while that option is on) on maps that show
// emblems. Message 34 (actor id, guild id) binds it; message 60 (guild id) redraws it when
// that guild's emblem changed.
class UIEmblemWnd : public UIWindow
{
public:
    static constexpr int kBindMsg = 34;
    static constexpr int kEmblemChangedMsg = 60;
    static constexpr int kSize = 24;
    static constexpr int kFramedSize = 28;
    static constexpr int kOffScreen = -100;

    UIEmblemWnd() { Create(kSize, kSize); }

    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The actor's screen point at the last move (none yet: INT_MIN).
    int32_t m_lastX = INT_MIN;
    int32_t m_lastY = INT_MIN;
    int32_t m_actorId = 0;
    int32_t m_guildId = 0;

private:
    static bool FrameOption();
};
