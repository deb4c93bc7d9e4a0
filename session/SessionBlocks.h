#pragma once

#include <array>
#include <cstdint>
#include <string>

// Value blocks of the session that the servers fill and the replay snapshot carries one
// to one. The packets that fill them give the single values their meaning; the session
// only keeps them.

// The character block of the character packets.
struct CharacterBlock
{
    int64_t value64A = 0;
    std::array<int, 2> intsA{};
    int64_t value64B = 999999;
    std::array<int, 5> intsB{};
    // The thirty status ints, without the ammunition index that sits among them.
    std::array<int, 29> statusInts{};
    int64_t value64C = 999999;
    int64_t value64D = 0;
    std::array<int, 2> intsC{};
};

// The player's look block around the head style and palettes.
struct LookBlock
{
    int first = 0;
    std::array<int, 2> afterHeadStyle{};
    int middle = 0;
    std::array<int, 3> more{};
    std::array<int, 2> tail{};
};

// The character whose equipment was viewed last: its nine look values and its name.
struct ViewedCharacterLook
{
    std::array<int, 9> look{};
    std::array<char, 24> name{};
};

// The account values after the viewed look.
struct AccountExtras
{
    uint8_t flagA = 0;
    std::array<int, 2> intsA{};
    uint8_t flagB = 0;
    std::array<int, 11> intsB{};
    std::string text;
    uint8_t flagC = 0;
    std::array<int, 3> intsC{};
};

// Status values besides the stats, weight, HP and SP; the mount flag of the player.
struct StatusExtras
{
    int valueA = 0;
    int valueB = 0;
    std::array<int, 4> ints{};
    int mountFlag = 0;
};

// The homunculus and mercenary blocks (their ids and names are members of the session).
struct HomunBlock
{
    std::array<int, 16> intsA{};
    int64_t value64A = 0;
    int64_t value64B = 0;
    std::array<int, 14> intsB{};
};

struct MercBlock
{
    std::array<int, 27> ints{};
};

// The memorial-dungeon block: state 1 while a memorial dungeon runs; the first two ints
// are the memorial window's position.
struct MemorialBlock
{
    int state = 0;
    std::array<int, 4> intsA{};
    std::string text;
    std::array<int, 3> intsB{};
};
