#pragma once

#include "actor/CActorNameCardHolder.h"
#include "app/CMode.h"
#include "foundation/math/Vec3f.h"
#include "game/mode/CTimeCounter.h"
#include "game/mode/SDragState.h"
#include "game/mode/SItemActionState.h"
#include "game/mode/SMinimapDraw.h"
#include "platform/system/TestAccess.h"
#include "ui/ChatRoomInfo.h"
#include "world/CActorPickNode.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CArrowEffect;
class CChatPipeline;
class CCorpse;
class CDummyEffectLauncher;
class CGameActor;
class CGameObject;
class CGrannyCorpse3d;
class CMandraAttackEffect;
class CMsgEffect;
class CPathFinder;
class CScreenSprite;
class CView;
class INameBalloon;
class IStatusTooltip;
class CWorld;
class PacketReader;
class UIWindow;
struct BarterMarketItem;
struct ChatCommandArgs;
struct ExpandedBarterMarketItem;
struct ITEM_RECORD;

// The mode that runs while the player is on a map (mode 1 of the mode manager). One
// object enters one map (OnInit), runs its frames (OnRun, OnUpdate) and leaves it
// (OnExit); a change of map builds a fresh one. It owns the world and the camera
// between OnInit and OnExit.
class CGameMode : public CMode
{
public:
    static constexpr int kInitSteps = 28;
    static constexpr int kExitSteps = 12;
    static constexpr int kStatSlots = 6;
    static constexpr uint16_t kStatRaisePacket = 0x00BB;
    static constexpr uint16_t kCashShopListPacket = 0x08C9;
    static constexpr int kLoadingWindow = 7;
    // The chat command that tells the server a whisper-block name.
    static constexpr int kWhisperBlockCommand = 18;
    // The account privilege that lets the chat be saved to a file.
    static constexpr int kChatLogPrivilege = 7;

    enum Message
    {
        MSG_CONNECTION_CLOSED = 1,
        MSG_CANCEL_DRAG = 18,
        MSG_SKILL_SHOUT = 86,
        MSG_CAMERA_SHAKE = 122,
        MSG_SHOW_NAME_QUERY_RESULT = 140,
        MSG_GOTO_LOGIN = 141,
    };
    static constexpr int kIllustrationWindow = 78;

    CGameMode();
    ~CGameMode() override;

    int OnRun() override;
    void OnInit(const char* worldName) override;
    void OnExit() override;
    void OnUpdate() override;
    uint32_t RestMs() const override;
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override;
    void OnChangeState(int /*state*/) override {}

    // The world and camera of the map being entered, empty until the map loads (entry
    // step 6); any earlier ones go first.
    void CreateWorld();

    // The network pump of one frame: every complete packet is taken and dispatched.
    void PollNetwork();

    // Receive operations of the map-server traffic.
    void RecvMapEntryAccepted(const PacketReader& p);
    void RecvServerTick(const PacketReader& p);
    void RecvRestartAnswer(const PacketReader& p);
    void RecvQuitAnswer(const PacketReader& p);
    void RecvCameraInfo(const PacketReader& p);
    void RecvDisconnectReason(const PacketReader& p);
    // Closes the connection and reconnects to the map server named; a name without its
    // four-character extension is refused and nothing changes.
    void RecvMapServerChange(const std::string& mapName, int x, int y, uint32_t address, int port,
                             const std::string& domain);
    void RecvEnterAck(const PacketReader& p);
    void RecvMapProperty(const PacketReader& p);
    void RecvOpenUIWindow(int kind);
    void RecvMapChange(const PacketReader& p);
    void RecvParamChange(const PacketReader& p);
    void RecvBgmChange(const PacketReader& p);
    // An actor in view changes its job (0x01B0) or its value of kind 4 (0x01AB).
    void RecvPacket01B0(const PacketReader& p);
    // An actor's number changes (0x019A): the player announces crossing eleven, others
    // show it.
    void RecvNumberEffect(const PacketReader& p);
    void RecvPacket01AB(const PacketReader& p);

