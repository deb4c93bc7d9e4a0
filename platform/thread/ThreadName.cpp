#include "platform/thread/ThreadName.h"

#include <pthread.h>

namespace platform
{

void SetCurrentThreadName(const std::string& name)
{
    std::string shortName = name.substr(0, 15);
    pthread_setname_np(pthread_self(), shortName.c_str());
}

} // namespace platform
