#pragma once

#include <string>

struct CSkillInfo;

// "%s Use Lv %d (Sp : %d)" and its partners with a percentage and an AP cost: the text a
// skill shows on hover in a slot, after the label when there is one, with the SP and AP
// costs the caller names (an AP cost of 0 leaves the AP part out). The shortcut bar
// writes "Ap :", the quick slots "Ap:".
std::string SkillUseText(const std::string& label, const CSkillInfo& skill, int level, int spCost, int apCost,
                         bool blankBeforeColon);
