#pragma once

#include <functional>

class CGameObject;
class Matrix;
struct Vec3f;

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
    // A map load shows how far it is (0 to 100) in the loading window and draws the
    // interface once; called again and again while the models load.
    std::function<void(int percent)> showLoadingProgress;
    // The effect manager knows the effect id.
    std::function<bool(int effectId)> isRegisteredEffect;
    // A map effect through the effect manager: owner none, the id at the position,
    // no target, colour -1, no reuse, key 0.
    std::function<void(int effectId, const Vec3f& position)> launchMapEffect;
    // A map effect of an id the effect manager does not know, through a launcher object.
    std::function<void(int effectId, const Vec3f& position)> startEffectLauncher;
    // After the map's effects: the effect manager loads its tool data.
    std::function<void()> loadEffectToolData;
};
extern WorldHooks g_worldHooks;
