#pragma once

#include "actor/CAbleToMakeEffect.h"
#include "actor/CActorOverlays.h"
#include "actor/SHitInfo.h"
#include "maps/CPathInfo.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct ACTSTRUCT;
struct SActorAppearance;
struct SActorEntryInfo;
struct SActorMoveEntryInfo;
struct SActorStateInfo;
struct SGroundSkillInfo;
struct SSkillUseInfo;
struct SMoveInfo;
class UIWindow;

// Base of the actors: players, NPCs, monsters, illusion copies and skill units. An actor
// takes its job, look, place and state from the entry records, walks the cell grid along
// the walks the path finder finds, shows the action of its state or of what it does, and
// keeps the values the game mode, the handlers and the effects read and write.
//
// Cells: a cell's centre is its integer coordinate; a walk passes fractional cells. The
// actor keeps its cell position beside its world position and sets the ground height only
// while it walks or is placed, since effects that run before it may raise it.
class CGameActor : public CAbleToMakeEffect
{
public:
    // Actor messages the actor core handles (the carrier's own are CAbleToMakeEffect's).
    enum ActorMessage
    {
        MSG_MOVE = 0,                        // SMoveInfo
        MSG_OBJECT_APPEAR_KNOWN = 3,         // SActorEntryInfo, appear mode
        MSG_OBJECT_APPEAR = 4,               // SActorEntryInfo, appear mode
        MSG_OBJECT_APPEAR_MOVING_KNOWN = 5,  // SActorMoveEntryInfo
        MSG_OBJECT_APPEAR_MOVING = 6,        // SActorMoveEntryInfo
        MSG_SAY = 7,                         // STextInfo: a line said, in a balloon
        MSG_ACTION = 11,                     // ACTSTRUCT
        MSG_TURN_TO_CELL = 16,               // (cell x, cell y)
        MSG_CELL = 19,                       // (cell x, cell y, form flag)
        MSG_EMOTION = 21,                    // (emotion number): shown over the actor
        MSG_QUEUE_HIT = 27,                  // SHitInfo
        MSG_DIE = 28,                        // ()
        MSG_MOVE_TO_POSITION = 29,           // SPositionInfo
        MSG_CHAT_ROOM = 32,                  // SChatRoomInfo: the room's sign
        MSG_CHAT_ROOM_CLOSED = 33,           // ()
        MSG_STATUS_VALUES = 34,              // player characters: (HP, max HP, SP, max SP); others (id)
        MSG_MVP_MARK = 36,                   // (): the most-valuable-player mark over the actor
        MSG_SKILL_USED = 37,                 // SSkillUseInfo: a skill used on a target
        MSG_GROUND_SKILL_USED = 38,          // SGroundSkillInfo: a skill used on a cell
        MSG_STATE = 43,                      // SActorStateInfo
        MSG_SHOP_TITLE_OFF = 54,             // ()
        MSG_SHOP_TITLE = 55,                 // STextInfo: the vending title
        MSG_PLACE_AT_CELL = 61,              // (cell x, cell y)
        MSG_SMOKE = 63,                      // (): a puff of smoke at the actor
        MSG_FALLEN_ANGEL_POSITION = 73,      // (x, y) for the running effect 1140
        MSG_SET_CAST_TARGET = 81,            // (target id)
        MSG_SHOW_CAST_GAUGE = 82,            // (cast time ms)
        MSG_CAST_EFFECT = 85,                // (effect id, duration in 16 ms ticks)
        MSG_TARGET_EFFECT = 86,              // (effect id, duration in 16 ms ticks)
        MSG_CLEAR_TARGET_EFFECT = 87,        // ()
        MSG_SHOW_NUMBER = 88,                // (value, ARGB colour, kind, 0)
        MSG_STAND_UP = 98,                   // ()
        MSG_LEAVE_VIEW = 99,                 // ()
        MSG_HEAD_DIRECTION = 100,            // (head direction 0..2)
        MSG_STATUS_CHANGE = 110,             // (status id, on, value 1, value 2)
        MSG_APPEAR = 121,                    // SActorEntryInfo, appear mode
        MSG_APPEAR_MOVING = 122,             // SActorMoveEntryInfo
        MSG_APPEAR_MOVING_KNOWN = 123,       // SActorMoveEntryInfo
        MSG_APPEAR_KNOWN = 124,              // SActorEntryInfo
        MSG_TINT = 127,                      // (red, green, blue, 0)
        MSG_TINT_OFF = 128,                  // ()
        MSG_BUYING_STORE_TITLE = 141,        // STextInfo: the buying store's title
        MSG_BUYING_STORE_TITLE_OFF = 142,    // ()
        MSG_SPHERE_POSE = 143,               // (effect id, mode): handed on to the own effects
        MSG_SET_HP = 145,                    // (HP, max HP, recreate; -1 removes)
    };

