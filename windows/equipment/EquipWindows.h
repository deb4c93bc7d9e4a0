#pragma once

// The character windows: equipment (own and another character's), status and the item
// description, with the windows around them (the level-up, job-level and quest notices,
// the item-obtain notice, the parameter-change display, the card illustration, the
// monster display and the book), the item pick lists (identify, card, making and spell
// lists), the trade window and the character preview with its effect (293), with their
// classes for the window factory.
class EquipWindows
{
public:
    static void RegisterWindowClasses();
    // Fills the window manager's hook that clears the title lists' marks.
    static void InstallHooks();
};
