#include "foundation/shell/SaveFailures.h"

#include "platform/fs/ReplacementFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace
{

std::mutex g_lock;
std::vector<SaveFailures::Failure> g_failures;

} // namespace

void SaveFailures::Report(const std::string& file, int error)
{
    Report(file,
           error != 0 ? std::string(std::strerror(error)) : std::string("the file could not be written"));
}

void SaveFailures::Report(const std::string& file, const std::string& reason)
{
    std::lock_guard<std::mutex> lock(g_lock);
    for (Failure& f : g_failures)
        if (f.file == file)
        {
            f.reason = reason;
            return;
        }
    g_failures.push_back({file, reason});
}

bool SaveFailures::Note(const std::string& file, bool saved, int error)
{
    if (!saved)
    {
        Report(file, error);
        return false;
    }
    std::lock_guard<std::mutex> lock(g_lock);
    std::erase_if(g_failures, [&](const Failure& f) { return f.file == file; });
    return true;
}

bool SaveFailures::WriteWhole(const std::string& hostPath, std::string_view bytes)
{
    // The reason is read only after the write: as arguments of one call the two could be
    // taken in either order, and the reason would be the one of the write before.
    const bool saved = platform::ReplacementFile::WriteWhole(hostPath, bytes);
    return Note(hostPath, saved, platform::ReplacementFile::LastError());
}

std::vector<SaveFailures::Failure> SaveFailures::Take()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return std::exchange(g_failures, {});
}

std::string SaveFailures::Describe(const std::vector<Failure>& failures)
{
    // What failed is a file or a save on the web service, named in the singular or the
    // plural: the heading names neither.
    std::string text = failures.size() == 1 ? "This could not be saved:\n" : "These could not be saved:\n";
    for (const Failure& f : failures)
        text += f.file + ": " + f.reason + "\n";
    return text;
}

std::string SaveFailures::Line(const Failure& failure)
{
    return "could not save " + failure.file + ": " + failure.reason;
}