    // Actors coming into view standing (two families of forms by age; the B forms carry
    // the actor's stance), walking, and leaving it. Each form reads its own layout and
    // creates the actor on its first entry.
    void RecvActorEntry(const PacketReader& p);
    void RecvActorEntry2(const PacketReader& p);
    void RecvActorEntry3(const PacketReader& p);
    void RecvActorEntry4(const PacketReader& p);
    void RecvActorEntryOld(const PacketReader& p);
    void RecvActorEntryB(const PacketReader& p);
    void RecvActorEntryB2(const PacketReader& p);
    void RecvActorEntryB3(const PacketReader& p);
    void RecvActorEntryB4(const PacketReader& p);
    void RecvActorEntryOldB(const PacketReader& p);
    void RecvActorEntryOldC(const PacketReader& p);
    void RecvActorMoveEntry(const PacketReader& p);
    void RecvActorMoveEntry2(const PacketReader& p);
    void RecvActorMoveEntry3(const PacketReader& p);
    void RecvActorMoveEntryOld(const PacketReader& p);
    void RecvActorVanish(const PacketReader& p);
    // The view id of an actor in the world and the effects its option and effect-state
    // bits call for; 0 when the actor is not in the world.
    int UpdateActorEffectState(int aid, int option, int viewId, int effectBits);
    // The forms that carry level, font and HP: standing with a stand state (5, 6, 7),
    // just arrived (B5, B6, B7), walking (4, 5, 6); and the plain player entry 0x0B05.
    void RecvActorEntry5(const PacketReader& p);
    void RecvActorEntry6(const PacketReader& p);
    void RecvActorEntry7(const PacketReader& p);
    void RecvActorEntryB5(const PacketReader& p);
    void RecvActorEntryB6(const PacketReader& p);
    void RecvActorEntryB7(const PacketReader& p);
    void RecvActorMoveEntry4(const PacketReader& p);
    void RecvActorMoveEntry5(const PacketReader& p);
    void RecvActorMoveEntry6(const PacketReader& p);
    void RecvActorEntry8(const PacketReader& p);
    // The level, job aura and effect-flag effects of an actor in the world; 0 when the
    // actor is not there. ApplyEffectFlagsTo does the same for an actor at hand.
    int ApplyActorEffectFlags(int aid, int option, int level, int effectFlags);
    static void ApplyEffectFlagsTo(CGameActor& actor, int option, int level, int effectFlags);
    // HP gauges (0x0977, 0x0A36), objects leaving the view (0x0B30) and an item on the
    // ground (0x0ADD).
    void RecvActorHp(const PacketReader& p);
    void RecvActorHp2(const PacketReader& p);
    void RecvObjectsVanish(const PacketReader& p);
    void RecvGroundItemAppear3(const PacketReader& p);
    // Small packets: a guild emblem in pieces, a dynamic NPC result, the mileage window,
    // a card of a worn item, owner values of objects, HP and SP of an actor in view, the
    // second costume window and the server's graphic options.
    void RecvPacket0B36(const PacketReader& p);
    void RecvDynamicNpcResult(const PacketReader& p);
    void RecvMileage(const PacketReader& p);
    void RecvPacket0A3F(const PacketReader& p);
    void RecvPacket0B6B(const PacketReader& p);
    void RecvPacket0B6C(const PacketReader& p);
    void RecvPacket0BAA(const PacketReader& p);
    void RecvSecondCostume();
    void RecvPacket0B95(const PacketReader& p);
    // The guild emblem arriving in pieces: its guild, version and the bytes so far; open
    // from its first piece until it is dropped.
    // The server's graphic option (option 1 of 0x0B95) for the graphic settings.
    int m_graphicOptionFlag = 0;
    // Skill units on the ground: the five entry forms, the look-alike of the player
    // (kind 294), a revealed trap (0x01AC), and the removal of every unit filed under an
    // id (answers how many went).
    void RecvSkillUnit(const PacketReader& p);
    void RecvSkillUnit2(const PacketReader& p);
    void RecvSkillUnit3(const PacketReader& p);
    void RecvSkillUnit4(const PacketReader& p);
    void RecvSkillUnit5(const PacketReader& p);
    void PlaceLookAlikeUnit(int unitId, int creatorId, int x, int y);
    void RecvPacket01AC(const PacketReader& p);
    int DeleteSkillUnits(int unitId);
    // Ids of the units shown, as their entries said (emptied when a map is entered).
    std::list<int> m_shownUnitIds;
    // Actions of objects, and lines said by actors near the player.
    void RecvActorAction(int sourceId, int targetId, int startTime, int sourceMotion, int targetMotion, int damage,
                         int hitCount, int action, int damage2, int flag);
    void RecvActorChat(const PacketReader& p);
    void RecvActorChat2(const PacketReader& p);
    // Quests taken on, countdown markers of the minimap and texts shown by actors.
    void RecvQuestNotify(const PacketReader& p);
    void RecvQuestNotify2(const PacketReader& p);
    void RecvPacket09C1(const PacketReader& p);
    void RecvPacket0814(const PacketReader& p);
    // Expanded barter lists, the newer NPC dialog's text and the map rules.
    void RecvPacket0B79(const PacketReader& p);
    void RecvPacket0B56(const PacketReader& p);
    void RecvPacket0BA6(uint32_t npcId, int kind, const std::string& text);
    void RecvPacket01D6(const PacketReader& p);
    void RecvPacket0199(const PacketReader& p);
    // Skills used on an object (0x01DE and the older 0x0114, 0x0115), on a cell (0x0117),
    // and reported by a skill-effect packet (0x011A, 0x09CB).
    void RecvSkillUse(const PacketReader& p);
    void RecvSkillUse2(const PacketReader& p);
    void RecvSkillUse3(const PacketReader& p);
    void RecvGroundSkillUse(const PacketReader& p);
    void RecvSkillEffect(int skillId, int level, int sourceId, int targetId, int result);
    // The actor an id names for the skill packets: the player for the player's own id,
    // else an actor in view that is no skill unit; null when none.
    CGameActor* FindSkillActor(int id) const;
    // Whether the monster table gives the actor an action for the skill (null: none);
    // with apply, the actor takes it.
    bool ApplyMonsterSkillAction(CGameActor* actor, int skillId, bool apply);

