#pragma once

// The windows of the game screen's heads-up display: the basic information window, the
// menu icon bar and the experience strip, registered with the window factory.
class HudWindows
{
public:
    static void RegisterWindowClasses();
};
