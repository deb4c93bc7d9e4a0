#pragma once

// The small windows between the player and the end or change of a session, given to the
// window factory: the quit (48) and restart (19) menus, the lost connection (332), the
// auto-reply text (116), the list notice (9) and the loading bar (7).
class NoticeWindows
{
public:
    static void RegisterWindowClasses();
};
