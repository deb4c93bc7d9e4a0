#include "entry/WebFeatureWiring.h"

#include "3dlib/renderer/CRenderer.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ManagerSingletons.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "contents/adventureragency/IAdvenPartyBoard.h"
#include "contents/adventureragency/IApplyForPartyWnd.h"
#include "contents/CEngineWebPage.h"
#include "contents/CWebBrowser.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "contents/twitter/CTwitterDataMgr.h"
#include "contents/twitter/IConnectTwitterWnd.h"
#include "data/social/CGuildEmblemStore.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeHooks.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UIWindow.h"
#include "ui/UIWebBrowserWindow.h"
#include "ui/UIWindowMgr.h"

#include <memory>

namespace
{

constexpr int kPartyBoardWindow = 324;
constexpr int kApplyForPartyWindow = 345;
constexpr int kMsgSendJoinRequest = 265;
constexpr int kPostingWindow = 282;

void WireEmblems()
{
    if (ManagerStep* step = FindManagerStep("CEmblemDataMgr"))
        step->create = [] {
            if (!CEmblemDataMgr::CreateInstance())
                return false;
            // The service's refusal of an upload asks the player to try again in a moment.
            CEmblemDataMgr::Hooks hooks;
            hooks.showMessage = [](int msgId) { g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 1, 0, 0); };
            CEmblemDataMgr::GetInstance()->SetHooks(std::move(hooks));
            return true;
        };
    SetManagerDestroy("CEmblemDataMgr", [] { CEmblemDataMgr::DestroyInstance(); });
}

void WireSocialPosting()
{
    if (ManagerStep* step = FindManagerStep("CTwitterDataMgr"))
        step->create = [] {
            if (!CTwitterDataMgr::CreateInstance())
                return false;
            // Without a web service address the manager stays, its addresses empty, and
            // the posting window says that there is nowhere to connect to.
            CTwitterDataMgr::GetInstance()->SetUrls(g_sessionMgr.GetAssistAddress());
            CTwitterDataMgr::GetInstance()->SetChatLine(WebChatLine);
            return true;
        };
    SetManagerDestroy("CTwitterDataMgr", [] { CTwitterDataMgr::DestroyInstance(); });
}

// Page windows of the system's web engine, kept by the window manager.
void WireBrowsers()
{
    g_windowMgr.SetWebBrowserMaker([] {
        CWebBrowser::Hooks hooks;
        hooks.queueDelete = [](intptr_t handle) { g_windowMgr.QueueWebBrowserClose(handle); };
        hooks.deleteNow = [](intptr_t handle) { g_windowMgr.DeleteNativeWindow(handle); };
        hooks.openNewWindow = [](const std::string& address, int width, int height) {
            if (IUIWebBrowser* browser = g_windowMgr.CreateWebBrowser(width, height))
                browser->Navigate(address);
        };
        hooks.activate = [](intptr_t handle) { g_windowMgr.SetActiveWebBrowser(handle); };
        hooks.screenSize = [](int& width, int& height) {
            width = g_renderer ? g_renderer->GetWidth() : 0;
            height = g_renderer ? g_renderer->GetHeight() : 0;
        };
        hooks.setSocialSignIn = [](bool signedIn) { g_webSignIn.SetSocialSignIn(signedIn); };
        hooks.setPostingConnected = [](bool connected) {
            if (auto* posting = dynamic_cast<IConnectTwitterWnd*>(g_windowMgr.GetWindow(kPostingWindow)))
                posting->SetConnected(connected);
        };
        hooks.messageBox = [](const std::string& text) {
            g_windowMgr.ShowMessageBox(text.c_str(), 0, 0, 0, 0, "message", 280, 120, nullptr);
        };
        hooks.chatLine = WebChatLine;
        return std::make_unique<UIWebBrowserWindow>(std::make_unique<CEngineWebPage>(), std::move(hooks));
    });
}

