#pragma once

#include <functional>

class CGameObject;

// What the world asks of the levels above it. Each entry is filled at start-up by the
// subsystem that owns the answer; an empty entry does nothing.
struct WorldHooks
{
    // A new local player actor (a CPlayer); empty or null: the world has no player.
    std::function<CGameObject*()> makePlayer;
    // The player's own set-up from the session: job, look and cell.
    std::function<void(CGameObject& player)> setupPlayer;
    // The effect manager drops every running effect (the world is cleared).
    std::function<void()> deleteAllEffects;
};
extern WorldHooks g_worldHooks;
