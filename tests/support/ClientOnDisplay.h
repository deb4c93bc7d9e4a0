#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <functional>
#include <string>

class VirtualDisplay;

// The client run in a child process on a virtual display, in a folder of its own with a
// data archive and a registry that sizes its window. The child wires the client's
// services, then runs prepare (to put in a mode of the test's own, for example), then
// the client's main. Boxes are answered at once, those of start-up noted. The child is
// stopped (and killed when it does not end) with the object, and how it ended is checked
// (ChildProcess): a sanitizer report on its way out fails the test.
class ClientOnDisplay
{
public:
    ClientOnDisplay(const VirtualDisplay& display, const DPakFixture& data, int width, int height,
                    std::function<void()> prepare = {});
    ~ClientOnDisplay();
    ClientOnDisplay(const ClientOnDisplay&) = delete;
    ClientOnDisplay& operator=(const ClientOnDisplay&) = delete;

    // Adds the client-info file the client starts from: its one server is a closed local
    // port, so nothing outside is reached.
    static void AddClientInfo(DPakFixture& data);

    bool Started() const { return m_child.Started(); }
    // False once the child has ended.
    bool Running();
    // Closes the client as the desktop would at its end (SIGTERM), killing it when it has
    // not ended within the grace time; its folder stays for the test to read.
    void Stop(int graceSeconds) { m_child.Stop(graceSeconds); }
    // Waits up to the given time for the child to end; its wait status is kept in status.
    bool WaitEnded(int seconds, int& status);
    // The start-up steps the client traced.
    std::string Trace() const;
    // Waits up to the given time, while the client runs, for its first frame to be shown.
    bool WaitForFirstFrame(int seconds);
    // A file of the client's folder, whole; empty when it cannot be read.
    std::string ReadFile(const std::string& relativePath) const;
    // The message boxes the client showed before its first mode began (answered OK),
    // one line each as the client writes them to standard error: "[message box] <title>:
    // <text>".
    std::string StartUpBoxes() const;
    const ScopedTempFolder& Folder() const { return m_folder; }

private:
    ScopedTempFolder m_folder;
    // Ended before its folder goes.
    ChildProcess m_child;
};
