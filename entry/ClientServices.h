#pragma once

namespace platform
{
class NMemoryPresentTarget;
}

// Connects the shell to the subsystems this build has: the file manager, the login
// mode and its configuration, the managers of the factory, and the stand-ins for the
// parts not built yet. Called once by the entry point before ClientMain.
void WireClientServices();
// Registers every window class of the client with the window factory (part of
// WireClientServices; also for programs that open the client's windows without it).
void RegisterClientWindowClasses();

// The frame the software device drew last when the client runs without a display; null
// while no render system is up or when it presents to a window.
const platform::NMemoryPresentTarget* HeadlessFrame();
