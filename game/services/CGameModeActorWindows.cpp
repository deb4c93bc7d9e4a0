// The small windows that follow actors on the screen: the guild emblem and the word
// display, and the refresh of the status windows. The emblem and word classes are the
// controls', made through the overlay hooks; without them a stand-in of each name takes
// their place and their messages.
#include "game/mode/CGameMode.h"

#include "actor/ActorOverlayHooks.h"
#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "session/CSessionMgr.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace CGameModeActorWindows
{

constexpr int kMsgSetOwner = 34;
constexpr int kEmblemSize = 24;
constexpr int kWordWidth = 120;
constexpr int kWordHeight = 16;
constexpr int kMsgRefresh = 60;
constexpr int kMessengerWindow = 34;
constexpr int kMsgMessenger = 6;
constexpr int kMessengerOwnValue = 34;
constexpr int kMessengerGroupValue = 158;

// Whether the actor may carry a window: not an administrator's actor, and (unless the
// player is an administrator) not one that is hidden.
bool MayCarryWindow(const CGameActor* actor)
{
    if (!actor || g_clientConfig.IsAdminAid(actor->aid))
        return false;
    if (g_clientConfig.IsAdminAid(g_sessionMgr.m_accountId))
        return true;
    const auto flags = static_cast<uint32_t>(actor->GetStateFlags());
    return !CSessionMgr::HasOptionBit2(flags) && !CSessionMgr::HasOptionBit1(flags) &&
           !CSessionMgr::HasOptionBit6(flags);
}

// The controls' window of the kind; a stand-in of the class name while none is wired.
UIWindow* Make(ActorOverlayKind kind, const char* className)
{
    if (g_actorOverlayHooks.makeWindow)
        if (UIWindow* window = g_actorOverlayHooks.makeWindow(kind))
            return window;
    return new UIPlaceholderWnd(className, className);
}

} // namespace CGameModeActorWindows

void CGameMode::MakeEmblemWnd(CGameActor* actor, int guildId)
{
    if (guildId == 0 || !CGameModeActorWindows::MayCarryWindow(actor) || actor->emblemWnd)
        return;
    UIWindow* window = CGameModeActorWindows::Make(ActorOverlayKind::EmblemWindow, "UIEmblemWnd");
    window->Create(CGameModeActorWindows::kEmblemSize, CGameModeActorWindows::kEmblemSize);
    window->SendMsg(nullptr, CGameModeActorWindows::kMsgSetOwner, actor->aid, guildId, 0, 0);
    g_windowMgr.AddWorldWindow(window);
    actor->emblemWnd = window;
    // Listed so that a guild's new emblem reaches every window showing it.
    AddActorWindow(window);
}

void CGameMode::MakeWordDisplayWnd(CGameActor* actor)
{
    if (!CGameModeActorWindows::MayCarryWindow(actor) || actor->wordDisplayWnd)
        return;
    UIWindow* window = CGameModeActorWindows::Make(ActorOverlayKind::WordDisplayWindow, "UIWordDisplayWnd");
    window->Create(CGameModeActorWindows::kWordWidth, CGameModeActorWindows::kWordHeight);
    window->SendMsg(nullptr, CGameModeActorWindows::kMsgSetOwner, actor->aid, 0, 0, 0);
    g_windowMgr.AddWorldWindow(window);
    actor->wordDisplayWnd = window;
}

void CGameMode::RemoveActorWindow(UIWindow* window)
{
    const auto it = std::find(m_actorWindows.begin(), m_actorWindows.end(), window);
    if (it != m_actorWindows.end())
        m_actorWindows.erase(it);
}

void CGameMode::BroadcastToActorWindows(int value)
{
    // A copy: a window may leave the list while it reloads.
    const std::list<UIWindow*> windows = m_actorWindows;
    for (UIWindow* window : windows)
        window->SendMsg(nullptr, CGameModeActorWindows::kMsgRefresh, value);
}

void CGameMode::RefreshStatusWindows()
{
    using namespace CGameModeActorWindows;
    if (m_hpSpGauge)
        m_hpSpGauge->SendMsg(nullptr, kMsgRefresh);
    const int self = g_sessionMgr.m_accountId;
    if (UIWindow* messenger = g_windowMgr.GetWindow(kMessengerWindow))
    {
        messenger->SendMsg(nullptr, kMsgMessenger, kMessengerOwnValue, self);
        messenger->SendMsg(nullptr, kMsgMessenger, kMessengerGroupValue, self);
    }
    g_windowMgr.NotifyActorWindow(self, g_sessionMgr.m_hp, g_sessionMgr.m_maxHp, g_sessionMgr.m_sp,
                                  g_sessionMgr.m_maxSp);
}
