#pragma once

#include <array>
#include <cstdint>

// Skill and status values of the player's session the skill packets keep beside the
// session's skill lists; they live as long as the program, across map changes.
struct SkillSessionValues
{
    // Status-point costs of status ids 32..37, and the wide values of ids 247..252.
    std::array<int, 6> statusCosts{};
    std::array<int64_t, 6> wideStatus{};
    // The skill-failure detail option ("/skillfail"): 1 shows the lines of the optional
    // causes.
    int failureDetailOption = 0;
    // The mode's flag that a changed skill or a failed basic skill clears.
    int skillChangeFlag = 0;
    // The aimed skill is aimed at players.
    uint8_t playerTargetFlag = 0;
    // A status raise and a skill raise are on their way to the server; the status answers
    // (0x00BC, 0x0B25) and the skill updates clear them.
    int statusPending = 0;
    int skillUpPending = 0;
    // The toggled skill's time, its saved copy, and the last target of skill 93.
    uint32_t toggleTime = 0, savedToggleTime = 0;
    int lastSkill93Target = 0;
    // When the request of message 320 last went (5,000 ms rule).
    uint32_t requestTime320 = 0;
};

extern SkillSessionValues g_skillSession;
