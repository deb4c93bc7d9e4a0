#pragma once

// The guild windows: the seven tabs of the guild window (60 to 66), the leave and banish
// reason dialogs (75, 76), the guidance, guild-name and help windows (212 to 215) and the
// clan window (237), registered with the window factory.
class GuildWindows
{
public:
    static void RegisterWindowClasses();
};
