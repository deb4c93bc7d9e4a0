#include "tests/support/DescriptorsUsedUp.h"

#include <fcntl.h>
#include <unistd.h>

namespace testsupport
{

DescriptorsUsedUp::DescriptorsUsedUp()
{
    if (getrlimit(RLIMIT_NOFILE, &m_saved) != 0)
        return;
    // A new descriptor takes the lowest free number, so none is free below it.
    const int lowest = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowest < 0)
        return;
    close(lowest);
    const rlimit none{static_cast<rlim_t>(lowest), m_saved.rlim_max};
    m_lowered = setrlimit(RLIMIT_NOFILE, &none) == 0;
}

DescriptorsUsedUp::~DescriptorsUsedUp()
{
    if (m_lowered)
        setrlimit(RLIMIT_NOFILE, &m_saved);
}

} // namespace testsupport