    // State kinds ChangeState turns into actions; any other kind is stored as given.
    enum StateKind
    {
        STATE_STAND = 0,
        STATE_MOVE = 1,
        STATE_DEAD = 3, // never left by ChangeState
        STATE_SIT = 6,
    };

    // What an actor shows; the sprite's action number depends on whether the actor is
    // drawn with a player character's body (13 actions) or a monster's (5 and more).
    enum Motion : int
    {
        MOTION_STAND,
        MOTION_WALK,
        MOTION_SIT,
        MOTION_PICK_UP,
        MOTION_READY,
        MOTION_SPECIAL,
        MOTION_HIT,
        MOTION_DEAD,
        MOTION_ATTACK,
        MOTION_ATTACK2,
        MOTION_SKILL,
        MOTION_COUNT
    };

    // The object types of the companions a player owns.
    static constexpr uint8_t kObjectTypePet = 7;
    static constexpr uint8_t kObjectTypeHomunculus = 8;
    static constexpr uint8_t kObjectTypeMercenary = 9;
    // Walking speed when an entry gives none, in ms per cell.
    static constexpr int kDefaultMsPerCell = 150;
    // The motion time that plays an attack at its own speed.
    static constexpr int kMotionSpeedLimit = 432;
    // Message 121 with this appear mode: the actor has just come into view.
    static constexpr int kAppearModeArrived = 2;
    // The effect a player character shows when it arrives in view.
    static constexpr int kArrivalEffectId = 344;
    // The blocking rule the callers of the path finder pass.
    static constexpr int kBlockCheck = 15;
    // How far in the past a server tick may lie before it counts as bad; older ticks are
    // taken as this old.
    static constexpr uint32_t kMaxTickLagMs = 60000;
    // Hits waiting on an actor; a flood of older ones is dropped.
    static constexpr size_t kMaxPendingHits = 64;
    // A hit dated further ahead lands at most this long from now.
    static constexpr uint32_t kMaxHitDelayMs = 10000;
    // The elemental ball slots an actor has.
    static constexpr int kBallSlots = 5;

    // The eight action values of SetActionParams.
    struct lcActionParams
    {
        int32_t action = 0;
        int32_t motion = 0;
        int32_t frameCount = 0;
        int32_t action2 = 0;
        int32_t frameCount2 = 0;
        int32_t withEndTime = 0;
        int32_t durationMs = 0;
        int32_t last = 0;
    };

    CGameActor();
    ~CGameActor() override;

    CGameActor* AsActor() override { return this; }
    const CGameActor* AsActor() const override { return this; }
    bool GetActorFacts(ActorFacts& out) const override;
    // The box the actor drew in this frame: an actor, or an object with an owner for a
    // companion (pet, homunculus, mercenary) or anything else the server gave an owner.
    bool GetPickEntry(CActorPickNode::lcPick& out) const override;
    bool IsOwnedObject() const;

    // The actor's step: hold time, walk, hits that land, the end of a timed action, the
    // champion effects, then the drawing base's step. False once the actor left the view.
    bool OnProcess() override;
    // A frozen actor (darkened, held, a freezing status) keeps the frame it shows.
    void UpdateMotion() override;
    // The point the actor is drawn at this frame; its gauges, sign and balloon move there at
    // once, so they show with the figure in the same frame even while it walks.
    void SetScreenPoint(float x, float y) override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    // As the drawing base, after the guard of pets (object type 7), which ignore an index
    // past their action file; sets no attack frame.
    void SetAction(int index, int unused, int playMode) override;

