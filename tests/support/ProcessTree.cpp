#include "tests/support/ProcessTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace
{

// The state letter and the parent of a process from its /proc stat line; false when it is gone.
bool ReadStat(const std::filesystem::path& stat, char& state, int& parent)
{
    std::ifstream in(stat);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The name in parentheses may hold blanks and parentheses of its own.
    const size_t close = text.rfind(')');
    return close != std::string::npos && std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2;
}

} // namespace

std::set<int> DescendantProcesses(int pid)
{
    std::map<int, int> parents;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec))
    {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        char state = 0;
        int parent = 0;
        if (ReadStat(entry.path() / "stat", state, parent) && state != 'Z')
            parents[std::atoi(name.c_str())] = parent;
    }
    std::set<int> found;
    for (const auto& [child, parent] : parents)
        for (int up = parent, depth = 0; up > 1 && depth < 32; ++depth)
        {
            if (up == pid)
            {
                found.insert(child);
                break;
            }
            const auto it = parents.find(up);
            up = it == parents.end() ? 0 : it->second;
        }
    return found;
}

bool ProcessAlive(int pid)
{
    char state = 0;
    int parent = 0;
    return ReadStat("/proc/" + std::to_string(pid) + "/stat", state, parent) && state != 'Z';
}
