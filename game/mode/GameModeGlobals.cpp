#include "game/mode/GameModeGlobals.h"

uint32_t g_lastRecvTime = 0;
int32_t g_keepAliveScheduleId = 0;
int g_playHoursShown = 0;
uint32_t g_playStartTime = 0;
uint32_t g_numberOneTime = 0;
float g_cameraLatitudeSetting = -45.0f;
float g_cameraDistanceSetting = 300.0f;
