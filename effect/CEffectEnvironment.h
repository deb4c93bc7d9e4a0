#pragma once

#include "foundation/math/Matrix.h"
#include "platform/system/TestAccess.h"
#include "world/C3dGround.h"

#include <cstdint>
#include <string>

class CAbleToMakeEffect;
class CEZeffectRes;
class CGameActor;
class CLuaBridge;
class CTexture;
class CWorld;

// An effect to start on an actor, with the points its launcher learns by message 14: the
// first becomes its target point, the second, when given, its second target point.
struct EffectLaunchOrder
{
    bool onPlayer = false; // on the local player; else on the actor of aid
    uint32_t aid = 0;      // the account id (the local player's own id names the player)
    int effectId = 0;
    Vec3f first;
    bool hasSecond = false;
    Vec3f second;
};

// What the effects read of the object that carries them. An object that is no actor
// reads as these defaults: unmounted, body scale 1, no head offset, its own look,
// state 0.
struct EffectOwnerFacts
{
    int spriteJob = 0;        // the job whose body sprite is drawn
    int ridingType = 0;       // 3 on the bird mounts, 5 on the other mounts, 0 unmounted
    bool generalMount = false; // riding a general mount
    int stateKind = 0;        // the kind of the actor's current state
    int stateWords[3] = {};   // the server's state words: body, health, option
    int stateFlags = 0;       // 0x4: the actor's effects are hidden
    int disguiseIndex = -1;   // above 0: the monster look the actor shows
    float bodyScale = 1.0f;   // the scale of the body-size class, applied while the body-size flag is set
    float headOffset[2] = {}; // the head's offset from the body's reference point, in pixels
};

// What the effects ask of the game mode, its camera, the player's effect switch and the
// launcher's duration table. One environment is installed at a time; the game mode puts
// its own in place while it runs. This base takes the world and the camera's turn from
// the actors' game-mode hooks, answers the rest as a client without a game mode would (a
// camera at rest, effects switched on, no durations), and reaches the parts that are
// always there (sounds, windows, the session, the resources) directly, so tests
// override only what they fake.
class CEffectEnvironment
{
public:
    virtual ~CEffectEnvironment() = default;

    // The world of the game mode; null while no game mode runs, and then no effect finds
    // an owner, a target or the player.
    virtual CWorld* GetWorld();

    // The camera: latitude and longitude in degrees (the longitude is its turn about the
    // vertical axis), the frame's view matrix, and the same camera built at another
    // longitude. The base answers the game mode's camera; a latitude of 0 and a longitude
    // of 0 without one.
    virtual float GetCameraLatitude();
    virtual float GetCameraLongitude();
    // The base answers the view matrix of the last drawn frame (SetFrameView).
    virtual const Matrix& GetViewMatrix();
    // The base asks the game mode's camera; without one it answers the frame's matrix.
    virtual void BuildViewMatrixAtLongitude(Matrix* out, float longitude);
    // The camera's current zoom distance; the default 300 without a game mode.
    virtual float GetCameraDistance();

    // The game mode: the world x and z of a cell's centre, the current world file name
    // (with its ".rsw"), and the screen shake of the "/quake" option.
    // (0, 0) without a game mode.
    virtual void CellToWorld(int cellX, int cellY, float* x, float* z);
    // The map cell of a world point: the base counts cells from the middle of the
    // world's altitude map, as the game mode does.
    virtual void WorldToCell(float x, float z, int* cellX, int* cellY);
    virtual std::string GetWorldName();
    // The map type the map-rule packets set (1: a map where some flashes are softer).
    virtual int GetMapType();
    // The ground's height at a world point (y grows downward); 0 off the map or without
    // a world.
    virtual float GetGroundHeight(float x, float z);
    // The local player's position; false without a player.
    virtual bool GetPlayerPosition(Vec3f& out);
    // The game mode's screen quake message (122) with its first argument: 0 the default
    // quake (an effect's shake cue), 1 the short one. The game mode shakes only while the
    // quake option is on.
    virtual void SendQuake(int kind);
    // The game mode's shake strengths message (135) with the three strengths, which the
    // view keeps for its shakes.
    virtual void SendShakeStrengths(float x, float y, float z);
    // Makes the local player's actor launch an effect and sends it a target point
    // (message 14); false without a player or when no effect comes back.
    virtual bool LaunchPlayerEffectAt(int effectId, const Vec3f& target);
    // Starts the effect of the order on its actor and hands it the points; false without
    // a world, without the actor or when no effect comes back.
    virtual bool LaunchEffectWithPoints(const EffectLaunchOrder& order);
    // Paints a texture on one ground cell of the current world, the quad following the
    // terrain, with the texture coordinates of the cell's corners (x, z), (x + 1, z),
    // (x, z + 1), (x + 1, z + 1); nothing without a world or off the map.
    virtual void DrawGroundCell(const Matrix& view, int cellX, int cellZ, uint32_t argb, CTexture* texture,
                                const C3dGround::lcUV (&uv)[4]);

    // The facts of an effect's carrier. The base reads the actor's own facts through its
    // checked actor view and leaves the rest at the defaults until the actors keep them.
    virtual EffectOwnerFacts GetOwnerFacts(const CAbleToMakeEffect& owner);
    // Whether the local player's actor is in state 3 (effects are not drawn then).
    virtual bool IsPlayerInState3();
    // The session's Lua instance, where the effect scripts live; null while there is none.
    virtual CLuaBridge* GetLua();
    // The minimal-effect setting.
    virtual bool IsMinEffect();
    // The screen-distortion counter runs in mode 2: STR layers are mirrored vertically.
    virtual bool IsScreenWaveHeld();
    // Whether the resource manager knows a file by that name.
    virtual bool ResourceExists(const std::string& name);
    // The STR clip of that name from the resource manager; null when it does not load.
    virtual CEZeffectRes* GetStrClip(const std::string& name);
    // Changes whenever the resource manager frees every resource, locked ones too: a clip
    // locked before a change is gone and must not be unlocked.
    virtual uint32_t ResourceGeneration();

    // Sends the actor the removal of each of its job effects (actor message 109): the
    // level aura and its orbs and the level-150 effects.
    virtual void ClearJobEffects(CGameActor& actor);

    // The player's effect switch: false while the player has switched effects off.
    // The base reads the "/effect" switch of the chat line.
    virtual bool AreEffectsOn();
    // The play time of an effect id in frames from the launcher's duration table (9999:
    // until removed); 0 for ids it does not know.
    virtual int GetEffectDuration(int effectId);

    // An effect sound at a position relative to the listener, through the sound manager.
    virtual void PlayWave(const char* name, float x, float y, float z);
    // A message to the game mode (the mode manager's game mode); nothing without one.
    virtual void SendGameModeMsg(int msg, int a);
    // Whether a replay plays back now.
    virtual bool IsReplayPlaying();
    // The screen position of a window of the window manager; false when it is not open.
    virtual bool GetWindowPosition(int windowId, float& x, float& y);

    // The view's matrix of the frame being drawn, as the view hands it to the effects.
    static void SetFrameView(const Matrix& view);

    // The environment the effects use; never null.
    static CEffectEnvironment& Current();

private:
    template <class> friend struct ::TestAccess;

    static Matrix& FrameView();
    // The environment installed in place of the base one; null for the base.
    static CEffectEnvironment*& Installed();
};
