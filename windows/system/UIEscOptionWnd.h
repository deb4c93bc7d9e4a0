#pragma once

#include "ui/UIFrameWnd.h"

#include <array>

class UIBitmapButton;

// The escape menu (window 155): a column of picture buttons to restart, go back to the
// character selection, open the graphic or hotkey settings, leave the game or close the
// menu. Which buttons show is fixed when the menu is made: all but the revival ones while
// the player lives; restart and close when dead; revival, restart and close when dead
// with a revive item or status.
class UIEscOptionWnd : public UIFrameWnd
{
public:
    enum Variant
    {
        ALIVE = 0,
        DEAD = 1,
        DEAD_WITH_REVIVAL = 2,
    };
    static constexpr int kTitleBarHeight = 17;
    static constexpr int kCharSelect = 366;
    static constexpr int kGraphics = 453;
    static constexpr int kHotkeys = 365;
    static constexpr int kQuit = 246;
    static constexpr int kClose = 180;
    static constexpr int kRevive = 348;
    static constexpr int kRestart = 367;

    // The variant of the player's state now.
    explicit UIEscOptionWnd(int variant = CurrentVariant());
    static int CurrentVariant();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int GetVariant() const { return m_variant; }
    UIBitmapButton* Button(int controlId) const;

private:
    std::array<UIBitmapButton*, 7> m_buttons{};
    int m_variant = ALIVE;
    int m_titleBarHeight = kTitleBarHeight;
};
