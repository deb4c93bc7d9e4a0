#pragma once

#include <string>

namespace platform
{

// Names the calling thread for debuggers and system tools; the system keeps at most 15
// bytes of it.
void SetCurrentThreadName(const std::string& name);

} // namespace platform
