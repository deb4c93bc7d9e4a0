#pragma once

#include <cstdint>

// Process-wide values of the game mode that outlive one map.

// Tick (ms) at which the network poll last took a packet, live or from a replay; the
// keep-alive closes a connection that stays silent too long after it.
extern uint32_t g_lastRecvTime;
// Id of the current map's keep-alive schedule; 0 when none was built.
extern int32_t g_keepAliveScheduleId;
// The last whole number of play hours the hourly notice announced.
extern int g_playHoursShown;
// Tick (ms) at which play began: the login's acceptance, handed over at map entry.
extern uint32_t g_playStartTime;

// Tick (ms) at which the player's number became 1; 0 while it is not 1.
extern uint32_t g_numberOneTime;
// The camera the player chose (latitude in degrees, distance in world units); map entry
// starts them from the saved pair of the map's kind and leaving the map saves them back.
extern float g_cameraLatitudeSetting;
extern float g_cameraDistanceSetting;
