#pragma once

namespace platform
{

// A request to end the program that arrived as a signal (SIGTERM, SIGINT). The handler
// only notes it; the program's loops, and a message box that is open, look at the note
// and end the way closing the window does.
class Termination
{
public:
    // Installs the handlers for both signals. onRequest, when given, is called from the
    // handler after the note is made and must itself be safe in a signal handler.
    static void InstallHandlers(void (*onRequest)());
    static bool Requested();
};

} // namespace platform
