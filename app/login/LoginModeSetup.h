#pragma once

// Registers the login mode with the mode manager and gives it the client configuration.
// Start-up calls it once the client information is read; the login windows and the
// message texts are given through g_loginServices as their subsystems come up.
void InstallLoginMode();
