#pragma once

// The achievement book (window 270) and its tracing overlay (window 271): their classes
// for the window factory.
class AchievementWindows
{
public:
    static void RegisterWindowClasses();
    static void UnregisterWindowClasses();
};
