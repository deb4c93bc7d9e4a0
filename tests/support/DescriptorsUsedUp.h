#pragma once

#include <sys/resource.h>

namespace testsupport
{

// While it lives the process can open no further descriptor (files, pipes, sockets), as
// when a process has used up its limit: its soft limit is lowered to the lowest free one.
class DescriptorsUsedUp
{
public:
    DescriptorsUsedUp();
    ~DescriptorsUsedUp();
    DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
    DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

} // namespace testsupport