    // Status changes: the plain one (0x0196), the timed one with its two packets, and the
    // refresh of the player's status display they end with.
    void RecvStatusChange(const PacketReader& p);
    void ApplyTimedStatus(int objectId, int flag, int statusId, int remaining, int value1, int value2, int value3,
                          int listFlag, int total);
    void RecvPacket0983(const PacketReader& p);
    void RecvPacket0984(const PacketReader& p);
    void RefreshStatusDisplay(int objectId);
    // The player's large parameters (and the level-up presentation), and the look of an
    // actor; the player's look changes are repeated on its look-alikes, in list order.
    void RecvLongParamChange(int kind, int64_t value);
    void RecvLookChange(const PacketReader& p);
    void ApplyLookChange(int aid, int kind, int value, int second);
    std::vector<int> m_lookAlikeIds;

    // A skill cast at a cell: the cast ids, the casting helpers and the mark of the cell.
    void RecvPacket013E(const PacketReader& p, int version);
    void RecvPacket0B1A(const PacketReader& p);
    void ProcessSkillCast(int casterId, int targetId, int cellX, int cellY, int skillId, int element,
                          uint32_t castTime, int noAnnounce, int motionValue);
    // A ground scope for the caster's cast on a cell, ending when the cast does.
    void AddGroundScope(int casterId, int cellX, int cellY, uint32_t castTime, int skillId);

    // Services of the mode to windows, actors and the packets.
    // Removes the world's actors, ground items and skill units and centres the view on
    // the player.
    void ClearWorldObjects();
    // The per-map state of the mode, the session and the windows back to a map's start.
    void ResetMapState();
    // Per-frame upkeep of the mode's own windows: the gauge under the player follows the
    // player's screen point, 31 px left of it and below the feet, or above them while the
    // screen wave is held.
    void UpdateMapWindows();
    // The fog of the map from the session's fog table when on, else no fog.
    void ApplyFog(bool on);
    // The fog colour text of the fog table: hexadecimal digits after a two-character
    // prefix, any other character counting as 0.
    static uint32_t ParseFogColour(const std::string& text);
    // Cells and world positions of the current map (cell size 5; the origin at the map's
    // centre). The conversions do not clamp: callers test the bounds.
    void CellToWorld(int cellX, int cellY, float* x, float* z) const;
    void CellToWorldFine(int cellX, int cellY, int subX, int subY, float* x, float* z) const;
    void WorldToCell(float x, float z, int* cellX, int* cellY) const;
    void WorldToCellFine(float x, float z, int* cellX, int* cellY, int* subX, int* subY) const;
    bool GetPlayerCell(int* cellX, int* cellY) const;
    int GetMapWidth() const;
    int GetMapHeight() const;
    bool IsBlockedCell(int cellX, int cellY) const;
    bool IsCellOccupied(int cellX, int cellY) const;
    static bool IsWithinRange(int x1, int y1, int x2, int y2, int range);
    // Whether a path leads from the start cell (and sub-cell) to the goal.
    bool CanFindPath(int startX, int startY, int subX, int subY, int goalX, int goalY);
    // Replaces the cell by the first free cell near the line toward the player that a
    // path reaches; false when there is none.
    bool FindReachableCellOnLine(int* cellX, int* cellY);
    std::string GetLocationText() const;
    // The cells actors were last reported on (actor id -> cell), for the occupancy test.
    std::map<int, std::pair<int, int>> m_actorCells;

    // Ground item ids, tracked values and world objects.
    void AddGroundItemId(int objectId) { m_groundItemIds.push_back(objectId); }
    void RemoveGroundItemId(int objectId);
    bool IsGroundItemId(int objectId) const;
    void SetTrackedValues(int first, int second);
    int GetTrackedValue(int which) const { return which == 0 ? m_trackedFirst : m_trackedSecond; }
    void AddWorldObject(CGameObject* object);
    // The click marker at a ground point, red with the flag set (game-mode message 4).
    void ShowClickMarker(float x, float z, int colourFlag);

    // Small queries and requests.
    bool IsItemProcessWndOpen() const;
    bool HasInventoryItem(int itemId) const;
    bool HasEscapeItem() const;
    float GetCameraAngle() const;
    void OnSkillUseRefused(int skillId);
    void SendSelfMute();
    void SendNpcInputText(uint32_t npcId, const char* text, const char* secondText);

    // What the player types on its way out: chat, whispers, emotions (made on first use).
    CChatPipeline& GetChatPipeline();

    // Runs a chat command by number (0..253) with its arguments (null: none).
    void ExecuteChatCommand(int command, const ChatCommandArgs* args);
    // The option scripts' view of the chat commands' switches: the command a word names
    // and its value (none when the word names no switch), and setting one by word.
    static std::pair<int, int*> GetCmdOnOffValue(const std::string& text);
    static void SetCmdOnOff(const std::string& text, int value);

    // Sends the server the client time once its interval has passed (or at once when
    // forced): packet 0x0360 every 12 seconds.
    void SendTimeSync(bool force);

    // Objects that live in the world. Each but the actor is filed in the world's object
    // list, which owns it from then on; the effects are started at once.
    // The actor class of a job: a player-bodied NPC for player jobs, a 3D model for a job
    // whose file name is a ".gr2" model, else a sprite NPC. Not filed: the caller adds it
    // to the actor list and sends it its appearance.
    CGameActor* NewNpcActor(int job);
    // The click marker of the map, kept as the mode's mouse pointer.
    void CreateMousePointer();
    CCorpse* NewCorpse(float x, float y, float z, const char* actName, const char* sprName, int action,
                       int motion, float angle);
    CGrannyCorpse3d* NewGrannyCorpse3d(float x, float y, float z, float angle, const std::string& modelName);
    // An arrow from the start to the end point over the parameter's milliseconds.
    CArrowEffect* NewArrowEffect(const Vec3f& start, const Vec3f& end, float param);
    // An arrow from the start to a target it follows; none without a target.
    CArrowEffect* NewArrowEffectToActor(const Vec3f& start, CGameObject* target, float param, int job);
    CMandraAttackEffect* NewMandraAttackEffect(CGameObject* object, int value, float param);
    // An effect at a place where no actor stands, for the lifetime in frames; none (null)
    // when the effect id or the lifetime is 0 or less.
    CDummyEffectLauncher* SpawnEffectLauncher(const Vec3f& position, int effectId, int lifetimeFrames, int param);

