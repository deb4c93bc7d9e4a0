#include "game/mode/LoginHandOver.h"

#include "app/login/CLoginSession.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"

#include <cstring>

void HandOverLoginSession(const CLoginSession& login, CSessionMgr& session)
{
    const CHARACTER_INFO2& c = login.character;
    session.m_accountId = static_cast<int>(login.accountId);
    session.m_charId = static_cast<int>(login.charId ? login.charId : c.charId);
    char name[sizeof c.name + 1] = {};
    std::memcpy(name, c.name, sizeof c.name);
    session.SetCharName(name);
    session.SetJob(c.job);
    // The character's own sex when the character server told it, else the account's.
    session.SetSex(login.hasCharacter ? c.sex : login.sex);
    // A new login starts untransformed, with the other players drawn plainly (no chat
    // shows the switch at the login).
    session.ClearTransformJobs(true, true, true);
    session.m_noticeToggle = 0;
    session.m_headStyle = c.hairStyle;
    session.m_headPalette = c.hairColor;
    session.m_bodyPalette = c.clothesColor;
    session.m_robeId = static_cast<int>(c.robe);
    session.m_baseLevel = c.baseLevel;
    session.m_jobLevel = c.jobLevel;
    session.m_currentMapName = login.mapName;
    session.SetPlayerStates(login.cellX, login.cellY, login.direction);
    session.m_serverName = login.selectedServerName;
    session.m_selectedServerName = login.selectedServerName;
    session.m_accountCharNames = login.charNames;
    session.SetServerTime(static_cast<int>(login.serverTime));
    // The weight share the server warned at while the character was chosen.
    if (login.value0ADE > 0)
        session.m_weightWarningPercent = login.value0ADE;
    g_playStartTime = login.acceptedLoginTime;
}
