#pragma once

class CSessionOptions;

// The values of the option file that other parts of the client keep: the render
// system's display settings and texture reduction, the sprite reduction, the sound
// manager's volumes, the skin manager's current skin, the camera's zoom-out limit, the
// ping log's switch and the main window's size, mode and position.
class COptionGlobals
{
public:
    // Hands the values just loaded to their keepers.
    static void Apply(const CSessionOptions& options);
    // Takes back what the keepers hold now, so that saving writes the live values.
    static void Collect(CSessionOptions& options);
};
