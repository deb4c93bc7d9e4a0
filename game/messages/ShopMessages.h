#pragma once

#include <cstdint>

class CGameMsgHandlers;

// The record of an NPC the player contacts (message 10).
struct SNpcContact
{
    uint32_t npcId = 0;
    uint32_t job = 0;
    uint8_t contactType = 0;
};

// The NPC, shop, exchange and vending messages.
void InstallShopMessages(CGameMsgHandlers& handlers);
