#pragma once

#include <cstdint>

class CGameMsgHandlers;

// The record of a skill used on a cell with a text (message 131).
struct SSkillTextUse
{
    int skillId = 0;
    int x = 0;
    int y = 0;
    int level = 0;
    const char* text = nullptr;
};

// The skill, targeting and status messages (the walk request is installed on its own).
void InstallSkillMessages(CGameMsgHandlers& handlers);
