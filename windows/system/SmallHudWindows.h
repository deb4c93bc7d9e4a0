#pragma once

// The game screen's small windows and the graphic settings: the mail and roulette icons,
// the mileage counter, the warp list, the translucent menu, the region overlay and the
// settings window, for the window factory; and the posting window's manager hooks.
class SmallHudWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
