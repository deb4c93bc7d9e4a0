#pragma once

// Connects the skill packets, the actors and the ground units to the skill action
// manager and the skill targeting sets.
void WireSkillActions();
