#pragma once

#include <string>
#include <vector>

// Program start-up and shutdown in their fixed orders, and the helpers they use.

// The exit code of a run whose end could not save a file of the user's (a full disk, a
// folder made read-only): the files were named in a box.
constexpr int kSaveFailedExitCode = 4;

// Runs the client; the result is the process exit code: 0 after a normal end, after a
// missing run token and after the launcher relaunch; kSaveFailedExitCode after a normal
// end that could not save everything; 1 after every other failure.
int ClientMain(int argc, char** argv);

// Starts a program with the launcher data (token, user id, flag, edition) as its
// arguments when present; returns the process id or -1.
int RelaunchProgram(const char* programFile);
// Deletes one file (isFile), or what a folder holds ("folder" or "folder\*.*"), and at a
// depth of 1 or more the folder too; links are removed, never followed. 0 on success,
// -1 when the folder cannot be listed.
int DeletePath(const std::string& path, int depth, bool isFile);
// True when the settings store holds the client's key; loads the render and sound
// settings from it. Missing settings are written with their defaults first.
bool CheckRegistrySettings();
// The sub-state of the first login mode for a service and server type.
int LoginStartState(int serviceType, int serverType);
// "AI_patch" becomes "AI" (and the old "AI" "AI_backup") when both exist.
void SwapAiFolders();
// Applies the launcher's update file when it matches the pinned hash; true when the
// launcher was replaced and started (the client then ends).
bool ApplyLauncherUpdate();
// The one box text for an archive that did not open: its name and why.
std::string ArchiveProblem(const std::string& archive, const std::string& reason);

// Fills the login mode's configuration from the client information and hands the
// launcher data to the login session.
void CopyLoginConfig();

// Writes one line to the file named by $VELKARIS_TRACE (start-up and shutdown steps).
void TraceStep(const char* step);
