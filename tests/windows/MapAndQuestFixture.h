#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CResMgr.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/quests/MapAndQuestWindows.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A mode that keeps the messages sent to it with their first arguments.
class MapAndQuestModeStub : public CMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a, b;
    };
    void OnUpdate() override
    {
        if (step)
            step();
    }
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t = 0, intptr_t = 0) override
    {
        messages.push_back({msg, a, b});
        return 0;
    }
    std::vector<Sent> messages;
    // What a frame does (a modal box's wait runs the frames).
    std::function<void()> step;
};

// The window manager on 1024 x 768 with the map and quest windows registered, message
// texts "m<id>" unless a test gives its own, and the game mode stub.
class MapAndQuestFixture : public UIManagerFixture
{
protected:
    explicit MapAndQuestFixture(const std::map<int, std::string>& texts = {})
    {
        std::string table;
        for (int id = 0; id < kMsgStringCount; ++id)
        {
            auto found = texts.find(id);
            table += (found != texts.end() ? found->second : "m" + std::to_string(id)) + "#";
        }
        data.Write("data\\msgStringTable.txt", table);
        const int savedService = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = savedService;
        CResMgr::GetInstance()->UnloadAll();
        MapAndQuestWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const std::vector<uint8_t>& packet)
                                             { sent.push_back(packet); });
    }
    ~MapAndQuestFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        UnregisterWindowClasses(MapAndQuestWindows::RegisterWindowClasses);
        LoadMsgStringTable();
        CResMgr::GetInstance()->UnloadAll();
    }

    // A bitmap of one colour under the interface folder ("유저인터페이스\" + rest, the
    // rest with '/' between folders).
    bool AddPicture(const std::string& rest, int width, int height, uint32_t argb = 0xFF3060A0)
    {
        const std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
        const std::vector<uint8_t> bmp = fixtures::Bmp24(width, height, pixels);
        return data.Write("data/texture/유저인터페이스/" + rest, std::string(bmp.begin(), bmp.end()));
    }

    // The boxes shown but those for the pictures the fixture lacks: the resource manager
    // reports a missing picture once in the program, in whichever test loads it first.
    std::vector<platform::MessageBox::Shown> BoxesButMissingPictures() const
    {
        std::vector<platform::MessageBox::Shown> shown;
        for (const platform::MessageBox::Shown& box : boxes.Boxes())
            if (box.text.rfind("Resource File Loading fail", 0) != 0)
                shown.push_back(box);
        return shown;
    }

    // The window of the id is listed and not waiting to be deleted.
    static bool WindowOpen(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        return w && std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) ==
                        g_windowMgr.m_deleteQueue.end();
    }

    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    MapAndQuestModeStub mode;
    std::vector<std::vector<uint8_t>> sent;
};