    // Name cards of the actors seen, and the look-ups waiting for a name (id -> the
    // value handed back with it).
    CActorNameCardHolder& GetNameCards() { return m_nameCards; }
    // The actor's card; an unfilled one (its name is asked for) takes the actor off the
    // marked list.
    const CActorNameCard& GetNameCard(int actorId);
    void GetNameCardName(std::string& out, int actorId) const { m_nameCards.GetName(out, actorId); }
    bool IsMarkedActor(int actorId) const;
    // A name answer: a look-up waiting for the id shows its result (message 140) and goes.
    void CompleteNameRequest(int id, const std::string& name);
    // A name answer for an actor or character id (cut at 24 bytes): the name dictionary,
    // the look-up waiting on the current game mode, the guild record, the whisper windows
    // waiting for the name and the friend list take it (an empty name drops the friend).
    static void ApplyResolvedName(uint32_t id, const std::string& name);
    std::map<int, int> m_nameRequests;
    std::vector<int> m_markedActors;

    // Actor windows: a guild emblem window and a word-display window follow an actor on
    // the screen. Nothing is attached to a null actor, one that has the window already,
    // an administrator's actor, or (unless the player is an administrator) a hidden one;
    // no emblem window for guild id 0.
    void MakeEmblemWnd(CGameActor* actor, int guildId);
    void MakeWordDisplayWnd(CGameActor* actor);

    // The NPC illustration held by the mode: id -1 closes its window; otherwise a set
    // picture is shown unless the same one is up already.
    void ShowIllustration();
    int m_illustrationId = 0;
    std::string m_illustrationName;

    // The camera of a freshly loaded map: on the player, with the saved latitude and
    // distance of the map's kind or the map's own camera entry.
    void SetupMapCamera();
    // The map's camera entry: whether the map has one and its nine values (minimum
    // distance, distance range, default distance, two rotation bounds, default rotation,
    // highest, lowest and default latitude).
    int m_hasMapCamera = 0;
    std::array<int16_t, 9> m_mapCamera{};
    float m_defaultCameraAngle = 0.0f;

    // The cell under the mouse pointer; false (outputs untouched) when none is.
    bool PickCellUnderCursor(int* cellX, int* cellY) const;
    // The macro reporter's picking: a player clicked in character mode goes on its list;
    // in range mode the cells around the cell under the mouse are marked and a right
    // press reports them. Only with the mouse over no window. True when the press went
    // to the reporter: it does nothing else then.
    bool HandleMacroReporterPick(const CActorPickNode::lcPick* picked, int f);
    // The attack range of a skill in cells, from the player's record and the skill script.
    int GetSkillAttackRange(int skillId, int level) const;

    // ---- The minimap in the top right corner ---------------------------------------------
    static constexpr int kMinimapSize = 128;
    static constexpr uint32_t kMinimapMarkerLifeMs = 15000;
    void DrawMinimap();
    void DrawMinimapMarkers();
    // The layers over the picture in the Quil style, the town's facilities (while shown),
    // and the party and guild members, each told to the minimap window.
    void DrawQuilMinimap(int playerX, int playerY);
    void DrawTownFacilities();
    void DrawMinimapMembers(bool quil);
    // An icon at a cell: mapped into the square through the visible part of the picture;
    // outside it an icon is pulled to the edge it crossed (with clamp) or skipped.
    void DrawMinimapIcon(int cellX, int cellY, int kind, const std::string& picture, int size, uint32_t colour,
                         bool clamp);
    // Where a cell falls in the minimap square on the screen; false when it lies outside
    // the part shown (or off the map).
    bool MinimapCellToScreen(int cellX, int cellY, int* screenX, int* screenY) const;
    void RemoveMinimapMarker(int number) { m_minimapMarkers.erase(number); }
    // The part of the picture (0..1) shown around the player's share (u, v) at the zoom,
    // shifted back inside the picture.
    static void MinimapWindow(float u, float v, float zoom, float* u0, float* v0, float* u1, float* v1);
    std::map<int, SMinimapMarker> m_minimapMarkers;
    // While set, the minimap zoom window (14) is made with the windows of map entry.
    int m_minimapZoomFlag = 0;
    // Quest icons over NPCs, by NPC id: x, y (-1 for kind 9999), kind and icon number.
    std::map<uint32_t, std::array<int, 4>> m_npcQuestMarks;
    void RecvPacket0446(const PacketReader& p);
    // Every quest mark with an icon, in NPC id order, to the minimap window (480): the one
    // given (a minimap still being made), else the open one.
    void ResendQuestMarks(UIWindow* minimap = nullptr);
    // The picture's part and place drawn in this frame; icons go through it.
    SMinimapDraw m_minimapWindow;
    // Cell steps of the minimap and the clicks: one step toward a cell (or the first
    // walkable neighbour), a cell 5 x steps units from a point toward another, and the
    // direction 0..7 of an angle.
    bool StepTowardCell(int fromX, int fromY, int toX, int toY, int* outX, int* outY) const;
    bool StepTowardPoint(float x0, float y0, float x1, float y1, int steps, int* outX, int* outY) const;
    static int DirectionFromAngle(float angle);

