#pragma once

#include "actor/CPc.h"

#include <cstdint>
#include <map>

// The local player's actor; the world holds it apart from its actor list. The game mode
// hands it the player's orders as actor messages; it turns them into the game mode's
// requests to the server (137 action, 138 walk, 139 direction) and keeps what it was
// last asked to do.
class CPlayer : public CPc
{
public:
    enum PlayerMessage
    {
        MSG_BEFORE_TALK = 8,       // () an NPC is about to be talked to, or the map server changes
        MSG_ATTACK = 10,           // (target id, single attack)
        MSG_DYING = 13,            // () the player dies; 28 follows
        MSG_RELEASE = 15,          // () the left button was let go
        MSG_WALK_TO_CELL = 17,     // (cell x, cell y)
        MSG_PICK_UP = 18,          // (item id)
        MSG_SIT = 30,              // () sit down or stand up
        MSG_STAND = 31,            // () the same
        MSG_SKILL_ON_TARGET = 41,  // (target id, skill id, level; 0 the one set by 90)
        MSG_GROUND_SKILL = 65,     // (skill id, cell x, cell y, level; 0 the one set by 90)
        MSG_SKILL_LEVEL = 90,      // (level)
        MSG_ATTACK_UNIT = 103,     // (skill unit id)
    };

    // The game mode's requests the player sends.
    static constexpr int kGameModeAction = 137;   // (action, target)
    static constexpr int kGameModeWalk = 138;     // (cell x, cell y)
    static constexpr int kGameModeTurn = 139;     // (body direction, head direction)
    static constexpr int kGameModeUnlockEmotion = 33; // ()
    static constexpr int kGameModeGroundSkill = 70; // (SGroundSkillOrder*)
    static constexpr int kGameModeUseSkill = 69;    // (skill id, target id, level)
    static constexpr int kGameModePickUp = 136;     // (ground item id)
    // Actions of request 137.
    static constexpr int kActionAttack = 0;
    static constexpr int kActionSit = 2;
    static constexpr int kActionStand = 3;
    static constexpr int kActionAttackRepeat = 7;
    // Ground skills that ask for a text in a window first, and their windows.
    static constexpr int kTalkBoxSkill = 125;
    static constexpr int kTalkBoxWindow = 84;
    static constexpr int kGraffitiSkill = 220;
    static constexpr int kGraffitiWindow = 101;
    static constexpr int kWindowGroundSkillMsg = 68;

    CPlayer() = default;
    ~CPlayer() override = default;

    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    // Takes the player's identity, job and look from the session, as a new world sets up
    // its player.
    void SetupFromSession();
    // The map's sound after a map type change; the map sounds have no data yet.
    void PlayMapSound() {}

    // While set, the player neither sits nor stands up (a skill holds it).
    uint8_t skillLock = 0;
    // The actor the player last aimed at and the skill level of its next skill.
    int32_t rememberedActorId = 0;
    int32_t skillLevel = 0;
    // The statuses on the player and their values. They outlive the actor, which a map
    // change makes anew, and belong to the character that set up the last player.
    static std::map<int, int32_t>& ActiveStatuses();
    // Hands every kept status to the skill actions again (a new player, a rebuilt look,
    // a map type change).
    void RestoreStatuses();
    // The status effects a map entry starts again.
    void ReapplyMapEntryStatuses();

protected:
    void OnLookRebuilt() override { RestoreStatuses(); }

private:
    bool IsBusy() const;
    void OnSitOrStand();
    void OnGroundSkill(int skillId, int x, int y);
    void RequestWalk(int x, int y);
};
