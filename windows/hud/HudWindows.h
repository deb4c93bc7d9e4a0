#pragma once

// The windows of the game screen's heads-up display: the basic information window, the
// menu icon bar, the experience strip, the map name and the camera values, registered
// with the window factory.
class HudWindows
{
public:
    static void RegisterWindowClasses();
};
