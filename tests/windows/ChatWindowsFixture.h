#pragma once

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ClientLuaFunctions.h"
#include "controls/text/UIChatHisBox.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "windows/chat/ChatLayoutStore.h"
#include "windows/chat/ChatWindows.h"
#include "windows/chat/UINewChatWnd.h"
#include "windows/chat/UISubChatHisWnd.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A game mode stand-in: it records the messages the chat windows send it (with the
// pending chat text and, for a whisper, the name) and answers every message box that
// waits in the modal loop (OK unless told otherwise), keeping its text.
class ChatGameModeStub : public CMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a;
        std::string name;    // the member named (11 whisper, 46 new owner, 47 kick)
        std::string pending; // the window manager's outgoing text
        std::string args[3]; // the argument texts of a chat command (42)
    };
    void OnUpdate() override
    {
        g_windowMgr.OnProcess();
        if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
        {
            boxes.push_back(box->ShownText());
            box->SendMsg(nullptr, 6, boxAnswer);
        }
    }
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        Sent s{msg, a, "", g_windowMgr.m_lastChatText, {}};
        if ((msg == 11 || msg == 46 || msg == 47) && a)
            s.name = reinterpret_cast<const char*>(a);
        if (msg == 42)
        {
            const intptr_t args[3] = {b, c, d};
            for (int i = 0; i < 3; ++i)
                if (args[i])
                    s.args[i] = *reinterpret_cast<const std::string*>(args[i]);
        }
        sent.push_back(s);
        return 0;
    }
    std::vector<Sent> sent;
    std::vector<std::string> boxes;
    int boxAnswer = 179;
};

// The window manager on an 800 x 600 screen with the chat window classes, a game mode
// stand-in, an empty settings store, a temporary working folder and a chat layout of the
// given tabs (names and the kinds each shows); the layout is unlocked.
class ChatWindowsFixture : public UIManagerFixture
{
protected:
    struct TabSpec
    {
        const char* name;
        std::vector<int> kinds;
    };

    ChatWindowsFixture() : UIManagerFixture(800, 600), clock(100000)
    {
        savedKey = g_clientConfig.registryKey;
        g_clientConfig.registryKey = "Software\\VelkarisChatTest";
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        savedLanguage = g_language;
        g_language = &language;
        // A small message table: every text reads "m<id>".
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += "m" + std::to_string(id) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        {
            ScopedRestore<int> loading{g_serviceType, 1};
            LoadMsgStringTable();
        }
        savedFolder = g_sessionMgr.m_workingFolder;
        g_sessionMgr.m_workingFolder = folder.Path();
        g_sessionMgr.SetCharName("Tamsin");
        GetSubChatWndLists() = SubChatWndLists{};
        ChatLayoutStore::SetCanDrag(true);
        ChatWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        // The chat line is always open (no Enter to open it first).
        g_windowMgr.CanSetChatMode() = 0;
    }
    ~ChatWindowsFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterChatWindows();
        GetSubChatWndLists() = SubChatWndLists{};
        ChatLayoutStore::SetCanDrag(false);
        g_sessionMgr.SetCharName("");
        g_sessionMgr.m_workingFolder = savedFolder;
        g_language = savedLanguage;
        g_clientConfig.registryKey = savedKey;
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    }

    static SubChatWndRecord Record(const TabSpec& spec)
    {
        SubChatWndRecord r;
        r.name = spec.name;
        for (int k : spec.kinds)
            r.options[k] = true;
        return r;
    }
    // The layout's tabs, then the chat window made by the manager as in the game.
    UINewChatWnd* OpenChat(const std::vector<TabSpec>& tabs)
    {
        for (const TabSpec& t : tabs)
            ChatLayoutStore::Append(true, Record(t));
        return dynamic_cast<UINewChatWnd*>(g_windowMgr.MakeWindow(WID_NEW_CHAT));
    }
    // The window of the id is closed or goes at the next input pass.
    static bool Closed(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        return !w || std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) !=
                         g_windowMgr.m_deleteQueue.end();
    }
    // A chat line as every sender gives it to the manager.
    static void Line(const char* text, uint32_t colour, int kind, const char* name = nullptr)
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), colour, kind,
                            reinterpret_cast<intptr_t>(name));
    }

    testsupport::ManualClock clock;
    CLanguage language;
    ChatGameModeStub mode;
    ScopedDataFolder data;
    ScopedTempFolder folder;
    std::string savedKey;
    std::string savedFolder;
    CLanguage* savedLanguage = nullptr;
};
