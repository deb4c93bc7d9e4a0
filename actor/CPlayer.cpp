#include "actor/CPlayer.h"

#include "session/CSessionMgr.h"

void CPlayer::SetupFromSession()
{
    CSessionMgr& session = g_sessionMgr;
    aid = session.m_accountId;
    gid = session.m_charId;
    sex = session.GetSex();
    SetJob(session.m_jobId);
    option = session.m_playerOption;
    SetHairStyle(session.m_headStyle);
    SetHairPalette(session.m_headPalette);
    SetBodyPalette(session.m_bodyPalette);
    SetRobe(session.m_robeId, 0);
    RebuildLook();
}
