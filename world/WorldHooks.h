#pragma once

#include <functional>

class CGameObject;
class Matrix;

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
    // The effect manager draws its running effects with the frame's view matrix; the
    // view asks once per drawn frame, after the world's objects.
    std::function<void(const Matrix& view)> renderEffects;
    // The navigation manager draws the route it follows on the ground, last of the scene.
    std::function<void(const Matrix& view)> drawRouteOnGround;
};
extern WorldHooks g_worldHooks;
