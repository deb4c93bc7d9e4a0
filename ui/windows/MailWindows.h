#pragma once

// The mail windows' classes: the mailbox (263) is made by the window manager as a real
// window once start-up registers it.
class MailWindows
{
public:
    static void RegisterWindowClasses();
    static void UnregisterWindowClasses();
};
