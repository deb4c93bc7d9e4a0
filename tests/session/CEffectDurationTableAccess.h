#pragma once

#include "session/CEffectDurationTable.h"

template <> struct TestAccess<CEffectDurationTable>
{
    // Puts every entry back to the built-in count (the hat entries to 0).
    static void Reset() { CEffectDurationTable::LiveTable() = CEffectDurationTable::BuiltInTable(); }
    // The built-in count of an id, before any change at start-up; 0 outside the table.
    static int BuiltIn(int effectId)
    {
        return effectId >= 0 && effectId < CEffectDurationTable::kSize
                   ? CEffectDurationTable::BuiltInTable()[effectId]
                   : 0;
    }
};
