#include "game/mode/LoginHandOver.h"

#include "app/login/CLoginSession.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"

#include <cstdint>
#include <cstring>

namespace
{

// The record carries HP and SP as 64-bit values; the client keeps their low 32 bits.
int Low32(int64_t value)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The chosen character's own values, in the order the select window's choice gives them:
// the status panel, the status window and the look windows show them from the first frame
// on the map, before the map server sends any of them again.
void HandOverCharacter(const CHARACTER_INFO2& c, CSessionMgr& session)
{
    session.SetJob(c.job);
    char name[sizeof c.name + 1] = {};
    std::memcpy(name, c.name, sizeof c.name);
    session.SetCharName(name);
    session.m_baseLevel = c.baseLevel;
    for (size_t i = 0; i < session.m_stats.size(); ++i)
        session.m_stats[i] = c.stats[i];
    g_playerParams.baseExp = c.baseExp;
    const int hp = Low32(c.hp), maxHp = Low32(c.maxHp), sp = Low32(c.sp), maxSp = Low32(c.maxSp);
    if (hp != session.m_hp || maxHp != session.m_maxHp || sp != session.m_sp || maxSp != session.m_maxSp)
    {
        session.m_hp = hp;
        session.m_maxHp = maxHp;
        session.m_sp = sp;
        session.m_maxSp = maxSp;
        session.RefreshStatusWindows();
    }
    g_playerParams.money = c.money;
    g_playerParams.jobExp = c.jobExp;
    session.m_jobLevel = c.jobLevel;
    session.m_headStyle = c.hairStyle;
    g_playerLook.headgear[1] = c.headTop;
    session.m_bodyPalette = c.clothesColor;
    session.m_headPalette = c.hairColor;
    g_playerLook.headgear[2] = c.headMid;
    g_playerLook.headgear[0] = c.headBottom;
    session.m_robeId = static_cast<int>(c.robe);
    g_playerLook.bodyStyle = c.bodyStyle;
    session.m_playerOption = static_cast<uint32_t>(c.optionFlags);
    session.UpdateWindows();
}

} // namespace

void HandOverLoginSession(const CLoginSession& login, CSessionMgr& session)
{
    const CHARACTER_INFO2& c = login.character;
    session.m_accountId = static_cast<int>(login.accountId);
    session.m_charId = static_cast<int>(login.charId ? login.charId : c.charId);
    // A chosen slot without a record leaves the character's values as they were.
    if (login.hasCharacter)
        HandOverCharacter(c, session);
    // The character's own sex when the character server told it, else the account's.
    session.SetSex(login.hasCharacter ? c.sex : login.sex);
    // A new login starts untransformed, with the other players drawn plainly (no chat
    // shows the switch at the login).
    session.ClearTransformJobs(true, true, true);
    session.m_noticeToggle = 0;
    session.m_currentMapName = login.mapName;
    session.SetPlayerStates(login.cellX, login.cellY, login.direction);
    session.m_serverName = login.selectedServerName;
    session.m_selectedServerName = login.selectedServerName;
    session.m_accountCharNames = login.charNames;
    session.SetServerTime(static_cast<int>(login.serverTime));
    // The weight share the server warned at while the character was chosen.
    if (login.value0ADE > 0)
        session.m_weightWarningPercent = login.value0ADE;
    // The inventory's extra places the character server told while the character was
    // chosen.
    if (login.inventoryExpansion >= 0)
        g_itemSession.inventoryExpansion = login.inventoryExpansion;
    g_playStartTime = login.acceptedLoginTime;
}
