#include "tests/support/ChildReports.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

// Set by the sanitizer builds: where this process writes its reports from now on ("<path>.<pid>").
// Absent in other builds.
extern "C" void __sanitizer_set_report_path(const char* path) __attribute__((weak));

namespace
{

namespace fs = std::filesystem;

// The sanitizers' option variables: each reads the report path from its own.
constexpr const char* kOptionVariables[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"};
constexpr const char* kReportPrefix = "report";

struct ProgramState
{
    std::string folder;
    bool owner = false;
};

ProgramState& Program()
{
    static ProgramState* state = new ProgramState; // kept past the end: read at exit
    return *state;
}

// The report path a forked child takes, kept where the child needs no allocation to reach it.
char g_forkReportPath[4096] = {};

std::string ReportPath(const std::string& folder)
{
    return folder + "/" + kReportPrefix;
}

void KeepForkReportPath(const std::string& folder)
{
    const std::string path = ReportPath(folder);
    std::memset(g_forkReportPath, 0, sizeof g_forkReportPath);
    std::memcpy(g_forkReportPath, path.data(), std::min(path.size(), sizeof g_forkReportPath - 1));
}

// Runs in every child the program forks, before fork returns there: only a system call's
// worth of work, since the child of a threaded program may take no lock a thread held.
void ForkedChild()
{
    if (__sanitizer_set_report_path && g_forkReportPath[0] != 0)
        __sanitizer_set_report_path(g_forkReportPath);
}

std::string WithReportPath(const char* options, const std::string& folder)
{
    const std::string before = options ? options : "";
    return before + (before.empty() ? "" : ":") + "log_path=" + ReportPath(folder);
}

void NameInEnvironment(const std::string& folder)
{
    setenv(ChildReports::kFolderVariable, folder.c_str(), 1);
    for (const char* name : kOptionVariables)
        setenv(name, WithReportPath(std::getenv(name), folder).c_str(), 1);
}

void RemoveProgramFolder()
{
    std::error_code ec;
    fs::remove_all(Program().folder, ec);
}

} // namespace

void ChildReports::WatchThisProgram()
{
    ProgramState& program = Program();
    if (!program.folder.empty())
        return;
    if (const char* inherited = std::getenv(kFolderVariable); inherited && *inherited)
    {
        // Started below a test: that test reads the folder, and the environment already
        // names it to the programs this one starts.
        program.folder = inherited;
    }
    else
    {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        std::string pattern = ((ec ? fs::path("/tmp") : temp) / "velkaris-child-reports-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        program.folder = pattern;
        program.owner = true;
        NameInEnvironment(program.folder);
        std::atexit(RemoveProgramFolder);
    }
    KeepForkReportPath(program.folder);
    pthread_atfork(nullptr, nullptr, ForkedChild);
}

const std::string& ChildReports::ProgramFolder()
{
    return Program().folder;
}

bool ChildReports::OwnsProgramFolder()
{
    return Program().owner;
}

void ChildReports::PointThisChildAt(const std::string& folder)
{
    KeepForkReportPath(folder);
    if (__sanitizer_set_report_path)
        __sanitizer_set_report_path(g_forkReportPath);
    NameInEnvironment(folder);
}

std::vector<std::string> ChildReports::Environment(std::vector<std::string> entries,
                                                   const std::string& folder)
{
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&nameOf](const std::string& entry)
                                 { return nameOf(entry) == kFolderVariable; }),
                  entries.end());
    std::string entry = kFolderVariable;
    entry += '=';
    entry += folder;
    entries.push_back(std::move(entry));
    for (const char* name : kOptionVariables)
    {
        const auto at = std::find_if(entries.begin(), entries.end(),
                                     [&](const std::string& entry) { return nameOf(entry) == name; });
        if (at == entries.end())
            entries.push_back(std::string(name) + "=" + WithReportPath(nullptr, folder));
        else
            *at = std::string(name) + "=" + WithReportPath(at->c_str() + std::strlen(name) + 1, folder);
    }
    return entries;
}

std::string ChildReports::Read(const std::string& folder, bool take)
{
    if (folder.empty())
        return {};
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(std::string(kReportPrefix) + ".", 0) == 0)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string out;
    for (const fs::path& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        out += "---- sanitizer report of process " + file.extension().string().substr(1) + " ----\n" + text;
        if (!text.empty() && text.back() != '\n')
            out += "\n";
        if (take)
            fs::remove(file, ec);
    }
    return out;
}

bool ChildReports::HoldsFault(const std::string& reports)
{
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);)
    {
        const bool sanitizer = line.find("Sanitizer") != std::string::npos;
        if (line.find("runtime error:") != std::string::npos ||
            (sanitizer &&
             (line.find("ERROR: ") != std::string::npos || line.find("CHECK failed") != std::string::npos)) ||
            line.find("WARNING: ThreadSanitizer") != std::string::npos)
            return true;
    }
    return false;
}
