#include "entry/BuiltManagers.h"

#include "app/CConfigMgr.h"
#include "app/ManagerSingletons.h"
#include "entry/CAccountLinkedSettings.h"
#include "entry/CCharacterLinkedSettings.h"
#include "entry/WebFeatureWiring.h"
#include "app/net/CReassemblyPacketMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/CCURLMgr.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "contents/mcstorebackupdata/IMCStoreSetupWindow.h"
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
#include "session/CWebSignIn.h"
#include "session/CSessionSpriteNameTables.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/posting/CConnectSnsMgr.h"
#include "maps/CMapPropertyMgr.h"
#include "maps/CMapSkyMgr.h"
#include "maps/CTownInfoMgr.h"

#include <functional>
#include <utility>

namespace
{

// The display report's values: the account, its web token, the world, the screen size and
// interface option as loaded from the option file, and the renderer's full-screen state.
// The account and world are the login's: they are known from the login's accept and the
// server choice on, so a player who leaves from the character choice is reported too
// (the game's own copies are filled only when a map is entered).
CSaveLogMgr::DisplayReport GatherDisplayReport()
{
    CSaveLogMgr::DisplayReport report;
    report.accountId = g_loginSession.accountId;
    report.authToken = g_webSignIn.Token();
    report.worldName = g_loginSession.selectedServerName;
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
// account's settings are saved, the party board withdraws the entry it registered (in the
// game only), then the display report is sent.
void WireLeavingWebRequests()
{
    static const bool registered = [] {
        CAccountLinkedUserDataMgr::RegisterWorkClasses();
        CCharacterLinkedUserDataMgr::RegisterWorkClasses();
        CMCStoreInfoBackup::RegisterWorkClasses();
        CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CSaveDisplayLogAsyncWork>(CSaveLogMgr::kPoolName);
        return true;
    }();
    (void)registered;
    // The window's close and the quit message both lead out of the program and both ask;
    // the service hears the leave once.
    g_shellHooks.web.requestSaveAndClose = [](bool inGameMode) {
        static bool asked = false;
        if (std::exchange(asked, true))
            return;
        if (CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance())
            account->Save();
        if (CCharacterLinkedUserDataMgr* character = CCharacterLinkedUserDataMgr::GetInstance(); character && inGameMode)
            character->Save();
        if (inGameMode)
            StopWebPartyRecruiting();
        CSaveLogMgr::GetInstance()->SendDisplayLog(GatherDisplayReport());
    };
    // The login server's accept carries the web token and the social sign-in flag; the
    // session keeps them for the web requests.
    g_loginServices.webData.tokenReceived = [] {
        g_webSignIn.Set(g_loginSession.webToken, sizeof g_loginSession.webToken, g_loginSession.socialByte != 0);
    };
    // Each time the login window comes back the web features forget the last account (its
    // sign-in token is wiped) and build their addresses on the web service's base address.
    g_loginServices.webData.reset = [] {
        g_webSignIn.Clear();
        const std::string base = g_sessionMgr.GetAssistAddress();
        if (CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance())
            account->Reset(base);
        if (CCharacterLinkedUserDataMgr* character = CCharacterLinkedUserDataMgr::GetInstance())
            character->Reset(base);
        if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
            backup->Reset(base);
        SetWebFeatureAddresses(base);
    };
    g_loginServices.webData.accountEntersCharServer = [] {
        if (CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance())
            account->RequestLoad(g_loginSession.accountId, g_loginSession.selectedServerName);
    };
    g_loginServices.webData.characterEntersMapServer = [] {
        if (CCharacterLinkedUserDataMgr* character = CCharacterLinkedUserDataMgr::GetInstance())
        {
            const uint32_t charId = g_loginSession.charId ? g_loginSession.charId : g_loginSession.character.charId;
            character->RequestLoad(g_loginSession.accountId, charId, g_loginSession.selectedServerName);
        }
    };
    // The shop backup's saves are waited for as well: a shop closed just before quitting
    // would otherwise lose its item list when the workers stop with the save still queued.
    g_shellHooks.web.pendingRequests = [] {
        const CAccountLinkedUserDataMgr* account = CAccountLinkedUserDataMgr::GetInstance();
        const CCharacterLinkedUserDataMgr* character = CCharacterLinkedUserDataMgr::GetInstance();
        const CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance();
        return (account ? account->GetPendingSaves() : 0) + (character ? character->GetPendingSaves() : 0) +
               (backup ? backup->GetPendingSaves() : 0) + CSaveLogMgr::GetInstance()->GetPendingCount() +
               WebFeaturePendingRequests();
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
    set("CCURLMgr", [] { return CCURLMgr::CreateInstance(); }, nullptr, [] { CCURLMgr::DestroyInstance(); });
    set("CAccountLinkedUserDataMgr", [] {
        static CAccountLinkedSettings settings;
        if (!CAccountLinkedUserDataMgr::CreateInstance())
            return false;
        CAccountLinkedUserDataMgr::GetInstance()->SetSettings(&settings);
        CAccountLinkedUserDataMgr::GetInstance()->SetChatLine(WebChatLine);
        return true;
    }, nullptr,
        [] { CAccountLinkedUserDataMgr::DestroyInstance(); });
    set("CCharacterLinkedUserDataMgr", [] {
        static CCharacterLinkedSettings settings;
        if (!CCharacterLinkedUserDataMgr::CreateInstance())
            return false;
        CCharacterLinkedUserDataMgr::GetInstance()->SetSettings(&settings);
        CCharacterLinkedUserDataMgr::GetInstance()->SetChatLine(WebChatLine);
        // The shop backup is the character's too and lives as long as its record. A loaded
        // backup goes to the open set-up window of its shop type: selling 41, buying 174.
        if (!CMCStoreInfoBackup::CreateInstance())
            return false;
        CMCStoreInfoBackup::GetInstance()->SetSetupWindowFinder([](int shopType) -> IMCStoreSetupWindow* {
            const int id = shopType == CMCStoreInfoBackup::kBuyingShop ? 174 : 41;
            return dynamic_cast<IMCStoreSetupWindow*>(g_windowMgr.GetWindow(id));
        });
        return true;
    }, nullptr, [] {
        CMCStoreInfoBackup::DestroyInstance();
        CCharacterLinkedUserDataMgr::DestroyInstance();
    });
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
    WireWebFeatures();
    if (!g_shellHooks.web.processResponses)
        g_shellHooks.web.processResponses = [](int max) {
            if (CAsyncWorkMgr::GetInstance())
                CAsyncWorkMgr::GetInstance()->ProcessResponses(static_cast<unsigned>(max));
        };
}
