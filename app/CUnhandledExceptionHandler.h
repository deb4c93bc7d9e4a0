#pragma once

#include <cstdint>
#include <string>

// Owns the crash report of the client: installed at start-up, removed at shutdown.
// The game state lines of the report come from the values below, which the drawing
// code, the effect launcher and the game mode keep up to date.
class CUnhandledExceptionHandler
{
public:
    using Callback = void (*)();

    // False when a handler exists or the system handler cannot be installed.
    static bool Install(Callback callback);
    static void Remove();
    static bool IsInstalled() { return s_instance != nullptr; }
    // Where the report is written: "<working folder>/<program name>_crash.txt".
    static std::string ReportPath();
    // The game-state part of the report, appended into buffer.
    static void AppendGameState(char* buffer, size_t capacity);
    // What the game-state lines show: the player's job as drawn, and while the game mode
    // runs its map and the player's cell. Kept in the report's static memory.
    static void NoteJobName(const char* name);
    static void NoteMap(const char* mapName, int x, int y);
    static void NoteMapLeft();

    virtual ~CUnhandledExceptionHandler() = default;

private:
    static CUnhandledExceptionHandler* s_instance;
};

// Values the report reads. Plain static memory: the report is built inside a signal
// handler and must not call into the rest of the program.
extern const char* volatile g_drawSourceFile;
extern volatile int g_drawSourceLine;
extern volatile int32_t g_effectLaunchInfo[32];
extern char g_crashJobName[64];
extern char g_crashMapName[64];
extern volatile int g_crashPlayerX, g_crashPlayerY;
extern volatile int g_crashInGameMode;