    // ---- Names over actors -------------------------------------------------------------
    // The colour (0x00BBGGRR) an actor's name is drawn in.
    uint32_t GetNameColor(int job, int actorId) const;
    // The object under the mouse shows its name balloon; another one hovered already only
    // marks the change.
    void SetMouseOverObject(int objectId);
    void ShowHoverNameBalloon(CGameActor& actor);
    void ShowTargetNameBalloon(CGameActor& actor);
    // Makes the balloon when there is none yet (horizontal for layouts 0 and 1).
    void CreateNameBalloon(INameBalloon*& balloon);
    // Moves the balloon next to the actor on the screen, by the layout.
    void PlaceNameBalloon(INameBalloon& balloon, const CGameActor& actor);
    INameBalloon* m_hoverBalloon = nullptr;
    INameBalloon* m_targetBalloon = nullptr;
    int m_hoverObjectId = 0;
    int m_hoverChanged = 0;
    int m_hoverBalloonWidth = 0;
    int m_hoverBalloonHeight = 0;
    int m_whisperToHovered = 0;
    // The player's HP and SP gauge window, when there is one.
    UIWindow* m_hpSpGauge = nullptr;

    // ---- Windows that follow actors -------------------------------------------------------
    // (MakeEmblemWnd and MakeWordDisplayWnd above.) The emblem windows are listed so that
    // a guild's new emblem reaches them all; an actor's window leaves the list as it goes.
    void AddActorWindow(UIWindow* window) { m_actorWindows.push_back(window); }
    void RemoveActorWindow(UIWindow* window);
    void BroadcastToActorWindows(int value);
    void RefreshStatusWindows();
    std::list<UIWindow*> m_actorWindows;

    // ---- The actor's context menu ---------------------------------------------------------
    // Opens the menu for the picked actor when the flag is 0 and the click allows it.
    void OpenActorMenu(const CActorPickNode::lcPick* picked, int flag);
    std::vector<int> m_menuCommands;
    int m_menuTarget = 0;
    // The name the name menu (message 101) was opened for.
    std::string m_menuName;

    // ---- Input of one frame (mouse and keys -> world actions) -------------------------
    // The cursor shapes the input sets.
    enum Cursor
    {
        CURSOR_NORMAL = 0,
        CURSOR_TALK = 1,
        CURSOR_CAMERA = 4,
        CURSOR_ATTACK = 5,
        CURSOR_WARP = 7,
        CURSOR_PICK_UP = 9,
        CURSOR_AIM = 10,
        CURSOR_AIM_VALID = 11,
        CURSOR_BLOCKED = 13,
    };
    static constexpr uint16_t kTalkPacket = 0x0090;
    static constexpr int kMenuWindow = 18;
    void ProcessInput();
    // The parts of it: the click on the object under the mouse (f: the windows' answer,
    // 0 when the world may take the click; -1 ends the input), the pick's cursor and
    // action, the click on the ground, following, the right button's camera.
    int HandleWorldClick(int f, const CActorPickNode::lcPick* picked);
    int HandlePickedObject(int f, const CActorPickNode::lcPick& picked);
    int HandleGroundClick(int a);
    // The cell of a stall placed on the ground, while a set-up window (41, else 174) is
    // open: the cell under the mouse (or the chosen one) is marked, a click on the ground
    // chooses it and asks whether the stall stands there. True when the frame's world
    // click went to the choice.
    bool HandleStallCellChoice(int f);
    void UpdateFollow(const CActorPickNode::lcPick* picked);
    void ProcessRightButton();
    // The player attacks the target once (single) or until told otherwise, or uses the
    // aimed skill on it; a member clicked in the party or friend list gets the aimed skill.
    void Attack(int targetId, bool single);
    void UseAimedSkillOn(int actorId);
    // True (with the notice) when the player carries 90 % of the weight limit or more.
    bool CheckOverweight();
    // Whether the picked object may be attacked by the player (map rules and monsters).
    bool MayAttack(const CActorPickNode::lcPick& picked) const;
    // Another player character the current map's rule counts as the player's opponent.
    bool IsOpponentCharacter(int aid) const;
    // The balloons of one frame: the hover and target name balloons follow their actors
    // while something shows them and go the frame nothing does; the play-time notice and
    // the announcements go after their time; the aimed skill's name and a hint show while
    // a skill is aimed.
    void UpdateBalloons();

