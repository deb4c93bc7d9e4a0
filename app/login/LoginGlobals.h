#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "app/net/ServerAddr.h"

#include <cstdint>

// The working character record: the creation window fills it, its slot is the slot
// chosen in the character select, and a creation reply copies the new character into it.
extern CHARACTER_INFO2 g_workCharInfo;
extern ServerAddr g_charServerAddr;
extern uint32_t g_charServerIp;
extern ServerAddr g_zoneServerAddr;
// 1 from the character-server entry request until its 4-byte account id has been read.
extern int g_expectAccountIdEcho;
// Wrong-password refusals in a row; only an accepted login clears it.
extern uint8_t g_wrongPasswordCount;
// Set by every login mode; the game mode takes it at its first map entry.
extern bool g_firstMapEntry;
// The packet being handled, shared with the game's dispatch.
constexpr int kPacketBufferSize = 65536;
extern uint8_t g_packetBuffer[kPacketBufferSize];
