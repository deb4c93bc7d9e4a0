#pragma once

#include <cstdint>
#include <string>

// One player on the macro reporter's list: the name shown, the actor id reported and the
// job whose body the player wore when listed.
struct MacroReportEntry
{
    std::string name;
    int32_t actorId = 0;
    uint16_t job = 0;

    bool operator==(const MacroReportEntry&) const = default;
};
