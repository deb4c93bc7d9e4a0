#pragma once

// The party board windows: the registration (323), the board (324) and the application
// (345), registered with the window factory.
class PartyBoardWindows
{
public:
    static void RegisterWindowClasses();
};
