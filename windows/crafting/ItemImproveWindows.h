#pragma once

// The windows that improve an item (refining, grade enchant, enchant, reform) and the equipment preview: their classes
// for the window factory and the hooks the item packets reach them through.
class ItemImproveWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
