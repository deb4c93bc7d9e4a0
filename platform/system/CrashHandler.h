#pragma once

#include <cstddef>

namespace platform
{

// Reports a fatal signal (segmentation fault, bus error, arithmetic fault, illegal
// instruction, abort) and ends the process with it. The report holds the program's
// file and build id, the signal, a stack trace with the module of each address and the
// x86-64 registers; raw stack memory is left out, since it may hold passwords or
// tokens. It is written to standard error and to a file that only the user can read
// (mode 0600). The handler runs on its own stack, so a stack overflow is reported too.
class CrashHandler
{
public:
    // Appends game-state lines to the report; must only copy from static memory.
    using ExtraWriter = void (*)(char* buffer, size_t capacity);
    using Callback = void (*)();

    // False when a handler is installed already or the handler stack cannot be made.
    static bool Install(const char* reportPath, ExtraWriter extra, Callback callback);
    // Restores the previous handlers.
    static void Remove();

    // Appends to a report buffer without overrunning it; the buffer stays terminated.
    static void Append(char* buffer, size_t capacity, const char* text);
    static void AppendHex(char* buffer, size_t capacity, unsigned long long value, int digits);
    static void AppendDec(char* buffer, size_t capacity, long long value);
};

} // namespace platform
