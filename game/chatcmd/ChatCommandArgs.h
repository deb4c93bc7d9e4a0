#pragma once

#include <string>

// The argument texts of one chat command, as the command parser split them from the
// typed line (code-page bytes).
struct ChatCommandArgs
{
    std::string first;
    std::string second;
    std::string third;
};
