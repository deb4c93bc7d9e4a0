#pragma once

#include "maps/CMapSkyMgr.h"
#include "world/SCharacterLayerNames.h"
#include "world/SCharacterLook.h"

#include <cstdint>
#include <functional>
#include <string>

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
    // One cloud of the map's sky: effect 1146 without owner at the cloud's position, its
    // parameters set from the cloud, then restarted.
    std::function<void(const CMapSkyMgr::lcCloud& cloud)> launchCloud;
    // The files of a character of that look drawn as the sprite job (mounted: the job's
    // mount variant), as the player characters name them; empty: nothing is drawn.
    std::function<void(const SCharacterLook& look, int spriteJob, bool mounted, SCharacterLayerNames& out)>
        characterLayerNames;
    // The map-name banner's text over the frame, at that opacity (255 opaque).
    std::function<void(const std::string& text, uint8_t alpha)> drawMapBanner;
};
extern WorldHooks g_worldHooks;
