#pragma once

#include "platform/system/TestAccess.h"

#include <array>

// How many frames a launcher effect of each id lives: one entry for each effect id 0 to
// 2999. The entries come from one list of fixed counts (the long-lived markers among
// them) and one rule for the ids the list leaves out; the session's start-up then gives
// the hat effects their own count. Main thread only.
class CEffectDurationTable
{
public:
    static constexpr int kSize = 3000;
    // The last id that has a count of its own before the hat effects.
    static constexpr int kLastCountedId = 2411;

    // The frames of an effect id; 0 for an id outside 0..2999.
    static int Get(int effectId);
    // Replaces one entry; an id outside the table changes nothing.
    static void Set(int effectId, int frames);

private:
    template <class> friend struct ::TestAccess;

    using Table = std::array<int, kSize>;
    // The counts of the list and the rule, before any change at start-up.
    static const Table& BuiltInTable();
    // The counts effects read, the hat entries set at start-up.
    static Table& LiveTable();
};
