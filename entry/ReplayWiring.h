#pragma once

// Fills what the game mode, the windows and the actors ask of the replay recorder and
// player. Called by WireGameMode.
void WireReplay();
