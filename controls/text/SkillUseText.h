#pragma once

#include <string>

struct CSkillInfo;

// "%s Use Lv %d (Sp : %d)" and its partners with a percentage and an AP cost: the text a
// skill shows on hover in a slot, after the label when there is one. The shortcut bar
// writes "Ap :", the quick slots "Ap:".
std::string SkillUseText(const std::string& label, const CSkillInfo& skill, int level, bool blankBeforeColon);
