#pragma once

// The messenger and party windows: the messenger (34), the friend options (68), the
// mini-party cards (301) and the party join requests (326), registered with the window
// factory.
class MessengerWindows
{
public:
    static void RegisterWindowClasses();
};
