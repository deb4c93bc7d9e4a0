#pragma once

struct SDragState;

// The play bars and game dialogs of the game mode: their window classes for the window
// factory, and the hook by which a drag that ends over a window is handed to it.
class PlayBarWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
    // The game mode's drag given to the window under the point; false when none is there.
    static bool DropOnWindow(int x, int y, const SDragState& drag);
};
