#pragma once

// Fills the window manager's skill-id-name hook, the skill packets' skill-name hook and the
// session's level-use test from the skill record's script queries.
void WireSkillInfo();
