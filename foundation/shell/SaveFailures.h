#pragma once

#include <string>
#include <string_view>
#include <vector>

// The saves of the user's files that failed on the way out (options, settings store, chat
// layout, party list): each saver reports its file and the reason, and the exit tells
// them all at once, in one box where a display is left, and ends with its own exit code.
// Reports may come from any thread.
class SaveFailures
{
public:
    struct Failure
    {
        std::string file;
        std::string reason;
    };

    // reason is an errno value; 0 gives a general reason. A file reported again keeps its
    // latest reason.
    static void Report(const std::string& file, int error);
    static void Report(const std::string& file, const std::string& reason);
    // The outcome of one save of file: a failure is reported, a success takes back an
    // earlier failure of the same file (only the last save of a file counts at exit).
    // Returns saved.
    static bool Note(const std::string& file, bool saved, int error);
    // Writes the whole file crash-safe (platform::ReplacementFile::WriteWhole) and notes the
    // outcome with that write's own reason. Returns saved.
    static bool WriteWhole(const std::string& hostPath, std::string_view bytes);
    // The failures reported since the last Take, oldest first; the list is emptied.
    static std::vector<Failure> Take();
    // One text naming every failure, a line each: "<file>: <reason>".
    static std::string Describe(const std::vector<Failure>& failures);
    // The standard-error line of one failure: "could not save <file>: <reason>".
    static std::string Line(const Failure& failure);
};
