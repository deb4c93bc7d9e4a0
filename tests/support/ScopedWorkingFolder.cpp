#include "tests/support/ScopedWorkingFolder.h"

#include <filesystem>
#include <system_error>

ScopedWorkingFolder::ScopedWorkingFolder(const std::string& folder)
{
    std::error_code ec;
    m_previous = std::filesystem::current_path(ec).string();
    if (ec)
        return;
    std::filesystem::current_path(folder, ec);
    m_entered = !ec;
}

ScopedWorkingFolder::~ScopedWorkingFolder()
{
    if (!m_entered)
        return;
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
}
