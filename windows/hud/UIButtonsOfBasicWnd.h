#pragma once

#include "ui/UIFrameWnd.h"

#include <array>

class UIBitmapButton;

// The row of menu buttons beside the basic information window (182): sixteen picture
// buttons that open and close the main windows, flowed into rows as wide as the window.
// While a replay plays only the buttons its settings allow do anything.
class UIButtonsOfBasicWnd : public UIFrameWnd
{
public:
    static constexpr int kButtonCount = 16;
    static constexpr int kMsgLayout = 60;
    static constexpr uint32_t kTint = 0x90FFFFFF;
    enum ButtonId
    {
        STATUS = 187,
        OPTION = 188,
        ITEM = 189,
        INFO = 190,
        SKILL = 191,
        PARTY = 194,
        MAP = 214,
        QUEST = 356,
        GUILD = 368,
        BATTLE_FIELD = 371,
        BOOKING = 374,
        REPLAY_RECORD = 394,
        NAVIGATION = 425,
        BANK = 456,
        ACHIEVEMENT = 468,
        MAIL = 471,
        BATTLE_FIELD_WINDOW = 407,
    };

    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Places the buttons row by row in their fixed order and fits the window's height.
    void LayoutButtons();
    UIBitmapButton* Button(int controlId) const;
    // The window manager draws the bar through this in place of its canvas: each button's
    // surface at its screen place, tinted with kTint (the battle-field button only while
    // it takes part).
    void DrawButtons();
    // Whether the battle-field button takes part: the player's option that shows the
    // battle-field icon, read at each layout and drawing (out without loaded options).
    static bool BattleFieldShown();

private:
    void Press(int controlId);
    bool AllowedInReplay(int controlId) const;

    std::array<UIBitmapButton*, kButtonCount> m_buttons{};
};
