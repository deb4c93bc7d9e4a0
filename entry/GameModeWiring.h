#pragma once

// Registers the game mode with the mode manager (the login's values reach the session
// before the first map entry), builds the time scheduler among the managers, sets the
// frame pacer's rate and fills the game mode's hooks into effects and the actors.
// Called by WireClientServices.
void WireGameMode();
