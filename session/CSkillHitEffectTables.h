#pragma once

#include <map>

// The two maps from skill id to the effect ids that a hit of the skill shows on its
// victim. The actor's skill-used handler carries both values in the hit record it queues
// on the target; skill objects carry the second. A key that is absent answers -1, like
// the keys stored with -1.
class CSkillHitEffectTables
{
public:
    // Empties both maps and stores their entries, the first map first; a key stored twice
    // keeps the later value.
    static void Build(std::map<int, int>* hitEffectsA, std::map<int, int>* hitEffectsB);

    // The value of a key, or -1.
    static int Lookup(const std::map<int, int>& table, int skillId);
};
