#pragma once

#include <cstdint>
#include <vector>

// The fight with the sample map's monster, as the local map server keeps it: the monster's
// HP, the player's HP and experience, the drops lying on the ground and the clock of the
// monster's return. Every answer is a list of whole packets for the player's client.
//
// An attack (0x0437 action 0 once, 7 on and on) from within kReach cells or a skill on the
// monster from within kSkillReach hits it: the hit (0x008A, or 0x01DE for a skill) and its HP bar (0x0977).
// An attack from farther away first walks the player up beside the monster (the caller
// sends the walk) and hits when the walk is done. The hit that takes the last HP kills it: it dies (0x0080 kind
// 1), its drop falls on its cell (0x0ADD) and the player gains experience (0x00B1 and
// 0x0ACC). A monster in a fight strikes back every kStrikeTicks (0x008A and the player's HP,
// 0x00B0 kind 5); out of a fight the player's HP comes back kRegenHp every kRegenTicks.
// kRespawnTicks after its death the monster stands at its home again, whole.
class SampleFight
{
public:
    using Packet = std::vector<uint8_t>;
    struct Cell
    {
        int x = 0, y = 0;
    };

    static constexpr int kMonsterMaxHp = 35;
    static constexpr int kPlayerHit = 7, kMonsterHit = 9;
    // The cells an attack and a skill reach.
    static constexpr int kReach = 2, kSkillReach = 9;
    // Ticks of the local servers (ten a second).
    static constexpr int kAttackTicks = 8, kStrikeTicks = 15, kRegenTicks = 20, kRespawnTicks = 150;
    static constexpr int kRegenHp = 12;
    // Ticks a walk takes a cell (a walk speed of 150 ms a cell, rounded up).
    static constexpr int kTicksPerCell = 2;
    // The experience the player has on entering, what the next levels need, and what a
    // kill gives.
    static constexpr uint32_t kBaseExp = 120, kNextBaseExp = 400, kJobExp = 30, kNextJobExp = 200;
    static constexpr uint32_t kKillBaseExp = 45, kKillJobExp = 25;
    // The drop: the item and the ground object id of the first one (each drop its own).
    static constexpr uint32_t kDropItem = 501, kFirstDropId = 110000100;

    SampleFight(uint32_t playerId, uint32_t monsterId, int playerHp, int playerMaxHp);

    // The experience values the map entry sends (0x00B1 kinds 1, 22, 2 and 23).
    std::vector<Packet> EnterMap() const;
    // An attack request: the target and the action byte. When the player stands out of
    // reach, player becomes the cell it is to walk to and nothing is answered yet.
    std::vector<Packet> Attack(uint32_t target, int action, Cell& player, Cell monster, uint32_t tick);
    // A skill on a target.
    std::vector<Packet> Skill(int skill, int level, uint32_t target, Cell player, Cell monster, uint32_t tick);
    // The player stopped attacking (0x0118).
    void StopAttack() { m_attacking = false; }
    // One tick of the servers: the player's attack kept on, the monster's strike back, the
    // player's HP coming back, the monster's return (RespawnDue).
    std::vector<Packet> Tick(Cell player, Cell monster, uint32_t tick);
    // A pick-up of a drop lying on the ground: the item it holds, or 0 when the object is
    // no drop (or was taken already); the drop leaves the ground.
    uint32_t TakeDrop(uint32_t objectId);

    bool MonsterAlive() const { return m_monsterHp > 0; }
    // True once, on the tick the dead monster is due back; it is whole again then.
    bool TakeRespawn();
    bool Engaged() const { return m_engaged; }
    int MonsterHp() const { return m_monsterHp; }
    int PlayerHp() const { return m_playerHp; }
    uint32_t BaseExp() const { return m_baseExp; }
    uint32_t JobExp() const { return m_jobExp; }
    // The ground object id of the last drop (0 before the first).
    uint32_t LastDropId() const { return m_nextDropId == kFirstDropId ? 0 : m_nextDropId - 1; }

private:
    static bool InReach(Cell player, Cell monster, int reach);
    std::vector<Packet> Hit(int skill, int level, Cell monster, uint32_t tick);
    Packet PlayerHpPacket() const;

    uint32_t m_playerId, m_monsterId;
    int m_playerHp, m_playerMaxHp;
    int m_monsterHp = kMonsterMaxHp;
    uint32_t m_baseExp = kBaseExp, m_jobExp = kJobExp;
    bool m_attacking = false; // the player attacks on and on (action 7)
    bool m_engaged = false;   // the monster fights back
    bool m_respawnDue = false;
    int m_approachWait = 0; // ticks until the walk up is done
    int m_attackWait = 0, m_strikeWait = 0, m_regenWait = 0, m_respawnWait = 0;
    uint32_t m_nextDropId = kFirstDropId;
    std::vector<uint32_t> m_drops; // drops lying on the ground
};