void WirePartyBoard()
{
    if (ManagerStep* step = FindManagerStep("CAdventurerAgencyMgr"))
        step->create = [] {
            if (!CAdventurerAgencyMgr::CreateInstance())
                return false;
            CAdventurerAgencyMgr::Hooks hooks;
            hooks.board = [](bool open) {
                UIWindow* window =
                    open ? g_windowMgr.MakeWindow(kPartyBoardWindow) : g_windowMgr.GetWindow(kPartyBoardWindow);
                return dynamic_cast<IAdvenPartyBoard*>(window);
            };
            hooks.applyWindow = []() -> IApplyForPartyWnd* {
                UIWindow* window = g_windowMgr.GetWindow(kApplyForPartyWindow);
                if (!window)
                    return nullptr;
                g_windowMgr.BringToTop(window);
                return dynamic_cast<IApplyForPartyWnd*>(window);
            };
            hooks.closeApplyWindow = [] { g_windowMgr.DeleteWindow(kApplyForPartyWindow); };
            hooks.chatLine = WebChatLine;
            hooks.sendJoinRequest = [](uint32_t accountId, uint32_t charId) {
                if (CMode* mode = g_modeMgr.GetCurMode())
                    mode->SendMsg(kMsgSendJoinRequest, reinterpret_cast<intptr_t>(&accountId),
                                  reinterpret_cast<intptr_t>(&charId));
            };
            CAdventurerAgencyMgr::GetInstance()->SetHooks(std::move(hooks));
            return true;
        };
    SetManagerDestroy("CAdventurerAgencyMgr", [] { CAdventurerAgencyMgr::DestroyInstance(); });
    // Handing the leadership over, leaving as the only member and the escape menu's
    // return withdraw the own entry; a join answered "master not found" withdraws that
    // master's stale entry (the service refuses it unless the player owns it).
    g_gameModeHooks.stopPartyRecruiting = [] { StopWebPartyRecruiting(); };
    g_gameModeHooks.deletePartyBoardEntry = [](uint32_t masterAccountId) {
        if (CAdventurerAgencyMgr* board = CAdventurerAgencyMgr::GetInstance())
            board->RequestStopRecruitingOf(masterAccountId);
    };
}

} // namespace

void WebChatLine(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour));
}

void WireWebFeatures()
{
    // The work classes register once a process: a pool named twice would make the async
    // work manager refuse to start.
    static const bool registered = [] {
        CEmblemDataMgr::RegisterWorkClasses();
        // The emblem cache writes its pictures on the same workers.
        CGuildEmblemStore::RegisterWorkClasses();
        CTwitterDataMgr::RegisterWorkClasses();
        CAdventurerAgencyMgr::RegisterWorkClasses();
        return true;
    }();
    (void)registered;
    WireEmblems();
    WireSocialPosting();
    WireBrowsers();
    WirePartyBoard();
}

void SetWebFeatureAddresses(const std::string& base)
{
    if (CEmblemDataMgr* emblems = CEmblemDataMgr::GetInstance())
        emblems->SetUrls(base);
    if (CAdventurerAgencyMgr* board = CAdventurerAgencyMgr::GetInstance())
        board->SetBaseAddress(base);
    // The posting addresses are built at start-up as well; since the client runs on
    // without a web service address there, one that becomes known by the login window's
    // return makes posting and its sign-in work (the same address builds the same ones).
    if (CTwitterDataMgr* posting = CTwitterDataMgr::GetInstance())
        posting->SetUrls(base);
}

int WebFeaturePendingRequests()
{
    const CAdventurerAgencyMgr* board = CAdventurerAgencyMgr::GetInstance();
    return board ? board->GetPendingCount() : 0;
}

void StopWebPartyRecruiting()
{
    if (CAdventurerAgencyMgr* board = CAdventurerAgencyMgr::GetInstance())
        board->RequestStopRecruiting();
}
