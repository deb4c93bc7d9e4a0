#include "game/chatcmd/CGameChatCommandHost.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "ui/UIWindowMgr.h"

CGameChatCommandHost& CGameChatCommandHost::Instance()
{
    static CGameChatCommandHost host;
    return host;
}

int CGameChatCommandHost::GetEffectVolume() const
{
    return g_soundMgr ? g_soundMgr->GetSoundVolume() : 0;
}

int CGameChatCommandHost::GetStreamVolume() const
{
    return g_soundMgr ? g_soundMgr->GetStreamVolume() : 0;
}

void CGameChatCommandHost::SendGameModeMsg(int msg, int a, int b, int c)
{
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(msg, a, b, c, 0);
}

void CGameChatCommandHost::SetCurrentChatText(const std::string& text)
{
    g_windowMgr.m_lastChatText = text;
}
