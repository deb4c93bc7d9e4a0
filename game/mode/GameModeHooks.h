#pragma once

#include <functional>

class CGameMode;
class CGameObject;
class CWorld;
class UIWindow;

// What the game mode asks of the levels above it (effects, the input of the windows,
// the chat commands) and of parts not built yet. The composition root fills each entry
// at start-up; an empty entry does nothing.
struct GameModeHooks
{
    // Effect manager: one tick of every running effect, and the end of all of them.
    std::function<void()> processEffects;
    std::function<void()> deleteAllEffects;
    // The mouse-pointer object of a fresh world; the world owns what is returned.
    std::function<CGameObject*(CWorld& world)> makeMousePointer;
    // The per-frame input of the game mode (keys, mouse, picking), run twice a frame.
    std::function<void(CGameMode& mode)> processInput;
    // The hourly play-time notice: shows the hours passed in the balloon given (made when
    // null) and answers the balloon, which the window manager owns.
    std::function<UIWindow*(UIWindow* balloon, int hours)> showPlayTimeNotice;
    // A chat command by number with its argument text, as typed in the chat.
    std::function<void(CGameMode& mode, int command, const char* argument)> runChatCommand;
};

extern GameModeHooks g_gameModeHooks;
