#pragma once

#include <cstdint>

// What the game mode's message handler does with each message number 1..329: handle
// it (the area it belongs to), answer 0 and nothing else, or pass it on to the base
// mode's handler with the fourth argument replaced by 0. Numbers outside 1..329 are
// passed on too.
class GameMsgTable
{
public:
    enum Kind : uint8_t
    {
        PASS_ON = 0,
        ANSWER_ZERO,
        CHAT,      // chat, talk and emotions
        ITEM,      // items, drag, equipment, storage and cart
        NPC,       // NPCs, shops, exchange and stores
        SOCIAL,    // party, guild, friends, chat rooms and mail
        SKILL,     // skills, targeting, movement and status requests
        CONTROL,   // mode control, view, menus, music, hotkeys and replays
        COMPANION, // pets, homunculus, mercenary and game-master requests
    };

    static constexpr int kFirst = 1;
    static constexpr int kLast = 329;

    static Kind Of(int msg);
    static bool IsHandled(int msg) { return Of(msg) >= CHAT; }
};