    // ---- Status icon tooltips ------------------------------------------------------------
    // The player's status icons stand in a grid at the top right of a screen of that size;
    // the icon under the point among count icons and its corner, or -1 (no renderer, or a
    // screen too small to hold a row or column of icons).
    int HitTestStatusIcon(int x, int y, int count, int* iconX, int* iconY) const;
    static int HitTestStatusIconOn(int screenWidth, int screenHeight, int x, int y, int count, int* iconX,
                                   int* iconY);
    // The tooltip of the icon at the index, placed left of (x, y): the status shown, or -1.
    int ShowStatusIconTooltip(int index, int x, int y);
    // The time a status has left as text ("" for none or no end); *matchedId is the id of
    // the icon-list entry found, or the status when none is.
    std::string GetStatusTimeLeftText(int statusId, int* matchedId) const;
    bool HasStatusIcon(int statusId) const;
    // Once a frame with the mouse: the tooltip of the icon under it, or none.
    void OnMouseOverStatusIcons(int x, int y);
    // The tooltip balloon while the window manager lists it, else null.
    IStatusTooltip* LiveStatusTooltip() const;
    IStatusTooltip* m_statusTooltip = nullptr;
    UIWindow* m_statusTooltipWindow = nullptr;
    int m_statusTooltipShown = -1;

    static constexpr uint32_t kPlayTimeBalloonMs = 20000;
    static constexpr uint32_t kNoticeBalloonMs = 20000;
    static constexpr uint32_t kNoticeDismissMs = 5000;
    static constexpr uint32_t kBroadcastBalloonMs = 10000;
    UIWindow* m_skillNameBalloon = nullptr;
    UIWindow* m_skillHintBalloon = nullptr;
    int m_skillNameBalloonSkill = 0;
    // The hover balloon's object was shown since the last balloon update.
    int m_hoverMarked = 0;
    // The player places a vending or shop sign: clicks stay off the world.
    int m_vendingFlag = 0;
    // The player's homunculus or mercenary in view, null when neither is; a companion
    // takes the orders of the Alt clicks and of its aimed skills.
    CGameActor* GetCompanion(bool mercenary) const;
    bool HandleCompanionClick(const CActorPickNode::lcPick* picked);
    struct InputState
    {
        uint32_t lastWalkTime = 0;
        uint32_t lastRefreshTime = 0;
        uint32_t lastPressTime = 0;
        int prevX = 0, prevY = 0;
        int rightPressX = 0, rightPressY = 0;
        int clickTarget = 0;
        int hoverTarget = 0;
        int lastAttacked = 0;
        int pressUsed = 0;
        int targetOffsetX = 0, targetOffsetY = 0;
        int continuousAttack = 0;
        int idleCounter = 0;
        int followId = 0;
        int companionTarget = 0;
    };
    InputState m_input;

    // The mouse wheel moves the camera: Shift tilts it, otherwise it zooms (or, with the
    // quick-spell option, picks a slot of the shortcut bar). inputResult is the window
    // manager's input answer of the frame.
    void WheelCamera(int inputResult);
    uint32_t m_lastWheelTime = 0;

    // What the player aims: mode 0 none, 1 a ground skill, 2 and 4 a skill on an object,
    // 5 a skill on a skill unit.
    struct Targeting
    {
        int mode = 0;
        int skillId = 0;
        int skillLevel = 0;
        // The skill's target-kind bits, and the level was chosen by the player (the skill's
        // cooldown is then not checked).
        int targetKind = 0;
        int levelChoice = 0;
    };
    Targeting m_targeting;

    // Sprite animations over an actor by kind (a kind outside the table shows the plain
    // message sprite), emotions and damage-skin numbers; filed in the world and started.
    // Null when none could be made.
    CMsgEffect* NewMsgEffect(int kind, int64_t anchor, CGameObject* owner, uint8_t flag);
    CMsgEffect* NewEmotionEffect(int64_t anchor, int emotion, CGameObject* owner);
    CMsgEffect* NewDamageSkinEffect(int64_t anchor, int keptValue, CGameObject* owner);
    // Effects on actors: one effect from the source toward the target (param -1: none),
    // the effects and sound of an item used, the job effects, the player's ping effect.
    bool StartEffect(int effectId, CGameActor* source, CGameActor* target, int param);
    int ShowItemUseEffect(int itemId, int actorId);
    void RefreshJobEffects(bool playerOnly);
    void PingPlayerEffect(int actorId);

    // The screen's size from the renderer (640 x 480 without one).
    static int ScreenWidth();
    static int ScreenHeight();

    std::string GetMapName() const { return m_worldName; }
    const char* GetWorldNameText() const { return m_worldName; }
    const std::string& GetMinimapName() const { return m_minimapName; }
    CWorld* GetWorld() const { return m_world; }
    CView* GetView() const { return m_view; }
    CGameObject* GetMousePointer() const { return m_mousePointer; }

    CPathFinder& GetPathFinder() { return *m_pathFinder; }
    // The map names the player's whisper names and the like may carry an instance
    // prefix on.
    int GetNameBalloonLayout() const { return m_nameBalloonPos; }

    // The steps entering and leaving the map ran, in order (1..28 and 1..12).
    const std::vector<int>& GetInitSteps() const { return m_initSteps; }
    const std::vector<int>& GetExitSteps() const { return m_exitSteps; }
    // Frames drawn and frame ticks run since OnInit.
    uint64_t GetFramesDrawn() const { return m_framesDrawn; }
    uint64_t GetTicksRun() const { return m_ticksRun; }

