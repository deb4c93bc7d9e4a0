#pragma once

// The item-grid windows (inventory, count dialog, storage, cart, NPC deals): their window
// classes for the window factory and the hooks the window manager calls them through.
class ItemWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
