#pragma once

#include <cstdint>
#include <string>

class CGameActor;
struct PARTY_MEMBER;

// One member of the party or friend list as the messenger, the mini-party cards and the
// dragged row show it: the session's entry with the role, job and level the party packets
// keep beside it.
struct PARTY_MEMBER_INFO
{
    int valid = 0;
    int aid = 0;
    int gid = 0;
    std::string name;
    std::string mapName;
    int role = 1; // 0: the party leader
    int state = 0; // 1: logged out
    uint32_t colour = 0; // 0xRRGGBB
    uint16_t job = 0;
    uint16_t level = 0;
    int dead = 0;

    // A party entry with its kept role, job and level; an empty one stays invalid.
    static PARTY_MEMBER_INFO FromParty(const PARTY_MEMBER& member);
    static PARTY_MEMBER_INFO FromFriend(const PARTY_MEMBER& member);

    bool IsPlayer() const;
    bool Online() const { return valid != 0 && state == 0; }
    // The name colour for the drawing calls (red and blue bytes exchanged).
    uint32_t TextColour() const;
    // Dead itself, or the player while the player lies dead.
    bool ShowsDead() const;
    // "유저인터페이스\UIRenewal\JobIcon\<folder>\icon_job_<job>.bmp", or the death icon.
    std::string JobIconPath(const char* folder) const;
    // The map's display name; empty without a map.
    std::string MapDisplayName() const;

    // The member's actor in the running game's world (the player's own for the own
    // account id); null outside the game or out of view.
    CGameActor* Actor() const;
    // HP and SP: the session's own values for the player, else the actor's (0 while it
    // has none). False when there is no actor.
    bool Vitals(int* hp, int* maxHp, int* sp, int* maxSp) const;
};
