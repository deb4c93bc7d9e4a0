#pragma once

// Connects the guild record, the player-name dictionary and the emblem versions to the
// window manager, the game mode's world and the login's reset, and gives the guild window
// its emblem uploader.
void WireSocialData();
