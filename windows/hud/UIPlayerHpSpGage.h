#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <functional>

class UIHpSpGage;

// The small HP/SP gauge that follows the player's feet (no window id): the picture gauge
// with its "_char" pictures on a transparent 62 x 22 window that the mouse never hits.
// The game mode owns it, feeds it the getters and places it every frame.
class UIPlayerHpSpGage : public UIWindow
{
public:
    using Getter = std::function<int64_t()>;
    static constexpr int kWidth = 62;
    static constexpr int kHeight = 22;
    static constexpr int kMsgRefresh = 60;

    bool CanHitTest() override { return false; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetHpGetters(Getter current, Getter maximum);
    void SetSpGetters(Getter current, Getter maximum);

    UIHpSpGage* m_gauge = nullptr;
};