    // ---- Job and look ---------------------------------------------------------------
    // Stores the base job; subclasses set the sprite of it.
    virtual void SetJob(int job);
    int GetJob() const { return m_job; }
    // A non-player actor changes job and sex and reloads its body; nothing here.
    virtual void SetJobAndSex(int /*job*/, int /*sex*/, int /*unused*/) {}
    // The job whose body sprite is drawn: the actor's transformation look when it has one
    // (own job only), else the stored or given job in its mounted or costume form by the
    // option bits, or in its all-jobs mount form while the general-mount flag is set.
    int GetSpriteJob(int job = -1) const;
    // The monster look the actor is shown with (above 0), or -1 / 0 for its own: the
    // override when set, else transformation slot 2, 1, 0; the local player's slots are
    // the session's.
    int GetDisguiseIndex() const;
    int GetDisguiseJob() const { return GetDisguiseIndex(); }
    // Slot 0..2 of the transformation look (-1 clears it); the local player's go to the
    // session.
    void SetTransformJob(int job, int slot);
    void SetTransformOverride(int job) { m_transformOverride = job; }
    // Whether the actor is drawn with a player character's body.
    bool HasPcBody() const;
    // The sprite's action number of a motion.
    int GetActionNumber(Motion motion) const;

    // ---- State ----------------------------------------------------------------------
    // Switches to a state kind (0 stand, 1 walk, 3 dead, 6 sit show their action; others
    // are kept as given). A dead actor stays dead; leaving the walk ends it where it is.
    void ChangeState(int kind, int flag);
    int GetStateKind() const { return m_stateKind; }
    int GetActionState() const { return m_actionState; }
    // The option word: 0x2 hides the actor, 0x4 its effects.
    virtual int GetStateFlags() const { return static_cast<int>(option); }
    int GetStateValue(int key) const;
    void SetStateValue(int key, int64_t value);
    bool HasEffect(int effectId) const { return FindEffect(effectId) != nullptr; }
    // True when the value is above the kept one; the value is kept either way.
    bool CheckCounterRise(int64_t value);
    // Hands the game mode its two tracked values (-1 keeps one).
    void ProcessState(int first, int second);
    // Tells the game mode the actor left its cell (game-mode message 13).
    void ReportRemoved();

    // ---- Actions --------------------------------------------------------------------
    // Shows a motion; a duration (ms) returns to the state's motion when it ends.
    void PlayMotion(Motion motion, int playMode, uint32_t durationMs = 0);
    // Shows the motion of the current state kind.
    void PlayStateMotion();
    // The motion of an action state (0 stand, 1 walk, 3 dead, 6 sit).
    static Motion StateMotion(int actionState);
    void SetActionParams(int action, int motion, int frameCount, int action2, int frameCount2, int withEndTime,
                         int durationMs, int last);
    const lcActionParams& GetActionParams() const { return m_actionParams; }
    void SetActionValue(int value) { m_actionValue = value; }
    int GetActionValue() const { return m_actionValue; }
    // The action frame-delay factor; ignored unless positive.
    void SetActionSpeed(float factor);
    float GetActionSpeed() const { return m_actionSpeed; }
    // The attack-motion speed factor: min(value, 432) / 432, never below 0.
    void SetMotionSpeed(int value);
    float GetMotionSpeed() const { return m_motionSpeed; }
    float GetAttackFrame() const { return m_attackFrame; }

    // The message-effect kind of the cart of a cart number (the chosen look's index + 1;
    // a number past the looks known gives the plain cart) for a character of the job, whose
    // baby jobs pull the baby-sized forms; 0 for no cart (a number of 0 or less).
    static int CartKindOf(int cartNumber, int job);

    // ---- Place and walk -------------------------------------------------------------
    // Stops any walk and stands the actor at the centre of the cell, on the ground.
    void PlaceAtCell(int cellX, int cellY);
    // Where the actor is in cells (a walking actor between two centres).
    float GetCellPosX() const { return m_cellX; }
    float GetCellPosY() const { return m_cellY; }
    // The cell the actor stands on or walks to.
    int GetCellX() const { return m_destX; }
    int GetCellY() const { return m_destY; }
    bool IsWalking() const { return m_walking; }
    const CPathInfo& GetPath() const { return m_path; }
    // ms per cell of the actor's walks (0 until an entry gives one).
    int GetMoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(int msPerCell) { m_moveSpeed = msPerCell; }
    // The local time (system ms) the actor's current walk began.
    uint32_t GetMoveStartTime() const { return m_moveStartTime; }
    // The same moment as a server tick, the form the entry packets carry it in.
    int32_t GetMoveStartServerTick() const;
    // The facing angle of an entry direction 0..15 (and of a walk's step 0..7).
    static float DirectionToAngle(int dir);
    // The whole cell nearest a cell position.
    static int RoundCell(float cell);
    // The local tick of a server tick: the past up to kMaxTickLagMs, never the future.
    static uint32_t LocalTimeOfServerTick(int32_t serverTick);

