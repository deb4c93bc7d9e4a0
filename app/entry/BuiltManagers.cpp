#include "app/entry/BuiltManagers.h"

#include "app/CConfigMgr.h"
#include "app/ManagerSingletons.h"
#include "app/net/CReassemblyPacketMgr.h"
#include "contents/CAccountLinkedUserDataMgr.h"
#include "contents/CSaveDisplayLogAsyncWork.h"
#include "contents/CSaveLogMgr.h"
#include "data/quest/CRenewQuestMgr.h"
#include "data/queue/CEntryQueueMgr.h"
#include "foundation/data/CSelectPackageItemMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "resource/CUIResourceMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "session/CSessionSpriteNameTables.h"
#include "ui/windows/CConnectSnsMgr.h"
#include "world/map/CMapPropertyMgr.h"
#include "world/map/CMapSkyMgr.h"
#include "world/map/CTownInfoMgr.h"

#include <functional>
#include <utility>

namespace
{

// The display report's values: the account, the world, the screen size and interface
// option as loaded from the option file, and the renderer's full-screen state. The client
// keeps no web sign-in token, so the report carries none.
CSaveLogMgr::DisplayReport GatherDisplayReport()
{
    CSaveLogMgr::DisplayReport report;
    report.accountId = static_cast<uint32_t>(g_sessionMgr.m_accountId);
    report.worldName = g_sessionMgr.m_serverName;
    if (const CSessionOptions* options = g_sessionMgr.Options())
    {
        report.width = options->display.width;
        report.height = options->display.height;
        report.newInterface = options->newUiQuil != 0;
    }
    report.fullScreen = g_shellHooks.render.isFullScreen && g_shellHooks.render.isFullScreen();
    return report;
}

// What leaving the program asks of the web features, and what the teardown waits for: the
// account's settings are saved, then the display report is sent. The character-linked
// settings are saved only once their load has been taken and the party board withdraws
// only an entry it registered; this client has neither yet, so in the game mode nothing
// more is asked.
void WireLeavingWebRequests()
{
    static const bool registered = [] {
        CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CSaveDisplayLogAsyncWork>(CSaveLogMgr::kPoolName);
        return true;
    }();
    (void)registered;
    g_shellHooks.web.requestSaveAndClose = [](bool /*inGameMode*/) {
        if (CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance())
            account->Save();
        CSaveLogMgr::GetInstance()->SendDisplayLog(GatherDisplayReport());
    };
    g_shellHooks.web.pendingRequests = [] {
        const CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance();
        return (account ? account->GetPendingSaves() : 0) + CSaveLogMgr::GetInstance()->GetPendingCount();
    };
}

} // namespace

