#pragma once

// The world map, route, party booking and store search windows: their classes for the
// window factory and the hooks through which the data managers below reach them.
class WorldMapWindows
{
public:
    static void RegisterWindowClasses();
};
