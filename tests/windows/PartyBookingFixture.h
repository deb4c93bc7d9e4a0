#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIMessageBox.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/navigation/WorldMapWindows.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// A mode that answers every message box at once and keeps its text.
class BookingModeStub : public CMode
{
public:
    void OnUpdate() override
    {
        g_windowMgr.OnProcess();
        if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
        {
            boxes.push_back(box->ShownText());
            box->SendMsg(nullptr, 6, 179);
        }
    }
    int SendMsg(int, intptr_t = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override { return 0; }
    std::vector<std::string> boxes;
};

// The window manager on 800 x 600 with the booking windows, message texts "m<id>" (the
// ones with a number to fill carry "%d"), a highest base level of 200, a session Lua
// state with three regions and their maps, the packets the windows send and a manual
// clock.
class PartyBookingFixture : public UIManagerFixture
{
protected:
    using Bytes = std::vector<uint8_t>;

    PartyBookingFixture() : UIManagerFixture(800, 600), clock(100000)
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (id == 2601 || id == 1769 ? "m" + std::to_string(id) + " %d" : "m" + std::to_string(id)) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        savedService = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = savedService;

        savedLevels = g_sessionMgr.m_maxLevels;
        g_sessionMgr.m_maxLevels = {{"BaseLevel", 175}, {"BaseLevel4th", 200}};
        savedLua = g_sessionMgr.m_sessionLua;
        lua.Open();
        lua.RunBuffer(kMapScript, static_cast<int>(std::char_traits<char>::length(kMapScript)));
        g_sessionMgr.m_sessionLua = &lua;

        g_partyBookingMgr = CPartyBookingMgr();
        g_partyBookingMgr.LoadMapList(&lua);
        WorldMapWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& packet) { sent.push_back(packet); });
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
    ~PartyBookingFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        UnregisterWorldMapWindows();
        g_partyBookingMgr = CPartyBookingMgr();
        g_sessionMgr.m_sessionLua = savedLua;
        g_sessionMgr.m_maxLevels = savedLevels;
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

    // Regions "All", "North", "South" (Lua 1..3); maps per Lua region.
    static constexpr const char* kMapScript = R"(
map_list = {}
local regions = { "All", "North", "South" }
local maps = { [1] = { "any" }, [2] = { "n_one", "n_two", "n_three", "n_four" }, [3] = { "s_one", "s_two" } }
function queryRegionInfo(n)
  if regions[n] then return n, regions[n] end
  return 0, nil
end
function queryMapInfo(r, m)
  local list = maps[r]
  if list and list[m] then return r, m, list[m], 0, 0, 0 end
  return 0, 0, nil, 0, 0, 0
end
)";

    testsupport::ManualClock clock;
    ScopedDataFolder data;
    CLuaBridge lua;
    BookingModeStub mode;
    std::vector<Bytes> sent;
    int savedService = 0;
    std::map<std::string, int> savedLevels;
    CLuaBridge* savedLua = nullptr;
};
