#include "game/services/GameMapNames.h"

#include <cstring>

const char* GetBaseMapName(std::string name)
{
    thread_local char baseMapNameBuffer[16];
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at >= 4)
        name.erase(at - 4, 3);
    const size_t length = name.size() < 15 ? name.size() : 15;
    std::memcpy(baseMapNameBuffer, name.data(), length);
    baseMapNameBuffer[length] = 0;
    return baseMapNameBuffer;
}
