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

    // A window id whose class is still the window manager's placeholder, and the tag of
    // the issue that builds the class.
    struct Placeholder
    {
        int id;
        const char* issue;
    };

    // Every entry as it stands now.
    static std::vector<Entry> List();
    // The entries the start-up wiring leaves empty on purpose.
    static const std::vector<Unfilled>& Expected();

    // The window ids of the factory's table whose class the placeholder stands in for now.
    static std::vector<int> PlaceholderWindows();
    // The window ids expected to be placeholders after the start-up wiring.
    static const std::vector<Placeholder>& ExpectedPlaceholders();

    // Whether the command line asks for the census alone ("--census").
    static bool IsCensusCommand(int argc, char** argv);
    // The hooks left empty and the placeholder windows as they stand now, each list with
    // its count and each entry with the issue that fills it.
    static std::string Report();
};
