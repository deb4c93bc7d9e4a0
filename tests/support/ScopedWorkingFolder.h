#pragma once

#include <string>

// Makes a folder the process's working folder while the guard lives and goes back to the
// previous one afterwards, also when an assertion ends the test early.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const std::string& folder);
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

    // False when the folder could not be entered (the working folder is then unchanged).
    bool Entered() const { return m_entered; }
    const std::string& Previous() const { return m_previous; }

private:
    std::string m_previous;
    bool m_entered = false;
};
