#pragma once

#include "session/CSkillTargetEffectTable.h"

#include <algorithm>
#include <span>

template <> struct TestAccess<CSkillTargetEffectTable>
{
    // Every skill id the table knows, ascending.
    static std::span<const int> Keys() { return CSkillTargetEffectTable::s_keys; }
    static bool HasKey(int skillId) { return std::binary_search(Keys().begin(), Keys().end(), skillId); }
};
