#pragma once

#include "session/DisplayOptionValues.h"

// Moves the display options into and out of the render system's settings record
// (g_displaySettings) and its texture reduction.
class CDisplayOptionBridge
{
public:
    static void Store(const DisplayOptionValues& values);
    // The record's current values (the graphics settings window may have changed them).
    static DisplayOptionValues Read();
};
