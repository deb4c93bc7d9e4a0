// Every test program keeps the client's settings in a file of its own, empty at its start
// and removed at its end, never in the user's settings file (~/.config/velkaris/
// registry.json): a test neither reads what a player set there nor writes over it, and
// test programs run side by side do not share one file. A program started with
// VELKARIS_REGISTRY_FILE set keeps that file.
//
// This source is compiled into each test program itself, so that the file is chosen
// before any test reaches the settings.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace
{

std::string& PrivateFile()
{
    static std::string* file = new std::string; // kept past the end: removed at exit
    return *file;
}

void RemovePrivateFile()
{
    std::error_code ec;
    std::filesystem::remove(PrivateFile(), ec);
}

const bool g_private = [] {
    if (const char* file = std::getenv("VELKARIS_REGISTRY_FILE"); file && *file)
        return false;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    PrivateFile() = ((ec ? std::filesystem::path("/tmp") : folder) /
                     ("velkaris-test-registry-" + std::to_string(getpid()) + ".json"))
                        .string();
    RemovePrivateFile();
    setenv("VELKARIS_REGISTRY_FILE", PrivateFile().c_str(), 1);
    // Registered before the settings are first used, so it runs after they are written
    // at exit.
    std::atexit(RemovePrivateFile);
    return true;
}();

} // namespace
