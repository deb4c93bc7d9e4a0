#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

// Process-wide values of the game mode that outlive one map.

// Tick (ms) at which the network poll last took a packet, live or from a replay; the
// keep-alive closes a connection that stays silent too long after it.
extern uint32_t g_lastRecvTime;
// Id of the current map's keep-alive schedule; 0 when none was built.
extern int32_t g_keepAliveScheduleId;
// A map was entered in this run (set by the first map's entry).
extern bool g_mapEnteredThisRun;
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

// The player's own homunculus and mercenary have been seen in view (set by their entries,
// cleared with the companion).
extern int g_ownHomunInView;
extern int g_ownMercInView;
// The two chat-silence switches ("/notalkmsg" and "/notalkmsg2"): while either is 1,
// lines of others are shown only over their heads; the second also hides guild chat.
extern int g_chatSilence[2];
// The countdown markers the server places on the minimap, by marker id: a cell and the
// frames left; the minimap counts them down and drops them at 0.
struct SCountdownMarker
{
    int x = 0;
    int y = 0;
    int count = 0;
};
extern std::map<uint32_t, SCountdownMarker> g_countdownMarkers;
// Player values the actor packets keep until the session holds them: the attack range in
// cells, the battleground team, the font byte, the progress bar running, and the body and
// health state words.
extern int g_attackRange;
extern int g_playerTeam;
extern uint8_t g_playerFontByte;
extern int g_progressBarActive;
extern int g_playerBodyState;
extern int g_playerHealthState;
// The switch that keeps the player's map sound from restarting on the map-rule packets
// (their map type is the session's, their rule mark its minimal-effect value).
extern int g_soundRefreshOff;
// The wheel turns the shortcut bar's slots instead of the camera ("/quickspell2").
extern int g_quickSpellWheel;
// Something used the wheel in this frame; the input step clears it every frame.
extern int g_wheelUsed;
// The camera shakes when the game asks for it ("/quake"; on by default).
extern int g_screenShakeOn;
// The minimap: switched on (the minimap option's chat command) and the town facilities
// shown (from the start, until the strip's button hides them); its zoom is the window
// layout's (UILayoutSwitches::minimapZoom), saved with it. It is drawn in the Quil style
// while the interface's newer look (the option "NewUI_Quil") is on.
extern int g_minimapOn;
extern int g_minimapFacilitiesShown;
// Values the status changes set until the session holds them: the disguise switch (actors
// drawn with a monster look of the day), the player's sprite variant, the start tick and
// value of status 373 and the mail's status value.
extern int g_disguiseFlag;
extern int g_spriteVariantFlag;
extern uint32_t g_status373Start;
extern int g_status373Value;
extern int g_mailStatusValue;
// The player's large parameters and the look values the session does not keep (job, hair,
// palettes, robe and levels are the session's).
struct SPlayerParams
{
    int64_t baseExp = 0;
    int64_t jobExp = 0;
    int64_t nextBaseExp = 0;
    int64_t nextJobExp = 0;
    int money = 0;
};
extern SPlayerParams g_playerParams;
struct SPlayerLook
{
    int weapon = 0;
    int leftHand = 0;
    int shield = 0;
    std::array<int, 3> headgear{}; // layers 2, 3 and 4
    int bodyStyle = 0;
};
extern SPlayerLook g_playerLook;
