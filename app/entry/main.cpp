#include "platform/time/Clock.h"

#include <cstdio>

int main(int /*argc*/, char** /*argv*/)
{
    std::printf("velkaris: client started at tick %u\n", platform::Clock::Milliseconds());
    return 0;
}
