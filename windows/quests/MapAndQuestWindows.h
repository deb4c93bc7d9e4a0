#pragma once

// The note, the minimap with its memo points, the quest tracker, the quest window with its
// detail and help windows, the renewal NPC dialog, the colouring tooltip and the
// illustration window, for the window factory.
class MapAndQuestWindows
{
public:
    static void RegisterWindowClasses();
};
