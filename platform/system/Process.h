#pragma once

#include <string>
#include <vector>

namespace platform
{

// Starting other programs. Arguments travel as a vector straight to exec; no shell ever
// sees them, so no argument can change the command.
class Process
{
public:
    // Starts program with args (args[0] is not the program: it is added). Returns the
    // process id, or -1 when it cannot be started.
    static int Spawn(const std::string& program, const std::vector<std::string>& args);
    // Waits for the process; timeoutMs < 0 waits without limit. Returns its exit code,
    // 128 + the signal number when a signal ended it, or -1 on time-out or error.
    static int Wait(int pid, int timeoutMs = -1);
    // The host path of this program's own file; empty when the system cannot say.
    static std::string ExecutablePath();
};

} // namespace platform
