#pragma once

class CWorld;

// The player's status icon panel (the player's effect 164) builds its icons afresh, unless
// the window manager hides every window (hide state 2). Nothing without a world, a
// player or the panel.
void RefreshPlayerStatusPanel(CWorld* world);
