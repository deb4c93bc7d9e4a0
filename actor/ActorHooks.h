#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CGameActor;
class CGameObject;
class Matrix;
class CMsgEffect;
class CPathFinder;
class CVelEffect;
class CWorld;
class IVelEffect;
class UIWindow;

// A launcher effect freshly built by the effect launcher: the object callers get back
// and the same object as its carrier sees it. Both null when none was built.
struct VelEffectMade
{
    CVelEffect* effect = nullptr;
    IVelEffect* link = nullptr;
};

// What the object base asks of the levels above it. Each entry is filled at start-up by
// the subsystem that owns the answer; an empty entry gives the neutral answer noted.
struct ActorHooks
{
    // Game mode: the camera's turn about the vertical axis in degrees; false (turn 0)
    // without a game mode.
    std::function<bool(float& turn)> viewTurn;
    // Game mode: its camera's view matrix built with another turn; false without one.
    std::function<bool(float longitude, Matrix& out)> viewMatrixAtLongitude;
    // Game mode: while a replay plays back, its speed's delay factor; false otherwise.
    std::function<bool(float& factor)> replayDelayFactor;
    // Game mode: whole 16 ms ticks advanced in the current frame; empty: 1.
    std::function<int()> elapsedTicks;
    // Game mode: its world, where launched effects are filed; empty or null: none.
    std::function<CWorld*()> currentWorld;

    // Sprite data tables, by action file name (no folder) and entry index: the frame
    // delay in 24 ms ticks (0 or less: none) and the frame count (below 1: none).
    std::function<float(const std::string& actName, int index)> frameDelay;
    std::function<int(const std::string& actName, int index)> frameCount;

    // Effect manager: ids with a registered effect class, and removing such an effect
    // of an owner (by id, or by instance key and id).
    std::function<bool(int effectId)> isRegisteredEffect;
    std::function<void(int ownerId, int effectId)> removeEffect;
    std::function<void(int ownerId, int64_t key, int effectId)> removeEffectByKey;

    // Effect launcher: a new, not yet started launcher effect; the rolling-cutter one
    // for effect id 837. Empty: no effect is launched.
    std::function<VelEffectMade()> makeVelEffect;
    std::function<VelEffectMade()> makeRollingCutterVelEffect;

    // Game mode: its path finder over the loaded map; empty or null: actors find no walks
    // and go straight to where they are sent.
    std::function<CPathFinder*()> pathFinder;
    // Game mode: one game-mode message (13: an actor left its cell).
    std::function<void(int msg, int64_t a, int64_t b, int64_t c, int64_t d)> gameModeMsg;
    // Game mode: a message effect over the owner, of a kind of its table (sprite, type
    // and action by kind), and an emotion of the owner; null when none was made.
    std::function<CMsgEffect*(int kind, int64_t anchor, CGameObject* owner, uint8_t flag)> newMsgEffect;
    std::function<CMsgEffect*(int64_t anchor, int emotion, CGameObject* owner)> newEmotionEffect;
    // Game mode: its two tracked values; -1 keeps a value.
    std::function<void(int first, int second)> setTrackedValues;
    // Game mode: an actor's emblem window leaves the mode's list of actor windows before
    // the window manager deletes it.
    std::function<void(UIWindow* window)> removeActorWindow;
    // Window manager: a window of the id made (or the open one); null when none.
    std::function<UIWindow*(int windowId)> makeWindow;
    // Navigation: the local player reached or passed a cell of the route it follows.
    std::function<void(int cellX, int cellY)> checkArrival;
    // Effect launcher: footprints behind the player (kind 1 the first pair, 2 the second),
    // asked each time a player character is drawn with the bit of the kind set.
    std::function<void(CGameActor& actor, int kind)> spawnFootprints;
    // Guild manager: the emblem of a guild in that version is wanted.
    std::function<void(int guildId, int emblemVersion)> requestGuildEmblem;
    // Champion monster manager: the champion effects of the job on the actor, asked in
    // every step of an actor.
    std::function<void(int job, CGameActor& actor, int aid)> championApplyEffects;
};
extern ActorHooks g_actorHooks;
