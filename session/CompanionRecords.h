#pragma once

#include <array>
#include <cstdint>

// What the homunculus and the mercenary both have: job (-1 when there is none), level,
// combat values and HP and SP.
struct CompanionStatus
{
    int job = -1;
    int level = 0;
    // The first seven are shown as they are; the eighth is the attack delay.
    std::array<int, 8> stats{};
    int hp = 0;
    int maxHp = 0;
    int sp = 0;
    int maxSp = 0;
};

// The player's homunculus as its status packets describe it; the information window
// reads it when it draws.
struct HomunRecord : CompanionStatus
{
    static constexpr int kHungerShownMax = 100;

    int64_t exp = 0;
    int64_t expMax = 0;
    int hunger = 0;
    int hungerMax = kHungerShownMax;
    int intimacy = 0;
    int flags = 0;
    int extraValue = 0;
    int skillPoints = 0;
    int attackRange = 0;
    int lastWarnedHunger = 0;
    int accessory = 0;
    int kind5 = 0;
    int kind7 = 0;
    // 29 once the homunculus has eaten.
    int fedState = 0;
    bool present = false;
};

// The player's mercenary from its information packet.
struct MercRecord : CompanionStatus
{
    // Seconds since 1970.
    uint32_t contractEnd = 0;
    // In packet order.
    std::array<int, 3> counters{};
    int valueC = 0;
    bool present = false;
};

// The attack speed shown for an attack delay.
inline int AttackSpeedOf(int delay)
{
    return (2000 - delay) / 10;
}
