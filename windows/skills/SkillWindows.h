#pragma once

// The player's skill and key windows: the skill window (37) and the hotkey guide (303)
// are made by the window manager as real windows once start-up registers them.
class SkillWindows
{
public:
    static void RegisterWindowClasses();
};