void WireBuiltManagers()
{
    auto set = [](const char* name, std::function<bool()> create, std::function<bool()> init,
                  std::function<void()> destroy) {
        if (ManagerStep* step = FindManagerStep(name))
        {
            step->create = std::move(create);
            step->init = std::move(init);
        }
        if (destroy)
            SetManagerDestroy(name, std::move(destroy));
    };
    set("CConfigMgr", [] { return CConfigMgr::CreateInstance(); }, nullptr, [] { CConfigMgr::DestroyInstance(); });
    set("CReassemblyPacketMgr", [] { return CReassemblyPacketMgr::CreateInstance(); }, nullptr,
        [] { CReassemblyPacketMgr::DestroyInstance(); });
    // The sprite-path builder takes its words from the session's tables and Lua, both
    // loaded before the managers are made.
    set("CUIResourceMgr", [] {
        static const CSessionSpriteNameTables tables(g_sessionMgr);
        if (!CUIResourceMgr::CreateInstance())
            return false;
        CUIResourceMgr::GetInstance()->SetTables(&tables);
        CUIResourceMgr::GetInstance()->SetLua(g_sessionMgr.m_sessionLua);
        return true;
    }, nullptr, [] { CUIResourceMgr::DestroyInstance(); });
    // The entry queues read their list from the session's Lua, loaded before the managers.
    set("CEntryQueueMgr", [] { return CEntryQueueMgr::CreateInstance(g_sessionMgr.m_sessionLua); }, nullptr,
        [] { CEntryQueueMgr::DestroyInstance(); });
    g_shellHooks.scripts.addEntryQueue = [](int id, const std::vector<std::string>& texts,
                                            const std::vector<int>& numbers) {
        CEntryQueueMgr::AddQueue(id, texts, numbers);
    };
    g_shellHooks.data.resetEntryQueue = [] {
        if (CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance())
            queues->Reset();
    };
    set("CTownInfoMgr", [] { return CTownInfoMgr::CreateInstance() != nullptr; },
        [] { return CTownInfoMgr::GetInstance() && CTownInfoMgr::GetInstance()->Init(); },
        [] { CTownInfoMgr::DestroyInstance(); });
    // The quest descriptions run in the session's Lua state, loaded before the managers.
    set("CRenewQuestMgr", [] { return true; },
        [] {
            g_renewQuestMgr.LoadQuestData(g_sessionMgr.m_sessionLua);
            return true;
        },
        [] { g_renewQuestMgr = CRenewQuestMgr(); });
    set("CMapPropertyMgr", [] { return CMapPropertyMgr::CreateInstance() != nullptr; }, nullptr,
        [] { CMapPropertyMgr::DestroyInstance(); });
    set("CSessionMgr::LoadMapInfoTables", [] {
        g_sessionMgr.LoadMapInfoTable();
        return true;
    }, nullptr, nullptr);
    set("CConnectSnsMgr", [] { return CConnectSnsMgr::CreateInstance(); }, nullptr,
        [] { CConnectSnsMgr::DestroyInstance(); });
    set("NMessageMgr", [] { return NMessageMgr::CreateInstance(); }, nullptr, [] { NMessageMgr::DestroyInstance(); });
    set("CAsyncWorkMgr", [] { return CAsyncWorkMgr::CreateInstance(2); }, nullptr,
        [] { CAsyncWorkMgr::DestroyInstance(); });
    set("NAsyncWorkMgr::Start", [] { return CAsyncWorkMgr::GetInstance() && CAsyncWorkMgr::GetInstance()->Start(); },
        nullptr, nullptr);
    SetManagerDestroy(kStopAsyncWork, [] {
        if (CAsyncWorkMgr::GetInstance())
            CAsyncWorkMgr::GetInstance()->Stop();
    });
    set("CAccountLinkedUserDataMgr", [] { return CAccountLinkedUserDataMgr::CreateInstance(); }, nullptr,
        [] { CAccountLinkedUserDataMgr::DestroyInstance(); });
    set("CSaveLogMgr", [] { return CSaveLogMgr::GetInstance() != nullptr; },
        [] { return CSaveLogMgr::GetInstance()->Init(g_sessionMgr.GetAssistAddress()); },
        [] { CSaveLogMgr::DestroyInstance(); });
    set("CMapSkyMgr", [] { return CMapSkyMgr::GetInstance() != nullptr; },
        [] { return CMapSkyMgr::GetInstance()->Load(); }, [] { CMapSkyMgr::DestroyInstance(); });
    set("CTagMgr", [] { return CTagMgr::CreateInstance(); }, nullptr, [] { CTagMgr::DestroyInstance(); });
    set("CSelectPackageItemMgr", [] { return CSelectPackageItemMgr::CreateInstance(); },
        [] {
            g_selectPackageItemMgr->Load();
            return true;
        },
        [] { CSelectPackageItemMgr::DestroyInstance(); });
    WireLeavingWebRequests();
    if (!g_shellHooks.web.processResponses)
        g_shellHooks.web.processResponses = [](int max) {
            if (CAsyncWorkMgr::GetInstance())
                CAsyncWorkMgr::GetInstance()->ProcessResponses(static_cast<unsigned>(max));
        };
}