    // ---- Items: requests in flight, the drag, ground items --------------------------------
    SItemActionState m_items;
    SDragState m_drag;
    void ClearGroundItemIds() { m_groundItemIds.clear(); }
    // The failure notice of an item-obtained result code; false for a code without one.
    bool ShowItemObtainFailure(int result);
    // A ground item in view (0x009D, also read from a replay's ground-item block).
    void RecvGroundItemAppear(const PacketReader& p);
    // The drag: every start hides the drop-count window and clears the record first.
    void StartItemDrag(int sourceKind, const ITEM_RECORD& item, int count, int slot);
    void StartShortcutItemDrag(int sourceKind, int id, const std::string& resourceName, int extra, int slot);
    void StartBarterItemDrag(int sourceKind, const BarterMarketItem& entry, int count, int slot);
    void StartExpandedBarterItemDrag(int sourceKind, const ExpandedBarterMarketItem& entry, int count, int slot);
    void ClearDragState();
    // Names where the drag comes from and its item; an item of -1 changes nothing.
    void SetDragSource(int kind, int item);
    std::string GetDragItemIdText() const;
    bool RefuseAmmoDrag();
    static bool IsItemMoveAllowed(int windowId, int sourceKind);

    // Members other parts of the game mode read and write.
    int m_tradingFlag = 0;
    // A single click on a shop sign opens the shop (a chat command switches it).
    uint8_t m_shopSignClick = 0;
    // The mode is about to leave the map, and since when.
    int m_leavingFlag = 0;
    uint32_t m_leavingTime = 0;
    int m_outdoorMap = 1;
    int m_nameBalloonPos = 0;
    int m_numberEffectCount = 0;
    int m_bossX = -1, m_bossY = -1;
    int16_t m_bossShown = 0;
    std::list<int> m_sixEntryList;
    std::array<uint8_t, kStatSlots> m_pendingStatRaises{};
    uint32_t m_lastClickTime = 0;
    std::array<int, 4> m_clickCounters{};
    // Server tick requests and their answers.
    int m_tickAnswerCount = 0;
    int m_tickAnswered = 0;
    uint32_t m_tickRequestTime = 0;
    // A map-server change is under way and when it began; the server clears it (0x0093) once
    // the player may contact NPCs again, and with the answer to a request (0x00DA).
    int m_mapChangeFlag = 0;
    uint32_t m_mapChangeTime = 0;
    int m_connected = 0;
    // The hourly play-time notice, made on first need; the window manager owns it.
    UIWindow* m_playTimeBalloon = nullptr;
    uint32_t m_playTimeBalloonTime = 0;
    // The two announcement balloons (whisper banners and notices; broadcasts), made on
    // first need, and when each was last set.
    UIWindow* m_noticeBalloon = nullptr;
    uint32_t m_noticeBalloonTime = 0;
    // A notice is on the screen: clicks on the ground do not walk.
    bool IsNoticeUp() const;
    // A press takes away a notice shown more than 5,000 ms ago.
    void DismissOldNotice(uint32_t now);
    UIWindow* m_broadcastBalloon = nullptr;
    uint32_t m_broadcastBalloonTime = 0;
    // The server's experience, drop and death rates at the top of the screen (0x08CB,
    // 0x097B), taken away after the notice time like the other timed notices.
    UIWindow* m_rateBalloon = nullptr;
    uint32_t m_rateBalloonTime = 0;
    // Cells of the party and guild members the server reports, by actor id; an actor
    // whose id is listed is tracked and moves its entry along.
    std::map<int, std::pair<int, int>> m_partyMemberCells;
    std::map<int, std::pair<int, int>> m_guildMemberCells;
    // The colour the minimap draws each party member in (its party-list entry's).
    std::map<int, uint32_t> m_partyMemberColours;
    // The newer NPC dialog is open (and with which NPC), and the player is dead: both stop
    // the player's input.
    int m_npcDialogActive = 0;
    uint32_t m_npcDialogId = 0;
    int m_playerDead = 0;
    // The target of each object's latest action, by object id.
    std::map<int, int> m_actionTargets;
    // The map-rule flag of types 5 and 6.
    int m_mapRuleFlag = 0;

    // ---- Replays ---------------------------------------------------------------------
    static constexpr int kReplayControlWindow = 187;
    static constexpr int kReplayRecordWindow = 198;
    // Starts recording this map (message 274): 1 started, 0 no file, -2 name in use.
    int StartReplayRecording();
    // Ends a recording in progress: its duration (hours in the low 16 bits, minutes and
    // seconds in the next bytes), 0 when nothing was being recorded. A recording that
    // could not be written or put in place is told to the player and gives no duration.
    static std::optional<uint32_t> StopReplayRecording();
    // A write to the recording failed: it ends at its last whole record, with a notice.
    static void StopReplayRecordingOnFailure();
    // Map entry while a playback starts: the recorded cooldowns (entry step 4) and the
    // recorded state of the game, the session and the windows (entry step 24).
    void RestoreReplayCooldowns();
    void RestoreReplayState();
    // One recorded interface event (0x08AE) during playback.
    void ReplayUIEvent(const PacketReader& p);
    // A recorded drop (event 901): the drag record comes back, the target window gets
    // the drop and the drag ends; an item moved to the storage goes to its window.
    void ReplayDropEvent(const PacketReader& event);
    // Message 276 (resuming) and 277: the playback clock stands still while paused.
    int AdjustReplayPause(int resuming);
    // The actors take the playback speed's animation factor.
    void RetimeActors();
    // The game's state blocks of a recording, and the restore of two of them.
    std::vector<uint8_t> BuildReplayBlock15();
    std::vector<uint8_t> BuildReplayBlock16();
    std::vector<uint8_t> BuildReplayBlock17();
    std::vector<uint8_t> BuildReplayBlock18();
    std::vector<uint8_t> BuildReplayBlock22();
    std::vector<uint8_t> BuildReplayBlock23();
    int RestoreReplayBlock15(const std::vector<uint8_t>& block);
    int RestoreReplayBlock22(const std::vector<uint8_t>& block);
    // The entry packet the map server would send for an actor in view: 0x09FD for a
    // walking actor, 0x09FF for any other (id is written as given).
    std::vector<uint8_t> BuildActorEntrySnapshot(CGameActor& actor, uint16_t id);
    // The guild's cached emblem file as a block-22 record ([int32 name length][name][the
    // file]); false for a guild id below 1, a guild without an emblem name, a name already
    // in taken (the name is added otherwise) or a file that cannot be read.
    static bool LoadEmblemFileRecord(std::vector<uint8_t>& out, std::vector<std::string>& taken, int guildId);
    // Interface events the game mode records itself.
    void RecordChatRoomEvent();
    bool RecordSkillUseEvent(int message, int skillId, int target, int level);
    static void RecordWhisperEvent(const char* name, const char* text);
    // The amount of an item added to the exchange (event 903).
    static void RecordTradeAmountEvent(int amount);