    // ---- Queries of the drawing and the effects --------------------------------------
    // 3 for the bird-mounted jobs, 5 for the other mounted ones, 0 otherwise.
    int GetRidingType() const;
    float GetMountHeightOffset() const;
    // How far effects drawn over the actor move up for its body (effect 1057's ring): no
    // job class the client knows moves them, so 0 for every actor here.
    virtual int GetBodyHeightOffset() const;
    // Multiplies the value by the body-size scale while the body-size flag is set.
    void ApplyBodyScale(float* value) const;
    // The head's offset from the body's reference point in pixels; (0, 0) here.
    virtual float* GetHeadOffset(float* out) const;

    // ---- Guild, values ---------------------------------------------------------------
    int GetGuildId() const { return m_guildId; }
    void SetGuildId(int guildId) { m_guildId = guildId; }
    // Ignores a guild id of 0 or below; otherwise stores it and, for the jobs that show
    // an emblem, asks the guild manager for the emblem of that version.
    void SetGuildIdAndEmblem(int guildId, int emblemVersion);
    // The mark a status of the player sets (its flag and value) and its end clears.
    void SetStatusMark(int flag, int value)
    {
        statusMarkFlag = flag;
        statusMarkValue = value;
    }
    void SetTracked(bool tracked) { m_tracked = tracked; }
    bool IsTracked() const { return m_tracked; }
    // Empty here; player characters keep the value and the bits.
    virtual void SetValue4(int /*value*/) {}
    virtual void SetValue4AndBits(int /*value*/, uint32_t /*bits*/) {}
    // The linked object that takes message 29 (an object of the world by id), or null.
    void SetLinkedObject(int objectId) { m_linkedObjectId = objectId; }
    CGameObject* GetLinkedObject() const;
    // The local player's actor (its id is the session's account id).
    bool IsLocalPlayer() const;

    // ---- Effects and statuses on the actor ---------------------------------------------
    // Removes the sphere effects; a count of 1 or more keeps kind and count and starts
    // the sphere effect of the kind (1..5) showing the count.
    void SetElementSpheres(int kind, int count);
    // The kind and count are the ones the thrown orbs of effect 989 read.
    int GetSphereKind() const { return orbKind; }
    int GetSphereCount() const { return orbCount; }
    // One of the five ball slots takes an element code (0 empty, else element = code & 3)
    // and the ball effect follows it.
    void SetBallSlot(int slot, int code);
    int GetBallSlot(int slot) const { return slot >= 0 && slot < kBallSlots ? m_ballSlots[slot] : 0; }
    // Starts the level aura the actor's level earns by its job kind, or clears the
    // job-effect refresh flag when none.
    void ApplyJobEffect();
    // The setting keys of the aura pair a level earns: the maximum level of the job's
    // tier (above 99) or of the homunculi, else level 99 by job kind; null for none.
    struct LevelAura
    {
        const char* main = nullptr;
        const char* sub = nullptr;
    };
    static LevelAura ChooseLevelAura(int job, int level, bool boss, int maxBaseLevel, int homunMaxLevel);
    // Sends the actor message 109 for each job effect.
    void ClearJobEffects();
    // A floating number over the actor.
    void ShowNumber(int value, uint32_t argb, int kind);
    // Effect 164 on the actor, kept in effect164; the HUD's switch drops and relaunches it.
    void LaunchEffect164();
    void RelaunchHudEffect();
    // The hit count of a skill notification: 1..36, any other count is one hit.
    static int SkillHitCount(int count);
    // The second hit effect of a skill at a level, as its hit record carries it.
    static int SkillHitEffectB(int skillId, int level);
    // The tint of message 127: present, and its red, green and blue.
    bool IsTinted() const { return m_tintMark != 0; }
    uint8_t GetTintRed() const { return m_tintRed; }
    uint8_t GetTintGreen() const { return m_tintGreen; }
    uint8_t GetTintBlue() const { return m_tintBlue; }

