#pragma once

// The character windows: equipment (own and another character's), status and the item
// description, with their classes for the window factory.
class EquipWindows
{
public:
    static void RegisterWindowClasses();
};
