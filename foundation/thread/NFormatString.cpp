#include "foundation/thread/NFormatString.h"

#include "foundation/thread/ThreadSafeBuffer.h"

#include <cstdarg>
#include <cstdio>

const char* NFormatString(const char* format, ...)
{
    static ThreadSafeBuffer buffers;
    char* buffer = buffers.GetBuffer();
    if (!format)
    {
        buffer[0] = '\0';
        return buffer;
    }
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(buffer, buffers.GetSize(), format, args) < 0)
        buffer[0] = '\0';
    va_end(args);
    return buffer;
}
