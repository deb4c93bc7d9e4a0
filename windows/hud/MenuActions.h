#pragma once

class UIWindow;

// What the menu buttons of the basic information window and the menu icon bar do alike:
// toggle a window, the bank and attendance requests, the replay recording bar and the
// navigation window, and the mail refusal while an item-improvement window is open.
class MenuActions
{
public:
    // Closes the window when it is open, otherwise makes it.
    static void Toggle(int windowId);
    // 0x09AB with the player's account id.
    static void SendBankRequest();
    // 0x0A68 with the value 5.
    static void SendAttendanceRequest();
    // Refuses with "REC End please" while a replay is recorded or played, else toggles the
    // replay recording bar.
    static void ToggleReplayRecording();
    // Closes an open navigation window through its close button, else makes it.
    static void ToggleNavigation(UIWindow* sender);
    // True (after a red chat line) while the refining, grade enchant or enchant window
    // is open, tested in that order.
    static bool RefuseMail();
};
