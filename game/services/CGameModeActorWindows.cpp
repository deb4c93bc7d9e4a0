// The small windows that follow actors on the screen: the guild emblem and the word
// display. The emblem and word classes are not built yet; a stand-in of each name takes
// their place and their messages.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "session/CSessionMgr.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowMgr.h"

namespace CGameModeActorWindows
{

constexpr int kMsgSetOwner = 34;
constexpr int kEmblemSize = 24;
constexpr int kWordWidth = 120;
constexpr int kWordHeight = 16;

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

} // namespace CGameModeActorWindows

void CGameMode::MakeEmblemWnd(CGameActor* actor, int guildId)
{
    if (guildId == 0 || !CGameModeActorWindows::MayCarryWindow(actor) || actor->emblemWnd)
        return;
    auto* window = new UIPlaceholderWnd("UIEmblemWnd", "UIEmblemWnd");
    window->Create(CGameModeActorWindows::kEmblemSize, CGameModeActorWindows::kEmblemSize);
    window->SendMsg(nullptr, CGameModeActorWindows::kMsgSetOwner, actor->aid, guildId, 0, 0);
    g_windowMgr.AddWindowToList(window);
    actor->emblemWnd = window;
}

void CGameMode::MakeWordDisplayWnd(CGameActor* actor)
{
    if (!CGameModeActorWindows::MayCarryWindow(actor) || actor->wordDisplayWnd)
        return;
    auto* window = new UIPlaceholderWnd("UIWordDisplayWnd", "UIWordDisplayWnd");
    window->Create(CGameModeActorWindows::kWordWidth, CGameModeActorWindows::kWordHeight);
    window->SendMsg(nullptr, CGameModeActorWindows::kMsgSetOwner, actor->aid, 0, 0, 0);
    g_windowMgr.AddWindow(window);
    actor->wordDisplayWnd = window;
}
