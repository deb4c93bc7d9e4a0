#pragma once

#include "foundation/language/LanguageGlobals.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

// Process-wide values of the application shell. All are written on the main thread;
// the quit flag may also be read by worker threads, hence atomic.

// Set by closing the main window; ends every mode loop and the main loop.
extern std::atomic<int> g_quitFlag;

// The sub-state in which the next login mode starts.
extern int g_loginStartState;

// The kind of server (0 primary, 1 test, 2 local, 5 pk), from the client information.
// The region (g_serviceType) sits with the language values, which the text layers read.
extern int g_serverType;

// The working directory recorded at start-up (screenshots, temporary skin folder).
extern std::string g_currentDirectory;

// Set by the graphic settings window when the display mode changed; at exit the
// service's start page is opened.
extern bool g_exitWebPageFlag;

// The service's home page, opened for service type 11 when the program quits.
extern const char* const kServiceHomePage;

// Counters of the client by key. A modal loop ends (as broken) while the value under key
// 20 is above 0.
extern std::map<int, int64_t> g_clientCounters;