    // ---- Companion orders --------------------------------------------------------------
    // An order for this homunculus or mercenary, taken by its AI host while the companion
    // is alive: command 9 goes to the slot it names (0 homunculus, 1 mercenary), every
    // other to the slot of the actor's kind. False when it is not taken.
    bool CompanionCommand(const SCompanionCommand& command);
    // The same for the id of an object to act on.
    bool CompanionCommand(int objectId);
    // The player dismissed this companion: while its AI host (homunculus or mercenary
    // slot) runs, the host gets command 9 naming the slot. False when none runs.
    bool StopCompanionAI(bool mercenary);

    // ---- Fields the game mode, the handlers and the effects read and write -----------
    uint8_t objectType = 0; // 0 player character, 7 pet, 8 homunculus, 9 mercenary; set at creation
    // The entry's style byte: above 0 for a boss monster, whose name balloon and level aura
    // show it.
    uint8_t bossType = 0;
    uint16_t level = 0;
    uint16_t font = 0;
    int32_t viewId = 0;
    int32_t playerOnlyValue = 0;
    uint8_t hideName = 0;
    int32_t ownerId = 0;
    uint8_t clanFlag = 0;
    int32_t clanNumber = 0;
    // Set by the compact player entries 0x0A89 and 0x0B05: the context menu and the
    // replay's snapshot treat these characters apart.
    uint8_t specialEntry = 0;
    int32_t placedCharacter = 0; // placed by 0x0A89
    uint8_t frameFreeze = 0; // the animation stops advancing
    uint8_t colourOverride = 0;
    int32_t sex = 0;
    int32_t sizeX = 0; // the entry's two size bytes
    int32_t sizeY = 0;
    int32_t actorFlag = 0;
    int32_t npcEmblemVersion = 0;

    // Status values; hasStatus once the server sent any.
    bool hasStatus = false;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t sp = 0;
    int32_t maxSp = 0;

    int32_t headDir = 0; // 0..2
    // The server's state words.
    int32_t bodyState = 0;
    int32_t healthState = 0;
    uint32_t option = 0;
    int32_t stateFlag = 0;
    uint32_t effectStateBits = 0; // 0x4000: the first kind of footprints
    IVelEffect* effect164 = nullptr; // the effect last started for id 164; forgotten when it ends
    uint8_t generalMount = 0;
    int32_t team = 0;
    int32_t castTarget = 0;
    // Held until the end time (system ticks) has passed; the step clears both.
    uint8_t holdFlag = 0;
    uint32_t holdEndTime = 0;
    uint8_t jobEffectRefresh = 0;
    float bodyScale = 1.0f; // scale of the body-size class
    // Values single handlers keep on the actor.
    uint8_t inGuild = 0;
    uint8_t shopState = 0;
    int32_t petAction = 0;
    // The falcon follows the character (its message effect runs).
    bool falconShown = false;
    // The message-effect kind of the cart the player pulls (its message effect runs), 0
    // for none.
    int cartKindShown = 0;
    int32_t storedNumber = 0;
    int32_t storedExtra = 0;
    int32_t statusMarkFlag = 0;
    int32_t statusMarkValue = 0;
    // Windows shown with the actor; the window manager owns them.
    UIWindow* emblemWnd = nullptr;
    UIWindow* wordDisplayWnd = nullptr;
    // What the last message 34 to a non-player actor named (the record its gauge shows).
    int32_t gaugeSourceId = 0;

