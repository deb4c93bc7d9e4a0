#include "tools/dpak/DPakTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    DPakTool tool(std::cout, std::cerr);
    return tool.Run(args);
}
