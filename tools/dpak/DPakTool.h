#pragma once

#include <ostream>
#include <string>
#include <vector>

// The commands of the archive tool: list, extract, add, rebuild. Host paths are UTF-8;
// entry names are code-page bytes with '\' between folders.
class DPakTool
{
public:
    DPakTool(std::ostream& out, std::ostream& err);

    // Runs one command line (without the program name); returns the exit code.
    int Run(const std::vector<std::string>& args);

    static const char* Usage();

private:
    int List(const std::string& archive);
    int Extract(const std::string& archive, const std::string& folder,
                const std::vector<std::string>& names);
    int Add(const std::string& archive, const std::string& path, const std::string& name, uint8_t flags);
    int Rebuild(const std::string& archive, const std::string& target);

    std::ostream& m_out;
    std::ostream& m_err;
};
