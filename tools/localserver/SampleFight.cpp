#include "tools/localserver/SampleFight.h"

#include "app/net/PacketWriter.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// The motion times the hits carry (milliseconds): the attacker's swing and the target's
// flinch.
constexpr uint32_t kSwingMs = 400, kFlinchMs = 300;
// 0x0080 kind 1: the actor died.
constexpr uint32_t kVanishDied = 1;
// 0x00B0 kind 5: the player's HP.
constexpr uint32_t kHpKind = 5;
// 0x00B1 kinds: base and job experience and what the next levels need.
constexpr uint32_t kBaseExpKind = 1, kJobExpKind = 2, kNextBaseExpKind = 22, kNextJobExpKind = 23;
// 0x0ADD: the drop's glow (kind 1).
constexpr uint32_t kDropGlow = 1;

SampleFight::Packet ActionPacket(uint32_t source, uint32_t target, uint32_t tick, int damage)
{
    // 0x008A: source, target, tick, the two motions, the damage, one hit, action 0 (a
    // plain hit), no second damage.
    return PacketWriter(0x008A)
        .U32(source)
        .U32(target)
        .U32(tick)
        .U32(kSwingMs)
        .U32(kFlinchMs)
        .U16(static_cast<uint32_t>(damage))
        .U16(1)
        .U8(0)
        .U16(0)
        .Done();
}

SampleFight::Packet LongParam(uint32_t kind, uint32_t value)
{
    return PacketWriter(0x00B1).U16(kind).U32(value).Done();
}

SampleFight::Packet Gained(uint32_t player, uint32_t amount, uint32_t kind)
{
    // 0x0ACC: the player, the amount (64 bits), base (1) or job (2), not a quest's.
    return PacketWriter(0x0ACC).U32(player).U64(amount).U16(kind).U16(0).Done();
}

} // namespace

SampleFight::SampleFight(uint32_t playerId, uint32_t monsterId, int playerHp, int playerMaxHp)
    : m_playerId(playerId), m_monsterId(monsterId), m_playerHp(playerHp), m_playerMaxHp(playerMaxHp)
{
}

std::vector<SampleFight::Packet> SampleFight::EnterMap() const
{
    return {LongParam(kBaseExpKind, m_baseExp), LongParam(kNextBaseExpKind, kNextBaseExp),
            LongParam(kJobExpKind, m_jobExp), LongParam(kNextJobExpKind, kNextJobExp)};
}

bool SampleFight::InReach(Cell player, Cell monster, int reach)
{
    return std::abs(player.x - monster.x) <= reach && std::abs(player.y - monster.y) <= reach;
}

std::vector<SampleFight::Packet> SampleFight::Attack(uint32_t target, int action, Cell& player, Cell monster,
                                                     uint32_t tick)
{
    // Actions 0 and 7 attack; the others (sitting, standing, ...) are no fight.
    if ((action != 0 && action != 7) || target != m_monsterId || !MonsterAlive())
        return {};
    m_attacking = action == 7;
    if (!InReach(player, monster, kReach))
    {
        // The player walks up first: to the cell beside the monster on the player's side,
        // and the first hit comes when the walk is done.
        const auto toward = [](int from, int to) { return to + (from > to) - (from < to); };
        const Cell next{toward(player.x, monster.x), toward(player.y, monster.y)};
        const int steps = std::max(std::abs(next.x - player.x), std::abs(next.y - player.y));
        player = next;
        m_approachWait = steps * kTicksPerCell + 1;
        return {};
    }
    m_approachWait = 0;
    m_attackWait = kAttackTicks;
    return Hit(0, 0, monster, tick);
}

std::vector<SampleFight::Packet> SampleFight::Skill(int skill, int level, uint32_t target, Cell player, Cell monster,
                                                    uint32_t tick)
{
    if (target != m_monsterId || !MonsterAlive() || !InReach(player, monster, kSkillReach))
        return {};
    return Hit(skill, level, monster, tick);
}

