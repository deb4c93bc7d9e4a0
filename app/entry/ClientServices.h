#pragma once

// Connects the shell to the subsystems this build has: the file manager, the login
// mode and its configuration, the managers of the factory, and the stand-ins for the
// parts not built yet. Called once by the entry point before ClientMain.
void WireClientServices();
