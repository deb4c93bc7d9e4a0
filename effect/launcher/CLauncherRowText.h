#pragma once

#include "effect/launcher/CLauncherCaseTable.h"

#include <string>
#include <vector>

// Reads case rows written as text, one row a line, so that long tables of routine calls
// stay readable as data:
//
//     ids | step; step; ...
//
// Ids are numbers or spans "a-b" separated by commas. A step is a list of simple steps
// separated by commas, optionally led by a frame condition that covers that list:
// "@N:" one frame, "@N/M/K:" several, "@a..b:" a span, "@a..:" from a on. Simple steps:
//     follow                  copy the master's position into the effect's
//     sound "file" [h]        the effect sound at height h (0)
//     lsound "file" [h]       the same at the listener
//     quake [k]               the screen quake of kind k (0)
//     str [x y z]             one frame of the animation (0, -80, 0)
//     flag 0xB                the master's draw-style bit B when clear
//     colour r g b            the master's colour bytes
//     Name(args)              a routine with its arguments, kept as written; "own(args)"
//                             names the routine of each id of the row (ProcessEffect<id>)
//     {a; b}                  a group of steps
// A simple step may be led by "->" (its false result ends the effect) and "xK" (it runs
// K times in the frame; a group runs its steps in order K times). A malformed row stops
// the reading with a message naming it.
class CLauncherRowText
{
public:
    static std::vector<CLauncherCaseTable::Row> Parse(const char* text);
    // The same for one line; throws std::invalid_argument naming the fault.
    static std::vector<CLauncherCaseTable::Row> ParseLine(const std::string& line);
};
