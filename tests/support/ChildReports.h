#pragma once

#include <string>
#include <vector>

// Where the sanitizer reports of a test program's child processes go. A child's sanitizer
// (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer, ThreadSanitizer) would write
// its report to the child's standard error, which no test reads and ctest shows only for a
// failing entry: the reports go into files "report.<pid>" of a folder instead, where the
// test that started the child reads them when the child has ended (ChildProcess) and fails
// with them.
//
// Every process a test program forks writes its reports into the program's own folder
// (ProgramFolder) unless ChildProcess points it elsewhere, and every program started from it
// inherits the folder through its environment: so also the children that the code under
// test forks (the isolated works of platform::Process) are seen, by the check at the end of
// each test (tests/support/ChildEndWatch.cpp).
class ChildReports
{
public:
    // The environment variable that names the folder to programs started below a test.
    static constexpr const char* kFolderVariable = "VELKARIS_CHILD_REPORTS";

    // Called once by the test program at its start: the program's folder (the one named by
    // its environment when a test started this program; a fresh one otherwise, removed at
    // exit), named to the programs it starts, and the forked children pointed at it.
    static void WatchThisProgram();
    static const std::string& ProgramFolder();
    // True when this program made its folder: no test above it reads the folder.
    static bool OwnsProgramFolder();

    // In a child process after its fork: its reports, those of the children it forks and
    // of the programs it starts go into the folder.
    static void PointThisChildAt(const std::string& folder);
    // An environment ("NAME=value" entries) for a program a child starts: the folder named
    // in it, and the report path added to every sanitizer's option list.
    static std::vector<std::string> Environment(std::vector<std::string> entries, const std::string& folder);

    // The reports in the folder, each under a line naming its process; empty when none.
    // take removes them.
    static std::string Read(const std::string& folder, bool take = false);
    // Reports of forked children of the program that no ChildProcess started, taken: for
    // a test whose children fault on purpose.
    static std::string TakeUnclaimed() { return Read(ProgramFolder(), true); }
    // Whether the text holds a sanitizer's fault (not only a warning): "ERROR: ...Sanitizer",
    // "runtime error:" or a ThreadSanitizer warning.
    static bool HoldsFault(const std::string& reports);
};
