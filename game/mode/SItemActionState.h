#pragma once

#include <cstdint>
#include <string>

// The game mode's item requests in flight: the times of the last equip, use or drop and
// of the last unequip (a new request waits 2,000 ms, an answer releases it at once), the
// use and drop requests waiting for their answer, and the flags the answers clear.
struct SItemActionState
{
    static constexpr uint32_t kItemInterval = 2000;

    uint32_t lastItemActionTime = 0;
    uint32_t lastUnequipTime = 0;
    int itemUsePending = 0;
    int dropPending = 0;
    // No quick move (Alt with a click) is waiting for its answer: the item windows send
    // one only while this is set and clear it; the answers that remove an entry set it
    // again. A game starts with none in flight.
    int itemMovedFlag = 1;
    // The inventory index of the card the compose dialog was opened for.
    int cardIndex = 0;
    // Replayed drop events moved an item: the drag is kept until they are done.
    uint8_t replayedItemMove = 0;
    // An item or money is on its way into the exchange, and its amount; the player the
    // exchange was last asked of; when another player's shop was last asked for.
    int tradeAddPending = 0;
    int tradeAddAmount = 0;
    std::string exchangePartner;
    uint32_t shopViewTime = 0;

    // Whether the interval has passed since the time (unsigned, so the clock may wrap).
    static bool Passed(uint32_t now, uint32_t since, uint32_t interval) { return now - since >= interval; }
};
