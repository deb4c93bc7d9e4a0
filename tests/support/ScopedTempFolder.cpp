#include "tests/support/ScopedTempFolder.h"

#include "tests/support/DPakFixture.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

ScopedTempFolder::ScopedTempFolder()
{
    static std::atomic<uint32_t> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;)
    {
        const fs::path candidate = fs::temp_directory_path() /
                                   ("velkaris-test-" + std::to_string(stamp) + "-" +
                                    std::to_string(counter.fetch_add(1)));
        std::error_code ec;
        if (fs::create_directory(candidate, ec))
        {
            m_path = candidate.string();
            return;
        }
    }
}

ScopedTempFolder::~ScopedTempFolder()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

bool ScopedTempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const
{
    const fs::path path = fs::path(m_path) / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return WriteHostFile(path.string(), bytes);
}

bool ScopedTempFolder::Write(const std::string& relative, const std::string& text) const
{
    return Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ScopedTempFolder::Read(const std::string& relative) const
{
    return ReadHostFile((fs::path(m_path) / relative).string());
}

bool ScopedTempFolder::Exists(const std::string& relative) const
{
    std::error_code ec;
    return fs::exists(fs::path(m_path) / relative, ec);
}
