#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/system/SmallHudWindows.h"

#include <algorithm>
#include <string>
#include <vector>

// A mode that keeps the messages sent to it and the cursor it is asked for.
class SmallHudModeStub : public CMode
{
public:
    void OnUpdate() override {}
    int SendMsg(int msg, intptr_t = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override
    {
        messages.push_back(msg);
        return 0;
    }
    std::vector<int> messages;
};

// The window manager on 1024 x 768 with the small HUD windows and the settings window
// registered, message texts "m<id>" (2619 carries "%d"), the packets the windows send
// and a manual clock.
class SmallHudFixture : public UIManagerFixture
{
protected:
    using Bytes = std::vector<uint8_t>;

    SmallHudFixture() : clock(50000)
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (id == 2619 ? "m2619 %d" : "m" + std::to_string(id)) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        savedService = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = savedService;
        SmallHudWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& packet) { sent.push_back(packet); });
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
    ~SmallHudFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        for (int id : {WID_OPEN_MAIL_BOX, WID_OPEN_ROULLETTE, WID_MILEAGE, WID_SHOW_WARP, WID_TRANS_MENU,
                       WID_CONTROL_RECT, WID_GRAPHIC_SETTING})
            TestAccess<UIWindowFactory>::Remove(id);
        LoadMsgStringTable();
    }

    static std::string Msg(int id) { return "m" + std::to_string(id); }

    // The window of the id is listed and not waiting to be deleted.
    static bool WindowOpen(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        return w && std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) ==
                        g_windowMgr.m_deleteQueue.end();
    }

    std::vector<std::string> ChatLines() const
    {
        std::vector<std::string> out;
        for (const auto& [line, colour] : g_windowMgr.m_pendingChatLines)
            out.push_back(line);
        return out;
    }

    testsupport::ManualClock clock;
    ScopedDataFolder data;
    SmallHudModeStub mode;
    std::vector<Bytes> sent;
    int savedService = 0;
};
