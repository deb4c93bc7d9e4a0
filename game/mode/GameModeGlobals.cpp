#include "game/mode/GameModeGlobals.h"

uint32_t g_lastRecvTime = 0;
int32_t g_keepAliveScheduleId = 0;
int g_playHoursShown = 0;
uint32_t g_playStartTime = 0;
uint32_t g_numberOneTime = 0;
float g_cameraLatitudeSetting = -45.0f;
float g_cameraDistanceSetting = 300.0f;
int g_ownHomunInView = 0;
int g_ownMercInView = 0;
int g_chatSilence[2] = {};
std::map<uint32_t, SCountdownMarker> g_countdownMarkers;
int g_attackRange = 0;
int g_playerTeam = 0;
uint8_t g_playerFontByte = 0;
int g_progressBarActive = 0;
int g_playerBodyState = 0;
int g_playerHealthState = 0;
int g_mapType = 0;
int g_mapRuleMark = 0;
int g_soundRefreshOff = 0;
int g_damageSkinNumber = 0;
std::array<std::string, 3> g_damageSkinNames;
int g_quickSpellWheel = 0;
int g_wheelUsed = 0;
