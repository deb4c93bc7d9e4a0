#pragma once

// The event windows the server's window packets drive (the macro detector, the tip box,
// the private airship): their classes for the window factory and the hooks by which the
// packets reach them.
class EventWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
