#pragma once

// The emotion windows: the shortcut lines (86) and the emotion list (87) are made by the
// window manager as real windows once start-up registers them.
class EmotionWindows
{
public:
    static void RegisterWindowClasses();
};
