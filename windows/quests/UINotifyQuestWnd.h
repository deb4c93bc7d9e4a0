#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// The quest notice (143): one picture button near the top right that tells the player a
// quest was added; a click opens the quest window, which removes the notice.
class UINotifyQuestWnd : public UIFrameWnd
{
public:
    static constexpr int kButtonId = 187;
    static constexpr int kMsgControl = 6;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
