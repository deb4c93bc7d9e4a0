#pragma once

#include "tests/support/VirtualDisplay.h"

#include <functional>
#include <string>
#include <vector>

class CMode;
class DPakFixture;

class ClientOnDisplay;

// Waits until the client on the display has written the ready file in its folder (the
// frame it names is on the screen then) and reads the screen. False with the reason in
// why (the display's report and the client's trace added) when the client ends or hangs
// (five minutes) before the file, or the screen cannot be read.
bool ReadScreenWhenReady(ClientOnDisplay& client, VirtualDisplay& display, const std::string& readyFile,
                         ScreenImage& screen, std::string& why);

// Compares a screen with a golden PNG. Text comes from the fonts the machine has, so
// glyph edges may differ a little: a pixel counts as changed when a channel is more than
// 24 off, and at most one pixel in a hundred may change. A failing screen is saved under
// failurePng; with VELKARIS_UPDATE_GOLDEN set the screen first becomes the golden file.
void ExpectScreenMatchesGolden(const ScreenImage& screen, const std::string& goldenPath,
                               const std::string& failurePng);

// Runs the client on a virtual display of the size (its window the display's whole
// screen) with the mode as its login mode, waits for the mode's ready file and compares
// the screen with the golden PNG. The client gets the golden message table unless the
// data holds a table of its own. A message box of the client's start-up (a file or a
// script function it did not find) fails the test. Skips the test where no virtual X
// server can be started.
void ExpectClientScreenMatchesGolden(int width, int height, DPakFixture& data, CMode* (*makeMode)(),
                                     const std::string& readyFile, const std::string& goldenPath,
                                     const std::string& failurePng);

// The same for a mode of several scenes (GoldenScreenMode): one client shows them one
// after another, and scene i is compared with goldenPaths[i]. A failing screen is saved
// in the working folder, named after its golden file with "_failure" added.
void ExpectClientScreensMatchGoldens(int width, int height, DPakFixture& data, CMode* (*makeMode)(),
                                     const std::string& readyFile, const std::vector<std::string>& goldenPaths);
