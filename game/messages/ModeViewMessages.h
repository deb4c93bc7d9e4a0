#pragma once

class CGameMsgHandlers;

// The click marker (4, 5), the actor cells (12, 13), the player and name menus (24, 101),
// the HP/SP gauge (41), the music (90, 307), the camera shake (122, 135), the window
// openers 261 and 269 and the requests 174, 265 and 323.
void InstallModeViewMessages(CGameMsgHandlers& handlers);
