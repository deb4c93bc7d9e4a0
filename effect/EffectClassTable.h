#pragma once

#include <vector>

// Which class plays each effect id the effect manager starts. One row per class, in the
// order of each class's lowest id; ids as CEffectIdSet lists. The STR class's row holds
// the ten test ids 1244..1253 too; the hat ids and the data-driven ids are not fixed and
// are added by the registration.
struct EffectClassRow
{
    const char* className;
    const char* ids;
};

const std::vector<EffectClassRow>& EffectClassRows();

// The block of test ids registered in one loop, and the ids after which the hat block,
// the test block and the data-driven block are registered.
inline constexpr int kEffectTestIdFirst = 1244;
inline constexpr int kEffectTestIdLast = 1253;
inline constexpr int kHatBlockAfterId = 1161;
inline constexpr int kTestBlockAfterId = 1243;
inline constexpr int kDataBlockAfterId = 2343;
// Hat effect ids are this base plus the 1-based index in the Lua hat table.
inline constexpr int kHatIdBase = 2412;