    uint32_t m_replayPauseTime = 0;
    int m_replayEventValue = 0;
    int m_replayCooldownsRestored = 0;
    // The current chat room (set up by messages 43 and 44, joined through 0x00DB, or
    // restored from a replay): title, password and four values, in order the type, the
    // member count, the member limit and the room id.
    std::string m_chatRoomTitle;
    std::string m_chatRoomPassword;
    std::array<int32_t, 4> m_chatRoomValues{};
    // The current chat room as one record (the room settings window shows it), and the
    // record written back.
    ChatRoomInfo CurrentChatRoom() const;
    void SetCurrentChatRoom(const ChatRoomInfo& room);
    // A join request is on its way (held back for 1,000 ms), the server is making the
    // player's room, and the player is in a room.
    int m_chatRoomJoinPending = 0;
    uint32_t m_chatRoomJoinTime = 0;
    int m_chatRoomCreatePending = 0;
    int m_inChatRoom = 0;
    // Texts and values of replayed interface events: the server texts (event 904); the
    // last whisper partner and line, of a whisper sent or replayed (event 906).
    std::array<std::string, 2> m_serverTexts;
    std::array<int32_t, 4> m_serverValues{};
    std::array<std::string, 2> m_whisperTexts;
    // The text of the last replayed event 907, kept aside.
    std::string m_replayAsideText;

private:
    template <class> friend struct ::TestAccess;

    void RunInitStep(int step);
    void RunExitStep(int step);
    // The crash report's game-state lines follow the player's job, the map and the
    // player's cell.
    void NoteCrashState();
    void SendPendingStatRaises();
    void AdvanceTicks(int ticks);
    // The map's music file ("bgm\\01.mp3" when the session names none).
    std::string MapMusicName() const;
    void RestartMapMusic();
    void DrawFrame();
    // The server's on-screen clock, while the session's clock is shown.
    void DrawTimeCounter();
    // On a battle map, or where the session's map rules show them: the player's rank
    // counters, and for the first of several the time since it took the lead with the
    // time-attack mark over its first 3 seconds.
    void DrawRankCounters();
    // The dragged item's or skill's sprite at the mouse.
    void DrawDragObject();
    static bool IsStorageWindowDragged();
    // The aimed skill's level beside the cursor.
    void DrawSkillLevelCursor();
    void RegisterKeepAlive();
    // Chat auto-save is on and the account may keep a chat log.
    bool ChatAutoSaveOn() const;
    void StopKeepAlive();

    char m_worldName[40] = {};
    // The dragged object's sprite, made again when another name is dragged.
    std::unique_ptr<CScreenSprite> m_dragSprite;
    std::string m_dragSpriteName;
    std::string m_minimapName;
    CWorld* m_world = nullptr;
    CView* m_view = nullptr;
    CGameObject* m_mousePointer = nullptr;
    std::vector<int> m_initSteps;
    std::vector<int> m_exitSteps;
    uint64_t m_framesDrawn = 0;
    uint64_t m_ticksRun = 0;
    int m_lastFrameTicks = 0;
    uint32_t m_nextAtlasPurge = 0;
    uint32_t m_lastTickRequest = 0;
    std::unique_ptr<CPathFinder> m_pathFinder;
    CActorNameCardHolder m_nameCards;
    // The illustration on the screen.
    int m_shownIllustrationId = 0;
    std::string m_shownIllustrationName;
    std::list<int> m_groundItemIds;
    int m_trackedFirst = 0;
    int m_trackedSecond = 0;
    std::unique_ptr<CChatPipeline> m_chatPipeline;
    CTimeCounter m_timeCounter;
    // The fonts and marks drawn on the screen; each mode asks for its files anew.
    std::unique_ptr<CScreenSprite> m_timeFont;
    std::unique_ptr<CScreenSprite> m_rankFont;
    std::unique_ptr<CScreenSprite> m_timeAttackMark;
    // The lead's time counter, the lead it counts from and the marks drawn since.
    CTimeCounter m_timeAttackCounter;
    uint32_t m_timeAttackStart = 0;
    int m_timeAttackDraws = 0;
};
