#pragma once

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/hud/HudWindows.h"
#include "windows/hud/UIMenuIconWnd.h"

#include <string>
#include <vector>

// The window manager on a 1024 x 768 screen with the HUD classes, a message table whose
// texts are "m<id>" where the client has none built in, a player named Tessa and a packet
// sink; all put back afterwards.
class HudFixture : public UIManagerFixture
{
protected:
    using Bytes = std::vector<uint8_t>;

    explicit HudFixture(int style) : UIManagerFixture(1024, 768)
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        savedService = g_serviceType;
        g_serviceType = 0;
        LoadMsgStringTable();
        g_serviceType = savedService;
        InterfaceStyle::Set(style);
        UIMenuIconWnd::SetOpenOption(true);
        HudWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& packet) { sent.push_back(packet); });
        g_sessionMgr.SetCharName("Tessa");
        g_sessionMgr.m_hp = 250;
        g_sessionMgr.m_maxHp = 1000;
        g_sessionMgr.m_sp = 30;
        g_sessionMgr.m_maxSp = 60;
        g_sessionMgr.m_baseLevel = 12;
        g_sessionMgr.m_jobLevel = 7;
        g_sessionMgr.m_weight = 50;
        g_sessionMgr.m_maxWeight = 100;
        g_sessionMgr.m_accountId = 0x01020304;
        g_playerParams = SPlayerParams{};
    }
    ~HudFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_BASIC_INFO);
        TestAccess<UIWindowFactory>::Remove(WID_MENU_ICON);
        TestAccess<UIWindowFactory>::Remove(WID_EXP_BAR);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        InterfaceStyle::Set(-1);
        UIMenuIconWnd::SetOpenOption(true);
        g_sessionMgr.SetCharName("");
        g_sessionMgr.m_hp = g_sessionMgr.m_maxHp = g_sessionMgr.m_sp = g_sessionMgr.m_maxSp = 0;
        g_sessionMgr.m_baseLevel = g_sessionMgr.m_jobLevel = 0;
        g_sessionMgr.m_weight = g_sessionMgr.m_maxWeight = 0;
        g_sessionMgr.m_accountId = 0;
        g_playerParams = SPlayerParams{};
        LoadMsgStringTable();
    }

    ScopedDataFolder data;
    int savedService = 0;
    std::vector<Bytes> sent;
};
