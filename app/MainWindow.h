#pragma once

#include "platform/ui/MessageQueue.h"
#include "platform/ui/Window.h"

#include <cstdint>

// The window settings the options give (screen size, full screen, saved position).
struct MainWindowOptions
{
    int screenWidth = 1024;
    int screenHeight = 768;
    bool fullScreen = false;
    // Saved position and the client size it was saved with; -1 when none.
    int windowX = -1, windowY = -1;
    int savedWidth = -1, savedHeight = -1;
    // The player's choice ("MouseExclusive"): the cursor stays inside the game's window.
    bool mouseLock = false;
    // A browser window of the client's own is open: the cursor is free, whatever the
    // choice, until the last one closes.
    bool mouseLockSuspended = false;
};

extern MainWindowOptions g_windowOptions;
extern platform::Window g_mainWindow;
// Set on activation; the modes restore lost surfaces and redraw every window.
extern int g_restoreSurfacesRequest;

// Where the window goes: the saved position when it was saved for this client size,
// else centred; kept on the desktop. Full screen opens at (0, 0).
void MainWindowPosition(const MainWindowOptions& options, int desktopW, int desktopH, int& x, int& y);

// The client size a windowed client opens with on a desktop of that size: the size the
// options give when it fits, else the largest of the usual sizes (1600 x 900, 1280 x 720,
// 1024 x 768, 800 x 600) that fits, else 640 x 480. Full screen keeps the options' size.
void FitMainWindowSize(MainWindowOptions& options, int desktopW, int desktopH);

// Creates and shows the main window ("Window Creation Failed" titled "ERROR" on failure).
bool CreateMainWindow(const char* titleAcp);
void DestroyMainWindow();
intptr_t MainWndProc(const platform::WindowMsg& msg);
// Takes and dispatches every waiting message, then moves the window while it is dragged;
// answers how many messages there were.
int PumpWindowMessages();
void OnAppActivate(bool active);
// The cursor is kept inside the game's window now: chosen and not suspended.
bool MouseLockApplies();
// Confines the cursor to the window or frees it as the options say now; while the client
// is in the background it stays free (the next activation applies them).
void ApplyMouseLock();
bool IsAppActive();
