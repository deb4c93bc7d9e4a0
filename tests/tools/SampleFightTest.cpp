// The sample server's fight with the monster: hits within reach lower its HP bar until it
// dies and drops an item, which a pick-up takes once; the player gains experience, an
// attack from afar walks the player up first, the monster strikes back while it fights,
// the player's HP comes back out of a fight and the monster returns whole after a while.
#include "tools/localserver/SampleFight.h"

#include "app/net/PacketReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t kPlayer = 2000001, kMonster = 110000002;
constexpr int kMaxHp = 1000;
const SampleFight::Cell kMonsterCell{18, 28};
const SampleFight::Cell kBeside{19, 28};

// The packet ids of an answer, with the values that tell one answer from another: the
// hit's source and damage, the HP the bar shows, the vanish kind, the drop's item and cell,
// the experience kind and value and the player's HP.
std::string Described(const std::vector<SampleFight::Packet>& packets)
{
    std::string out;
    for (const SampleFight::Packet& p : packets)
    {
        const PacketReader r(p);
        char line[96];
        switch (r.U16(0))
        {
        case 0x008A:
            std::snprintf(line, sizeof line, "hit %s %u", r.U32(2) == kPlayer ? "player" : "monster", r.U16(22));
            break;
        case 0x01DE:
            std::snprintf(line, sizeof line, "skill %u hit %u", r.U16(2), r.U32(24));
            break;
        case 0x0977:
            std::snprintf(line, sizeof line, "bar %u/%u", r.U32(6), r.U32(10));
            break;
        case 0x0080:
            std::snprintf(line, sizeof line, "vanish %u", r.U8(6));
            break;
        case 0x0ADD:
            std::snprintf(line, sizeof line, "drop %u at %u,%u", r.U32(6), r.U16(13), r.U16(15));
            break;
        case 0x00B1:
            std::snprintf(line, sizeof line, "exp %u=%u", r.U16(2), r.U32(4));
            break;
        case 0x0ACC:
            std::snprintf(line, sizeof line, "gained %u kind %u", r.U32(6), r.U16(14));
            break;
        case 0x00B0:
            std::snprintf(line, sizeof line, "hp %u", r.U32(4));
            break;
        default:
            std::snprintf(line, sizeof line, "%04X", r.U16(0));
        }
        out += (out.empty() ? "" : "; ") + std::string(line);
    }
    return out;
}

std::vector<SampleFight::Packet> AttackBeside(SampleFight& fight, int action = 0)
{
    SampleFight::Cell cell = kBeside;
    return fight.Attack(kMonster, action, cell, kMonsterCell, 1000);
}

std::vector<SampleFight::Packet> Ticks(SampleFight& fight, int count, SampleFight::Cell player = kBeside)
{
    std::vector<SampleFight::Packet> all;
    for (int i = 0; i < count; ++i)
        for (SampleFight::Packet& p : fight.Tick(player, kMonsterCell, 1000))
            all.push_back(std::move(p));
    return all;
}

TEST(SampleFight, HitsLowerTheBarUntilTheMonsterDiesDropsAndGivesExperience)
{
    SampleFight fight(kPlayer, kMonster, kMaxHp, kMaxHp);
    // Five hits of 7 take its 35 HP: each shows the bar, the last kills.
    for (int hp = 28; hp > 0; hp -= 7)
        EXPECT_EQ(Described(AttackBeside(fight)), "hit player 7; bar " + std::to_string(hp) + "/35");
    EXPECT_EQ(Described(AttackBeside(fight)),
              "hit player 7; bar 0/35; vanish 1; drop 501 at 18,28; exp 1=165; exp 2=55; gained 45 kind 1; "
              "gained 25 kind 2");
    EXPECT_FALSE(fight.MonsterAlive());
    // A dead monster takes no more hits.
    EXPECT_EQ(Described(AttackBeside(fight)), "");
    // The drop is taken once; no other object is a drop.
    EXPECT_EQ(fight.TakeDrop(SampleFight::kFirstDropId + 1), 0u);
    EXPECT_EQ(fight.TakeDrop(SampleFight::kFirstDropId), SampleFight::kDropItem);
    EXPECT_EQ(fight.TakeDrop(SampleFight::kFirstDropId), 0u);
}

