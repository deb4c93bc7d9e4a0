#pragma once

#include "effect/launcher/CVelEffect.h"

template <> struct TestAccess<CVelEffect>
{
    // Invalid ids reported so far (each once).
    static int InvalidIdReports() { return static_cast<int>(CVelEffect::ReportedInvalidIds().size()); }
    // The strikes counted for all falcon-strike effects since the last frame 0 of one.
    static int StrikeCount() { return CVelEffect::SharedStrikes(); }
    static void ResetStrikeCount() { CVelEffect::SharedStrikes() = 0; }
};
