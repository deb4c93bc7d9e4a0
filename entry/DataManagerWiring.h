#pragma once

// Gives the manager factory the creators of the data managers built so far (champion
// monsters, item DB names, item reform rules, enchant groups, the clan, the whisper block
// list and the player names), connects the champion monsters to the actors and the reform
// rules to the reform window's packets, and empties the player lists at a new login.
void WireDataManagers();

// The reputation data's window: made, found, sent messages and redrawn by the window
// manager (window 346).
void WireReputeWindow();

// The signboards: the factory step that reads their list, and their placing on each map
// the game mode enters.
void WireSignBoards();
