#pragma once

// The progression windows: the achievement book (window 270), its tracing overlay (window
// 271) and the reputation window (346): their classes for the window factory.
class AchievementWindows
{
public:
    static void RegisterWindowClasses();
};
