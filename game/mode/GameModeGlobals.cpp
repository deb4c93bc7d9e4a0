#include "game/mode/GameModeGlobals.h"

#include "game/chatcmd/CCmdSwitchTable.h"

namespace
{
constexpr int kNoTalkCommand = 112;
constexpr int kNoTalk2Command = 146;
} // namespace

uint32_t g_lastRecvTime = 0;
int32_t g_keepAliveScheduleId = 0;
int g_playHoursShown = 0;
uint32_t g_playStartTime = 0;
uint32_t g_numberOneTime = 0;
float g_cameraLatitudeSetting = -45.0f;
float g_cameraDistanceSetting = 300.0f;
int g_ownHomunInView = 0;
int g_ownMercInView = 0;
std::map<uint32_t, SCountdownMarker> g_countdownMarkers;
int g_attackRange = 0;
int g_playerTeam = 0;
uint8_t g_playerFontByte = 0;
int g_progressBarActive = 0;
int g_statusIconLayout = 0;
int g_playerBodyState = 0;
int g_playerHealthState = 0;
int g_mapType = 0;
int g_mapRuleMark = 0;
int g_soundRefreshOff = 0;
int g_damageSkinNumber = 0;
std::array<std::string, 3> g_damageSkinNames;
int g_quickSpellWheel = 0;
int g_wheelUsed = 0;
int g_screenShakeOn = 1;
int g_minimapOn = 1;
float g_minimapZoom = 1.0f;
int g_minimapQuilStyle = 0;
int g_minimapFacilitiesShown = 0;
int g_disguiseFlag = 0;
int g_spriteVariantFlag = 0;
uint32_t g_status373Start = 0;
int g_status373Value = 0;
int g_mailStatusValue = 0;
SPlayerParams g_playerParams;
SPlayerLook g_playerLook;

int ChatSilenceSwitch(int which)
{
    return CCmdSwitchTable::Instance().Get(which == 0 ? kNoTalkCommand : kNoTalk2Command);
}