std::vector<SampleFight::Packet> SampleFight::Hit(int skill, int level, Cell monster, uint32_t tick)
{
    std::vector<Packet> out;
    if (skill == 0)
        out.push_back(ActionPacket(m_playerId, m_monsterId, tick, kPlayerHit));
    else
    {
        // 0x01DE: the skill, the player on the monster, the tick, the motions, the damage,
        // the level, one hit, action 0.
        PacketWriter use(0x01DE);
        use.U16(static_cast<uint32_t>(skill)).U32(m_playerId).U32(m_monsterId).U32(tick);
        use.U32(kSwingMs).U32(kFlinchMs).U32(kPlayerHit).U16(static_cast<uint32_t>(level)).U16(1).U8(0);
        out.push_back(use.Done());
    }
    m_monsterHp = std::max(m_monsterHp - kPlayerHit, 0);
    if (!m_engaged)
    {
        m_engaged = true;
        m_strikeWait = kStrikeTicks;
    }
    // 0x0977: the monster's HP bar.
    out.push_back(PacketWriter(0x0977)
                      .U32(m_monsterId)
                      .U32(static_cast<uint32_t>(m_monsterHp))
                      .U32(static_cast<uint32_t>(kMonsterMaxHp))
                      .Done());
    if (MonsterAlive())
        return out;
    // The last hit: the monster dies, its drop falls on its cell and the player gains.
    m_attacking = false;
    m_engaged = false;
    m_respawnWait = kRespawnTicks;
    out.push_back(PacketWriter(0x0080).U32(m_monsterId).U8(kVanishDied).Done());
    const uint32_t drop = m_nextDropId++;
    m_drops.push_back(drop);
    PacketWriter ground(0x0ADD);
    ground.U32(drop).U32(kDropItem).U16(0).U8(1);
    ground.U16(static_cast<uint32_t>(monster.x)).U16(static_cast<uint32_t>(monster.y)).U8(8).U8(8);
    ground.U16(1).U8(1).U16(kDropGlow);
    out.push_back(ground.Done());
    m_baseExp += kKillBaseExp;
    m_jobExp += kKillJobExp;
    out.push_back(LongParam(kBaseExpKind, m_baseExp));
    out.push_back(LongParam(kJobExpKind, m_jobExp));
    out.push_back(Gained(m_playerId, kKillBaseExp, kBaseExpKind));
    out.push_back(Gained(m_playerId, kKillJobExp, kJobExpKind));
    return out;
}

SampleFight::Packet SampleFight::PlayerHpPacket() const
{
    return PacketWriter(0x00B0).U16(kHpKind).U32(static_cast<uint32_t>(m_playerHp)).Done();
}

std::vector<SampleFight::Packet> SampleFight::Tick(Cell player, Cell monster, uint32_t tick)
{
    std::vector<Packet> out;
    if (!MonsterAlive())
    {
        if (--m_respawnWait <= 0 && !m_respawnDue)
        {
            m_monsterHp = kMonsterMaxHp;
            m_respawnDue = true;
        }
    }
    else if (m_approachWait > 0)
    {
        // The walk up is done: the first hit.
        if (--m_approachWait == 0)
            out = Hit(0, 0, monster, tick);
        m_attackWait = kAttackTicks;
    }
    else if (m_attacking && --m_attackWait <= 0)
    {
        // The attack kept on, while the player stays within reach.
        m_attackWait = kAttackTicks;
        if (InReach(player, monster, kReach))
            out = Hit(0, 0, monster, tick);
        else
            m_attacking = false;
    }
    // A player who walked away leaves the fight.
    if (m_engaged && !InReach(player, monster, kReach))
        m_engaged = false;
    if (m_engaged && MonsterAlive() && --m_strikeWait <= 0)
    {
        // The monster strikes back; the player is left with at least 1 HP.
        m_strikeWait = kStrikeTicks;
        m_playerHp = std::max(m_playerHp - kMonsterHit, 1);
        out.push_back(ActionPacket(m_monsterId, m_playerId, tick, kMonsterHit));
        out.push_back(PlayerHpPacket());
        m_regenWait = kRegenTicks;
    }
    else if (!m_engaged && m_playerHp < m_playerMaxHp && --m_regenWait <= 0)
    {
        m_regenWait = kRegenTicks;
        m_playerHp = std::min(m_playerHp + kRegenHp, m_playerMaxHp);
        out.push_back(PlayerHpPacket());
    }
    return out;
}

bool SampleFight::TakeRespawn()
{
    const bool due = m_respawnDue;
    m_respawnDue = false;
    return due;
}

uint32_t SampleFight::TakeDrop(uint32_t objectId)
{
    const auto at = std::find(m_drops.begin(), m_drops.end(), objectId);
    if (at == m_drops.end())
        return 0;
    m_drops.erase(at);
    return kDropItem;
}
