#pragma once

#include <string>
#include <vector>

// Every entry of the hook tables through which lower subsystems reach higher ones: the
// shell's hooks, the login mode's services, the renderer's and the window hooks of the
// render system, and the single hooks the subsystems take by setter. The start-up
// wiring fills them; those that stay empty are listed in code with the open work that
// will fill them, so an empty hook is never a silent gap.
class CHookCensus
{
public:
    struct Entry
    {
        std::string name; // "table.member"
        bool filled;
    };
    // An entry the start-up wiring leaves empty, and the tag of the issue that fills it;
    // null while the work that fills it has no issue of its own yet.
    struct Unfilled
    {
        const char* name;
        const char* issue;
    };

    // Every entry as it stands now.
    static std::vector<Entry> List();
    // The entries the start-up wiring leaves empty on purpose.
    static const std::vector<Unfilled>& Expected();
};
