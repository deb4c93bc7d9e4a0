#include "app/login/LoginGlobals.h"

CHARACTER_INFO2 g_workCharInfo;
ServerAddr g_charServerAddr;
uint32_t g_charServerIp = 0;
ServerAddr g_zoneServerAddr;
int g_expectAccountIdEcho = 0;
bool g_firstMapEntry = false;
uint8_t g_wrongPasswordCount = 0;
uint8_t g_packetBuffer[kPacketBufferSize];