    // The sign, balloon and gauges the actor shows with itself.
    CActorOverlays& Overlays() { return m_overlays; }
    // The chat room the actor holds open, null when none.
    const SChatRoomInfo* GetChatRoom() const { return m_overlays.GetChatRoom(); }

protected:
    void OnEffectUnlinked(const IVelEffect* effect) override;
    // A transformation status began or ended; player characters rebuild their look.
    virtual void OnTransformChanged() {}
    // Sets up the look from an entry; empty here, player characters fill it.
    virtual void ApplyLook(const SActorAppearance& /*appearance*/) {}
    // A queued hit lands: the hit motion, unless the actor is dead, walking, or the hit
    // did no damage or has no reaction time.
    virtual void OnHit(const SHitInfo& hit);
    // The motion an attack swings: the first attack action here; player characters
    // choose the second for some jobs and weapons.
    virtual Motion AttackMotion() const { return MOTION_ATTACK; }
    // The weapon class a hit by this actor sounds like: none (-1) but a player's.
    virtual int StrikeWeapon() const { return -1; }
    // The sound of a plain blow that lands with damage.
    void PlayHitSound(const SHitInfo& hit);
    // The world the actor is filed in, else the game mode's.
    CWorld* ActorWorld() const;

private:
    void Appear(const SActorAppearance& appearance);
    void OnStandingEntry(const SActorEntryInfo& entry);
    void OnMovingEntry(const SActorMoveEntryInfo& entry);
    void OnMove(const SMoveInfo& move);
    void OnAction(const ACTSTRUCT& act);
    void OnQueueHit(const SHitInfo& hit);
    void OnState(const SActorStateInfo& state);
    // A character with the falcon option has its falcon follow it (the game mode's
    // message effect of the bird kind); the falcon goes when the option does.
    void UpdateFalcon();
    // The player's cart follows the cart number the session keeps; another number changes
    // the cart, 0 takes it away.
    void UpdateCart();
    // Ends the actor's message effects of the type (its followers).
    void FinishFollowers(int type);
    void LaunchArrivalEffect();
    // The messages of effects, statuses and skill use; false for any other message.
    bool OnEffectMessage(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                         const CMsgPayload* payload);
    void OnStatusChange(int statusId, bool on, int value1, int value2);
    void OnSkillUsed(const SSkillUseInfo& use);
    void OnGroundSkillUsed(const SGroundSkillInfo& use);
    void FillEffectSlot(bool targeted, int effectId, int frames);
    void SetTint(int red, int green, int blue);
    void ClearTint();
    void ShowSmoke();
    void UpdateDrawSizeBonus();
    void ShowSkillHit(const SHitInfo& hit);
    void LeaveView();
    void ReleaseWindows();

    // Finds and starts a walk from the point (cell and sub-cell) at start time; without a
    // walk the actor goes straight to the destination.
    void StartWalk(int srcX, int srcY, int subX, int subY, int dstX, int dstY, uint32_t startTime);
    void StopWalk();
    void StepWalk(uint32_t now);
    void RunDueHits(uint32_t now);
    void SetCellPosition(float cellX, float cellY);
    // Cells and world positions of the actor's world: centres at whole cells.
    void CellToWorldPos(float cellX, float cellY, float& x, float& z) const;
    void WorldPosToCell(float x, float z, float& cellX, float& cellY) const;
    void ApplySpeedFactors();

    int32_t m_job = 0;
    int32_t m_guildId = 0;
    int32_t m_stateKind = 0;
    int32_t m_stateFlagArg = 0;
    int32_t m_actionState = 0;
    int32_t m_transformJobs[3] = {-1, -1, -1};
    int32_t m_transformOverride = -1;
    int32_t m_moveSpeed = 0;
    bool m_tracked = false;
    bool m_leftView = false;
    int32_t m_linkedObjectId = 0;
    int64_t m_keptCounter = 0;
    std::unordered_map<int, int64_t> m_stateValues;

    lcActionParams m_actionParams;
    int32_t m_actionValue = 0;
    float m_actionSpeed = 1.0f;
    float m_motionSpeed = 1.0f;
    float m_attackFrame = -1.0f;
    bool m_actionEnds = false;
    uint32_t m_actionEndTime = 0;

    // Walk.
    CPathInfo m_path;
    bool m_walking = false;
    uint32_t m_moveStartTime = 0;
    float m_cellX = 0.0f;
    float m_cellY = 0.0f;
    int32_t m_destX = 0;
    int32_t m_destY = 0;

    std::vector<SHitInfo> m_pendingHits;

    // Effects and statuses.
    int32_t m_ballSlots[kBallSlots] = {};
    uint8_t m_tintMark = 0;
    uint8_t m_tintRed = 0;
    uint8_t m_tintGreen = 0;
    uint8_t m_tintBlue = 0;
    uint32_t m_savedColour = 0;

    CActorOverlays m_overlays;
};
