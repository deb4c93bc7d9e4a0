#include "session/CEffectDurationTable.h"

#include <array>

namespace
{

// One fixed count for a run of ids. A count of kOwnId means "the id itself".
struct DurationRow
{
    int first;
    int last;
    int frames;
};

constexpr int kOwnId = -1;

// The fixed counts. Later rows win over earlier ones.
constexpr DurationRow kRows[] = {
    {0, 5, 50},
    {12, 12, 40},
    {22, 22, 270},
    {29, 29, 200},
    {50, 50, kOwnId},
    {300, 300, kOwnId},
    {837, 837, 60},
    {61, 61, 250},
    {220, 220, 199},
    {221, 221, 150},
    {756, 756, 199},
    {1051, 1051, 999},
    {1059, 1059, 350},
    // Effects that last until they are removed: their routines wind the frame back or
    // their animation ends them long before the count would.
    {13, 13, 9999},
    {133, 133, 9999},
    {159, 160, 9999}, // the lock-on and party marks
    {166, 166, 9999},
    {792, 792, 9999}, // the master copies
    {824, 824, 9999},
    {925, 925, 9999},
    {1040, 1040, 9999},
    {1048, 1048, 9999},
    {1050, 1050, 9999},
    {1055, 1055, 9999},
    {1057, 1057, 9999},
    {2411, 2411, 9999},
    {145, 145, 32797},
    {926, 926, 32797},
    {162, 163, 99999999},
    {229, 230, 99999999},
    {297, 297, 99999999},
    {301, 301, 99999999},
    {164, 164, 999999999},
};

// The rule for the ids the rows leave out: from 1096 up to the last counted id an effect
// lives as many frames as its id; below it, 200 frames (a little over three seconds of
// 16 ms ticks), long enough for a cast animation, short enough that an effect whose
// routine never ends it does not linger.
constexpr int kFirstOwnIdRuleId = 1096;
constexpr int kDefaultFrames = 200;

int RuleFor(int effectId)
{
    if (effectId > CEffectDurationTable::kLastCountedId)
        return 0;
    if (effectId >= kFirstOwnIdRuleId)
        return effectId;
    return kDefaultFrames;
}

std::array<int, CEffectDurationTable::kSize> BuildTable()
{
    std::array<int, CEffectDurationTable::kSize> table{};
    for (int id = 0; id < CEffectDurationTable::kSize; ++id)
        table[id] = RuleFor(id);
    for (const DurationRow& row : kRows)
        for (int id = row.first; id <= row.last; ++id)
            table[id] = row.frames == kOwnId ? id : row.frames;
    return table;
}

bool InRange(int effectId)
{
    return effectId >= 0 && effectId < CEffectDurationTable::kSize;
}

} // namespace

const CEffectDurationTable::Table& CEffectDurationTable::BuiltInTable()
{
    static const Table table = BuildTable();
    return table;
}

CEffectDurationTable::Table& CEffectDurationTable::LiveTable()
{
    static Table table = BuiltInTable();
    return table;
}

int CEffectDurationTable::Get(int effectId)
{
    return InRange(effectId) ? LiveTable()[effectId] : 0;
}

void CEffectDurationTable::Set(int effectId, int frames)
{
    if (InRange(effectId))
        LiveTable()[effectId] = frames;
}
