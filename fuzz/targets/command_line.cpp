// The program's command line: the bytes split at NUL into arguments, parsed as start-up
// parses them. The launcher token and the client-info name stay within their bounds.
#include "app/CCommandLine.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(command_line)
{
    std::vector<std::string> args{"velkaris"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i)
    {
        if (data[i] == 0)
        {
            args.push_back(current);
            current.clear();
        }
        else
            current.push_back(static_cast<char>(data[i]));
    }
    args.push_back(current);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    CCommandLine line;
    line.ParseArgs(static_cast<int>(args.size()), argv.data());
    if (line.Token().size() > 499 || line.ClientInfoFile().size() > 63)
        __builtin_trap();
    (void)line.IsReplay();
    (void)line.Edition();
    line.ClearToken();
    if (!line.Token().empty())
        __builtin_trap();
    return 0;
}
