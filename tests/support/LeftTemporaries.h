#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace fixtures
{

// A process id no process can have: above the kernel's largest (2^22).
constexpr long kGoneProcessId = 99999999;

// A file at path holding a little text, last written ageSeconds ago, as a save killed
// before its commit leaves its temporary.
inline bool LeaveFile(const std::string& path, long ageSeconds)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "cut off";
        if (!out)
            return false;
    }
    const std::time_t then = std::time(nullptr) - ageSeconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The temporary name a save of target by process pid gives its number-th file.
inline std::string TemporaryOf(const std::string& target, long pid, int number = 0)
{
    return target + "." + std::to_string(pid) + "." + std::to_string(number) + ".tmp";
}

} // namespace fixtures
