#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class UIWindow;

// What the window packets ask of windows and data managers built above the game level or
// not built yet. The composition root fills what exists; an empty entry does nothing.
struct WindowPacketHooks
{
    // The tip window shows a tip by number.
    std::function<void(UIWindow* window, int tip)> showTip;
    // The talk window's text viewer takes a layout mode.
    std::function<void(UIWindow* window, int mode)> setTalkLayoutMode;
    // A button of the private airplane window takes a tooltip.
    std::function<void(UIWindow* window, const std::string& text)> setAirplaneToolTip;
    // The macro detector takes its tries left and time value.
    std::function<void(UIWindow* window, int tries, uint32_t time)> setMacroTryState;
    // The captcha register window hears that its registration went through: its OK
    // button works again.
    std::function<void(UIWindow* window)> captchaRegistered;
    // The macro reporter takes a player the server lists, as if it were clicked.
    std::function<void(UIWindow* window, int actorId)> addMacroReportActor;
    // The amount input opens: its label (a message-table id) and the game-mode message
    // that takes the typed number.
    std::function<void(int modeMsg, int labelMsgId)> openAmountInput;
    // The status window after a change of the status points: its saved place is checked
    // again and its raise buttons placed for the new points.
    std::function<void(UIWindow* window)> restoreStatusRect;
};

extern WindowPacketHooks g_windowPacketHooks;