TEST(SampleFight, OnlyAttacksOnTheMonsterFight)
{
    SampleFight fight(kPlayer, kMonster, kMaxHp, kMaxHp);
    SampleFight::Cell cell = kBeside;
    // Sitting (2), standing (3) and another target are no fight.
    EXPECT_EQ(Described(fight.Attack(kMonster, 2, cell, kMonsterCell, 1)), "");
    EXPECT_EQ(Described(fight.Attack(kMonster, 3, cell, kMonsterCell, 1)), "");
    EXPECT_EQ(Described(fight.Attack(kMonster + 1, 0, cell, kMonsterCell, 1)), "");
    EXPECT_EQ(fight.MonsterHp(), SampleFight::kMonsterMaxHp);
    // A skill hits from its own longer reach, nine cells, but not from ten.
    EXPECT_EQ(Described(fight.Skill(28, 3, kMonster, {27, 28}, kMonsterCell, 1)), "skill 28 hit 7; bar 28/35");
    EXPECT_EQ(Described(fight.Skill(28, 3, kMonster, {28, 28}, kMonsterCell, 1)), "");
}

TEST(SampleFight, AnAttackFromAfarWalksUpAndHitsWhenThere)
{
    SampleFight fight(kPlayer, kMonster, kMaxHp, kMaxHp);
    SampleFight::Cell cell{24, 24};
    EXPECT_EQ(Described(fight.Attack(kMonster, 7, cell, kMonsterCell, 1)), "");
    // The cell beside the monster on the player's side.
    EXPECT_EQ(cell.x, 19);
    EXPECT_EQ(cell.y, 27);
    // Five cells at two ticks each: no hit before the walk is done, then the first.
    const int walk = 5 * SampleFight::kTicksPerCell;
    EXPECT_EQ(Described(Ticks(fight, walk, cell)), "");
    EXPECT_EQ(Described(Ticks(fight, 1, cell)), "hit player 7; bar 28/35");
    // Action 7 keeps on hitting.
    EXPECT_EQ(Described(Ticks(fight, SampleFight::kAttackTicks, cell)), "hit player 7; bar 21/35");
    // Stopped, it hits no more.
    fight.StopAttack();
    EXPECT_EQ(Described(Ticks(fight, SampleFight::kAttackTicks, cell)).find("hit player"), std::string::npos);
}

TEST(SampleFight, TheMonsterStrikesBackAndThePlayerHealsOutOfTheFight)
{
    SampleFight fight(kPlayer, kMonster, 500, kMaxHp);
    // No strike before the fight begins; healing out of it.
    EXPECT_EQ(Described(Ticks(fight, SampleFight::kRegenTicks)), "hp 512");
    AttackBeside(fight);
    EXPECT_TRUE(fight.Engaged());
    EXPECT_EQ(Described(Ticks(fight, SampleFight::kStrikeTicks)), "hit monster 9; hp 503");
    // Walking away ends the fight: no strike, and the HP comes back again.
    const std::string away = Described(Ticks(fight, SampleFight::kStrikeTicks + SampleFight::kRegenTicks, {30, 28}));
    EXPECT_FALSE(fight.Engaged());
    EXPECT_EQ(away, "hp 515");
    // The strikes leave the player at least 1 HP.
    SampleFight weak(kPlayer, kMonster, 5, kMaxHp);
    AttackBeside(weak);
    EXPECT_EQ(Described(Ticks(weak, SampleFight::kStrikeTicks)), "hit monster 9; hp 1");
}

TEST(SampleFight, TheDeadMonsterComesBackWholeAfterItsTime)
{
    SampleFight fight(kPlayer, kMonster, kMaxHp, kMaxHp);
    while (fight.MonsterAlive())
        AttackBeside(fight);
    Ticks(fight, SampleFight::kRespawnTicks - 1);
    EXPECT_FALSE(fight.TakeRespawn());
    Ticks(fight, 1);
    EXPECT_TRUE(fight.MonsterAlive());
    EXPECT_EQ(fight.MonsterHp(), SampleFight::kMonsterMaxHp);
    EXPECT_TRUE(fight.TakeRespawn());
    EXPECT_FALSE(fight.TakeRespawn());
    // A second kill drops a drop of its own.
    while (fight.MonsterAlive())
        AttackBeside(fight);
    EXPECT_EQ(fight.TakeDrop(SampleFight::kFirstDropId + 1), SampleFight::kDropItem);
}

TEST(SampleFight, TheMapEntryCarriesTheExperience)
{
    const SampleFight fight(kPlayer, kMonster, kMaxHp, kMaxHp);
    EXPECT_EQ(Described(fight.EnterMap()), "exp 1=120; exp 22=400; exp 2=30; exp 23=200");
}

} // namespace
