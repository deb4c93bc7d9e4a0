#include "foundation/text/RelativeName.h"

#include <cstring>

bool IsPlainRelativeName(const char* name)
{
    if (!name || !*name || name[0] == '\\' || name[0] == '/' || std::strchr(name, ':'))
        return false;
    const char* part = name;
    while (*part)
    {
        const char* end = part;
        while (*end && *end != '\\' && *end != '/')
            ++end;
        if (end - part == 2 && part[0] == '.' && part[1] == '.')
            return false;
        part = *end ? end + 1 : end;
    }
    return true;
}
