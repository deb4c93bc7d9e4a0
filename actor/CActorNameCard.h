#pragma once

#include <cstdint>
#include <string>

// What the client knows of an actor's name: the name itself, its party, guild and guild
// position, a title shown before the name, one more line shown under it, and a number
// (0 lets a monster's boss or MVP mark count in the name's size). The packet handlers
// fill the texts; a card counts as filled once all of them have come in one answer.
// Texts are bytes in the client's code page.
struct CActorNameCard
{
    std::string name;
    std::string partyName;
    std::string guildName;
    std::string guildPosition;
    std::string title;     // shown as "[title] name"
    std::string sixthText; // a line of its own
    int32_t number = 0;
    uint8_t filled = 0;
};
